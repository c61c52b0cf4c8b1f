#pragma once
// A large library of the user's own recipes for the benchmarks: variations of the built-in
// ones (another name, a few minutes more or less, the same tags and ingredients), so that
// searches and categories match them as they match the shipped ones. The same count gives
// the same recipes.

#include <QList>
#include <QStringList>

#include <memory>

struct Recipe;

// `count` own recipes made from `builtIn`; with `pictures` given ("dish_1.jpg", ...) each
// recipe shows one of them in turn.
QList<std::shared_ptr<Recipe>> makeOwnRecipes(const QList<std::shared_ptr<const Recipe>>& builtIn, int count,
                                              const QStringList& pictures = {});
