#include "ui/progress/achievement_cards.h"

#include "core/theme.h"
#include "data/app_state/achievement.h"
#include "data/app_state/app_state.h"
#include "ui/common/linear_progress.h"
#include "ui/common/text_label.h"
#include "ui/progress/icon_row_card.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCardGap = 12;

QColor highlight()
{
    return TdTheme::td().fat;
}

QString daysWord(int n)
{
    return n == 1 ? QStringLiteral(" day") : QStringLiteral(" days");
}

// The width of the longest state text, so that every card's bar ends at the same place.
int stateTextWidth()
{
    return QFontMetrics(TdTheme::text()[TdTextRole::labelLarge].font()).horizontalAdvance(QStringLiteral("Earned"));
}

} // namespace

// One achievement: a trophy, filled once earned, its title and description, a bar of the
// progress and its state. Each view is made inside its final parent: a view moved into a new
// parent is restyled with everything under it.
class AchievementCard : public IconRowCard {
public:
    explicit AchievementCard(QWidget* parent) : IconRowCard(MaterialIcon::trophy, 32, outline, 12, parent)
    {
        setObjectName(QStringLiteral("achievementCard"));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        row()->addLayout(texts, 1);
        title_ = textLabel({}, TdTextRole::titleSmall, {.wrap = true, .objectName = QStringLiteral("achievementTitle")},
                           this);
        texts->addWidget(title_);
        description_ = textLabel({}, TdTextRole::bodySmall,
                                 {.wrap = true, .objectName = QStringLiteral("achievementDescription")}, this);
        texts->addWidget(description_);
        texts->addSpacing(6);
        bar_ = new LinearProgress(this);
        bar_->setObjectName(QStringLiteral("achievementProgress"));
        bar_->setBarHeight(6);
        texts->addWidget(bar_);
        state_ = textLabel(
            {}, TdTextRole::labelLarge,
            {.alignment = Qt::AlignRight | Qt::AlignVCenter, .objectName = QStringLiteral("achievementState")}, this);
        state_->setMinimumWidth(stateTextWidth());
        row()->addWidget(state_, 0, Qt::AlignVCenter);
    }

    void showAchievement(const Achievement& a)
    {
        if (a.earned != earned_) {
            earned_ = a.earned;
            setIcon(earned_ ? MaterialIcon::trophyFilled : MaterialIcon::trophy, earned_ ? highlight : outline);
        }
        title_->setText(a.title);
        description_->setText(a.description);
        bar_->setValue(a.progress);
        bar_->setAccessibleName(a.title + QStringLiteral(" progress"));
        state_->setText(AchievementCards::stateText(a));
    }

private:
    static QColor outline() { return TdTheme::colors().outline; }

    bool earned_ = false;
    QLabel* title_;
    QLabel* description_;
    LinearProgress* bar_;
    QLabel* state_;
};

AchievementCards::AchievementCards(QWidget* parent) : StateCard({}, parent)
{
    setObjectName(QStringLiteral("achievementCards"));
    rebuild();
}

QString AchievementCards::stateText(const Achievement& achievement)
{
    if (achievement.earned)
        return QStringLiteral("Earned");
    return QString::number(std::lround(std::clamp(achievement.progress, 0.0, 1.0) * 100)) + QLatin1Char('%');
}

QWidget* AchievementCards::build(AppState&)
{
    auto* cards = new QWidget(this);
    auto* column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kCardGap);
    auto* streak = new IconRowCard(MaterialIcon::localFireDepartment, 40, highlight, 16, cards);
    streak->setObjectName(QStringLiteral("streakCard"));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    streak->row()->addLayout(texts, 1);
    streak_ = textLabel({}, TdTextRole::titleLarge, {.wrap = true, .objectName = QStringLiteral("streakText")}, streak);
    texts->addWidget(streak_);
    total_ =
        textLabel({}, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("totalLoggedText")}, streak);
    texts->addWidget(total_);
    column->addWidget(streak);
    auto* list = new QWidget(cards);
    auto* listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(kCardGap);
    column->addWidget(list);
    cards_ = KeptRows<AchievementCard>(list);
    return cards;
}

bool AchievementCards::showState(AppState& state)
{
    const int streak = state.loggingStreak();
    streak_->setText(QString::number(streak) + daysWord(streak) + QStringLiteral(" in a row"));
    total_->setText(QString::number(state.totalLoggedDays()) +
                    QStringLiteral(" days logged in total. Missing a day never takes anything away."));
    const QList<Achievement> achievements = state.achievements();
    cards_.show(
        int(achievements.size()), [&achievements](int i) { return achievements[i].title; },
        [this](int) { return new AchievementCard(cards_.container()); },
        [&achievements](AchievementCard* card, int i) { card->showAchievement(achievements[i]); });
    return true;
}
