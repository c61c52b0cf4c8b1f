// The painted achievement card against the row of views it stands for (an icon row card with
// wrapped title and description labels, a progress bar and a state label): the same height
// for every width, and the same pixels, at both text sizes and in both schemes.
#include "data/app_state/achievement.h"
#include "ui/common/chart/linear_progress.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/progress/achievement_card.h"
#include "ui/progress/icon_row_card.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The card as views: the reference the painted card must look like.
class AchievementViewsCard : public IconRowCard {
public:
    AchievementViewsCard(const Achievement& a, QWidget* parent)
        : IconRowCard(a.earned ? MaterialIcon::trophyFilled : MaterialIcon::trophy, 32,
                      a.earned ? IconView::ColorSource([] { return TdTheme::td().fat; })
                               : IconView::ColorSource([] { return TdTheme::colors().outline; }),
                      12, parent)
    {
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        row()->addLayout(texts, 1);
        texts->addWidget(textLabel(a.title, TdTextRole::titleSmall, {.wrap = true}, this));
        texts->addWidget(textLabel(a.description, TdTextRole::bodySmall, {.wrap = true}, this));
        texts->addSpacing(6);
        auto* bar = new LinearProgress(this);
        bar->setBarHeight(6);
        bar->setValue(a.progress);
        texts->addWidget(bar);
        QLabel* state = textLabel(AchievementCard::stateText(a), TdTextRole::labelLarge,
                                  {.alignment = Qt::AlignRight | Qt::AlignVCenter}, this);
        state->setMinimumWidth(
            QFontMetrics(TdTheme::text()[TdTextRole::labelLarge].font()).horizontalAdvance(QStringLiteral("Earned")));
        row()->addWidget(state, 0, Qt::AlignVCenter);
    }
};

class AchievementCardTest : public ::testing::Test {
protected:
    void TearDown() override { applyTheme(*qApp, buildTheme(false)); }

    // Both cards of `a` side by side in a shown window, each `width` wide and as high as it asks.
    void place(const Achievement& a, int width)
    {
        host = std::make_unique<QWidget>();
        painted = new AchievementCard(host.get());
        painted->showAchievement(a);
        views = new AchievementViewsCard(a, host.get());
        host->resize(2 * width + 10, 600);
        host->show();
        QApplication::processEvents();
        painted->setGeometry(0, 0, width, painted->heightForWidth(width));
        views->setGeometry(width + 10, 0, width, views->heightForWidth(width));
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> host;
    AchievementCard* painted = nullptr;
    AchievementViewsCard* views = nullptr;
};

const Achievement achievementCardShort{.title = QStringLiteral("7 Days Logged"),
                                       .description = QStringLiteral("Log food on 7 different days."),
                                       .earned = false,
                                       .progress = 0.14};
const Achievement achievementCardLong{
    .title = QStringLiteral("Protein Target Consistency Across Many Long Weeks"),
    .description = QStringLiteral("Reach 90% of your protein target on 10 days, and keep it up for a while longer."),
    .earned = true,
    .progress = 1};

TEST_F(AchievementCardTest, MeasuresAndPaintsAsTheRowOfViews)
{
    // 328: the card in the narrowest window (360, less the page's padding).
    const struct {
        const Achievement* achievement;
        int width;
        double textScale;
        bool highContrast;
    } cases[] = {
        {&achievementCardShort, 568, 1, false}, {&achievementCardShort, 568, 2, true},
        {&achievementCardLong, 568, 1, true},   {&achievementCardLong, 328, 1, false},
        {&achievementCardLong, 328, 2, false},  {&achievementCardShort, 328, 2, true},
    };
    for (const auto& c : cases) {
        applyTheme(*qApp, buildTheme(c.highContrast, c.textScale));
        place(*c.achievement, c.width);
        const QString what = QStringLiteral("%1 at %2, %3x%4")
                                 .arg(c.achievement->title)
                                 .arg(c.width)
                                 .arg(c.textScale)
                                 .arg(c.highContrast ? ", contrast" : "");
        for (const int w : {c.width, c.width + 37, c.width + 300})
            EXPECT_EQ(painted->heightForWidth(w), views->heightForWidth(w)) << what.toStdString() << " width " << w;
        ASSERT_EQ(painted->size(), views->size()) << what.toStdString();
        EXPECT_EQ(painted->grab().toImage(), views->grab().toImage()) << what.toStdString();
    }
}

TEST_F(AchievementCardTest, FollowsANewTextSizeAndANewAchievement)
{
    place(achievementCardShort, 300);
    const int small = painted->heightForWidth(300);
    applyTheme(*qApp, buildTheme(false, 2));
    EXPECT_GT(painted->heightForWidth(300), small); // measured again in the larger fonts
    applyTheme(*qApp, buildTheme(false));
    EXPECT_EQ(painted->heightForWidth(300), small);

    painted->showAchievement(achievementCardLong); // longer texts wrap onto more lines
    EXPECT_GT(painted->heightForWidth(300), small);
    EXPECT_EQ(painted->icon(), MaterialIcon::trophyFilled);
    painted->showAchievement(achievementCardShort);
    EXPECT_EQ(painted->heightForWidth(300), small);
    EXPECT_EQ(painted->icon(), MaterialIcon::trophy);
}

} // namespace
