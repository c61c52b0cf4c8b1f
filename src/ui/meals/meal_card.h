#pragma once
// One meal of the diary day: its entries (each opens the entry sheet) with the meal's
// totals, or a word that nothing is logged; the meal's energy or its guide share; and the
// ways to add to it. Built afresh from the state; `page` is the page the card is in, which
// the answers of its dialogs report to, since the card itself is rebuilt meanwhile.

#include "domain/models/enums.h"

#include <QString>

class AppState;
class QWidget;
class SectionCard;

SectionCard* mealCard(AppState& state, const QString& day, MealType meal, QWidget* page);

// "Add 2 items from Mon, Mar 3:", a blank line and one "• <name>" line per entry.
QString copyMealQuestion(const QString& sourceDay, const QStringList& names);
