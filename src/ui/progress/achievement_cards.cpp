/*
 * Builds a column with the streak card on top and a list of achievement cards under it, then fills
 * both from the app state. build makes the two labels and the empty list and keeps hold of them;
 * showState only writes into what build left, so build has to come first. Achievements are passed
 * on to cards_, with the title, a maker and a filler for each index.
 */
#include "ui/progress/achievement_cards.h"

#include "data/app_state/achievement.h"
#include "data/app_state/app_state.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/progress/achievement_card.h"
#include "ui/progress/icon_row_card.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int achievementCardGap = 12;

QColor highlight()
{
    return TdTheme::td().fat;
}

} // namespace

AchievementCards::AchievementCards(QWidget* parent) : StateView({}, parent)
{
    setObjectName(QStringLiteral("achievementCards"));
    // By now virtual calls reach this class's build and showState; from the base's constructor
    // they would not.
    rebuild();
}

QWidget* AchievementCards::build(AppState&)
{
    auto* cards = new QWidget(this);
    auto* column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(achievementCardGap);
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
    listColumn->setSpacing(achievementCardGap);
    column->addWidget(list);
    // Assigned in every build, so that it works on this build's list and not an earlier one's.
    cards_ = KeptRows<AchievementCard>(list);
    return cards;
}

bool AchievementCards::showState(AppState& state)
{
    const int streak = state.loggingStreak();
    streak_->setText((streak == 1 ? tr("%1 day in a row") : tr("%1 days in a row")).arg(streak));
    total_->setText(
        tr("%1 days logged in total. Missing a day never takes anything away.").arg(state.totalLoggedDays()));
    const QList<Achievement> achievements = state.achievements();
    // The lambdas refer to the local list, so they must not be called after this method returns.
    cards_.show(
        int(achievements.size()), [&achievements](int i) { return achievements[i].title; },
        [this](int) { return new AchievementCard(cards_.container()); },
        [&achievements](AchievementCard* card, int i) { card->showAchievement(achievements[i]); });
    return true;
}
