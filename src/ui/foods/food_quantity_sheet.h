#pragma once
// The sheet where a chosen food becomes a diary entry. In logging mode it stores the entry
// and says so on the window; in return-only mode it only hands the entry back. `onClosed`
// runs once: with the built entry, or null when the sheet was dismissed.

#include "domain/models/enums.h"
#include "ui/common/page/page_results.h"

#include <QString>

#include <functional>

struct Food;
class QWidget;

void showFoodQuantitySheet(QWidget* context, const Food& food, const QString& day, MealType meal,
                           bool returnOnly = false, std::function<void(DiaryResult)> onClosed = {});
