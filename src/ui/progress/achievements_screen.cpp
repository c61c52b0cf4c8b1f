#include "ui/progress/achievements_screen.h"

#include "ui/common/page_body.h"
#include "ui/progress/achievement_cards.h"

AchievementsScreen::AchievementsScreen(QWidget* parent) : Page(tr("Streaks & Achievements"), parent)
{
    setObjectName(QStringLiteral("achievementsScreen"));
    auto* body = new PageBody;
    // Nothing on the page takes the focus, so the body does: arrows and Page keys scroll it.
    body->setFocusPolicy(Qt::StrongFocus);
    body->addWidget(new AchievementCards);
    setBody(body);
    setFocusProxy(body);
}
