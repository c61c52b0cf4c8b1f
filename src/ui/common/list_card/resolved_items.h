#pragma once
// Favourite and recent ids as the records they name, in the ids' order. An id that no
// longer resolves is left out, not replaced by a later one.

#include <QList>
#include <QStringList>

#include <memory>

class AppState;
struct Food;
struct Recipe;

QList<std::shared_ptr<const Recipe>> resolvedRecipes(const AppState& state, const QStringList& ids);
// The user's own food before the catalog's.
QList<std::shared_ptr<const Food>> resolvedFoods(const AppState& state, const QStringList& ids);
