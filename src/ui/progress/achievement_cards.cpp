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

// Each view is made inside its final parent: a view moved into a new parent is restyled
// with everything under it, so building inside out would restyle a label once for every level
// it is moved up.
QWidget* streakCard(int streak, int total, QWidget* parent)
{
    auto* card = new IconRowCard(MaterialIcon::localFireDepartment, 40, highlight, 16, parent);
    card->setObjectName(QStringLiteral("streakCard"));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    card->row()->addLayout(texts, 1);
    texts->addWidget(textLabel(QString::number(streak) + daysWord(streak) + QStringLiteral(" in a row"),
                               TdTextRole::titleLarge, {.wrap = true, .objectName = QStringLiteral("streakText")},
                               card));
    texts->addWidget(textLabel(
        QString::number(total) + QStringLiteral(" days logged in total. Missing a day never takes anything away."),
        TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("totalLoggedText")}, card));
    return card;
}

// `stateWidth`: that of the longest state text, so that every card's bar ends at the same place.
QWidget* achievementCard(const Achievement& a, int stateWidth, QWidget* parent)
{
    auto* card = a.earned ? new IconRowCard(MaterialIcon::trophyFilled, 32, highlight, 12, parent)
                          : new IconRowCard(
                                MaterialIcon::trophy, 32, [] { return TdTheme::colors().outline; }, 12, parent);
    card->setObjectName(QStringLiteral("achievementCard"));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    card->row()->addLayout(texts, 1);
    texts->addWidget(textLabel(a.title, TdTextRole::titleSmall,
                               {.wrap = true, .objectName = QStringLiteral("achievementTitle")}, card));
    texts->addWidget(textLabel(a.description, TdTextRole::bodySmall,
                               {.wrap = true, .objectName = QStringLiteral("achievementDescription")}, card));
    texts->addSpacing(6);
    auto* bar = new LinearProgress(card);
    bar->setObjectName(QStringLiteral("achievementProgress"));
    bar->setBarHeight(6);
    bar->setValue(a.progress);
    bar->setAccessibleName(a.title + QStringLiteral(" progress"));
    texts->addWidget(bar);
    auto* stateLabel = textLabel(
        AchievementCards::stateText(a), TdTextRole::labelLarge,
        {.alignment = Qt::AlignRight | Qt::AlignVCenter, .objectName = QStringLiteral("achievementState")}, card);
    stateLabel->setMinimumWidth(stateWidth);
    card->row()->addWidget(stateLabel, 0, Qt::AlignVCenter);
    return card;
}

} // namespace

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

QWidget* AchievementCards::build(AppState& state)
{
    auto* cards = new QWidget;
    auto* column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kCardGap);
    column->addWidget(streakCard(state.loggingStreak(), state.totalLoggedDays(), cards));
    const QFontMetrics metrics(TdTheme::text()[TdTextRole::labelLarge].font());
    const int stateWidth = metrics.horizontalAdvance(QStringLiteral("Earned"));
    for (const Achievement& a : state.achievements())
        column->addWidget(achievementCard(a, stateWidth, cards));
    return cards;
}
