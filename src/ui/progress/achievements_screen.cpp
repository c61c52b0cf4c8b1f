#include "ui/progress/achievements_screen.h"

#include "ui/common/page/page_body.h"
#include "ui/progress/achievement_cards.h"

AchievementsScreen::AchievementsScreen(QWidget* parent) : Page(tr("Streaks & Achievements"), parent)
{
    setObjectName(QStringLiteral("achievementsScreen"));
    // Made in place, as the cards are: a view moved into a new parent is restyled whole.
    auto* body = new PageBody(this);
    body->addWidget(new AchievementCards(body->columnWidget()));
    setBody(body);
}
