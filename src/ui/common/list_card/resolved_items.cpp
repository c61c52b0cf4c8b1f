/*
 * Looks up each id in the app state and gathers the records found, through one template that takes
 * the lookup as a parameter.
 */
#include "ui/common/list_card/resolved_items.h"

#include "data/app_state/app_state.h"

namespace {

template <class T, class Resolve>
QList<std::shared_ptr<const T>> resolved(const QStringList& ids, Resolve resolve)
{
    QList<std::shared_ptr<const T>> out;
    for (const QString& id : ids) {
        // A null lookup adds nothing, while an id listed twice gives its record twice.
        if (std::shared_ptr<const T> found = resolve(id))
            out.append(std::move(found));
    }
    return out;
}

} // namespace

QList<std::shared_ptr<const Recipe>> resolvedRecipes(const AppState& state, const QStringList& ids)
{
    return resolved<Recipe>(ids, [&state](const QString& id) { return state.recipe(id); });
}

QList<std::shared_ptr<const Food>> resolvedFoods(const AppState& state, const QStringList& ids)
{
    return resolved<Food>(ids, [&state](const QString& id) { return state.food(id); });
}
