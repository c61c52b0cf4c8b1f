// Finding a recipe by id, for entries and plan items that refer to one.
#include "data/app_state/app_state.h"

#include "data/catalog/catalog.h"

std::shared_ptr<const Recipe> AppState::recipe(const QString& id) const
{
    for (const Shared<Recipe>& r : customRecipes) {
        if (r->id == id)
            return r;
    }
    // Hidden built-in recipes are still found: entries logged from them keep their serving size.
    if (const std::shared_ptr<const Catalog>& catalog = catalog_.get()) {
        for (const Catalog::RecipePtr& r : catalog->recipes()) {
            if (r->id == id)
                return r;
        }
    }
    return nullptr;
}
