#pragma once
// What the pantry page does with the user's list of ingredients at home.

#include <QString>
#include <QStringList>

// The pantry with `item` removed when it holds exactly that text, else with it appended.
QStringList toggledPantryItem(const QStringList& pantry, const QString& item);

// Whether the typed text may be added as an ingredient of the user's own: not blank, and
// no common ingredient or pantry item is the same text in any letter case.
bool canAddOwnIngredient(const QString& typed, const QStringList& common, const QStringList& pantry);

// The typed text as it is stored: trimmed, its first letter upper-cased ("Greek yogurt").
QString ownIngredientText(const QString& typed);

// The page's closing button: "Done", or "Find recipes using 3 ingredients".
QString pantryDoneLabel(qsizetype count);
