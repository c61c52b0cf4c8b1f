#pragma once
// The food-logging streak and the achievements with their progress. Only reads the state,
// and follows every change of it. Gives no result.

#include "ui/common/page/page.h"

class AchievementsScreen : public Page {
    Q_OBJECT
public:
    explicit AchievementsScreen(QWidget* parent = nullptr);
};
