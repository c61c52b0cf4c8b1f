#pragma once
// The quick-add sheet of one meal and day: saved meals, favourite and recent recipes and
// foods, each logged in a tap or two. It opens at three quarters of the window, its top edge
// drags up to 95 %, and it follows the state while open, so that a favourite toggled or a
// meal deleted in it shows at once. `onClosed` runs once when the sheet goes.

#include "domain/models/enums.h"

#include <QString>

#include <functional>

class QWidget;

void showFavouritesSheet(QWidget* context, MealType meal, const QString& day, std::function<void()> onClosed = {});
