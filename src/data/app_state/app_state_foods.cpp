// Foods: the ranked food search over the user's own foods and the catalog, the
// user's own foods and the favourite foods.
#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"

#include "data/catalog/catalog.h"
#include "domain/models/food_query.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

using FoodPtr = Catalog::FoodPtr;

// Lower is better: own, favourite and common foods first, then the foods whose text
// starts with the first word, and shorter (plainer) names before longer ones.
int searchScore(const Food& food, QStringView text, const QString& firstWord, const QSet<QString>& favourites)
{
    int score = int(text.size() / 12);
    if (!food.id.startsWith(QLatin1String("cnf:")))
        score -= 40;
    if (favourites.contains(food.id))
        score -= 30;
    if (food.common)
        score -= 20;
    if (text.startsWith(firstWord))
        score -= 10;
    return score;
}

struct ScoredFood {
    int score;
    FoodPtr food;
};

} // namespace

FoodPtr AppState::food(const QString& id) const
{
    const auto own =
        std::find_if(customFoods.cbegin(), customFoods.cend(), [&](const Shared<Food>& f) { return f->id == id; });
    if (own != customFoods.cend())
        return *own;
    const std::shared_ptr<const Catalog>& catalog = catalog_.get();
    return catalog ? catalog->food(id) : nullptr;
}

QList<FoodPtr> AppState::searchFoods(const QString& query, int limit) const
{
    const qsizetype wanted = std::max(limit, 0);
    const QList<FoodPtr> noFoods;
    const std::shared_ptr<const Catalog>& catalog = catalog_.get();
    const QList<FoodPtr>& catalogFoods = catalog ? catalog->foods() : noFoods;
    const QStringList words = foodQueryWords(query);
    QList<FoodPtr> result;

    if (words.isEmpty()) {
        for (const Shared<Food>& food : customFoods) {
            if (result.size() == wanted)
                return result;
            result.append(food);
        }
        for (const FoodPtr& food : catalogFoods) {
            if (result.size() == wanted)
                return result;
            if (food->common)
                result.append(food);
        }
        return result;
    }

    const QSet<QString> favourites(favFoods.cbegin(), favFoods.cend());
    std::vector<ScoredFood> matches;
    const auto consider = [&](const FoodPtr& food, QStringView text) {
        if (holdsEveryWord(text, words))
            matches.push_back({searchScore(*food, text, words.first(), favourites), food});
    };
    for (const Shared<Food>& food : customFoods)
        consider(food, food->searchText());
    // The catalog's texts side by side: only the foods found are visited.
    for (qsizetype i = 0; i < catalogFoods.size(); ++i)
        consider(catalogFoods[i], catalog->searchText(i));

    // Stable: equal scores keep the candidate order (own foods, then catalog order).
    std::stable_sort(matches.begin(), matches.end(),
                     [](const ScoredFood& a, const ScoredFood& b) { return a.score < b.score; });
    const qsizetype count = std::min<qsizetype>(wanted, qsizetype(matches.size()));
    result.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        result.append(std::move(matches[std::size_t(i)].food));
    return result;
}

void AppState::saveCustomFood(Shared<Food> food)
{
    const auto same =
        std::find_if(customFoods.begin(), customFoods.end(), [&](const Shared<Food>& f) { return f->id == food->id; });
    if (same != customFoods.end())
        *same = std::move(food);
    else
        customFoods.append(std::move(food));
    markChanged(DocumentName::library);
}

void AppState::deleteCustomFood(const Food& food)
{
    const QString id = food.id; // `food` may be the listed object removed below
    customFoods.removeIf([&](const Shared<Food>& f) { return f->id == id; });
    favFoods.removeAll(id);
    recentFoods.removeOne(id);
    markDirty(DocumentName::profile);
    markChanged(DocumentName::library);
}

void AppState::toggleFavFood(const QString& id)
{
    if (!favFoods.removeOne(id))
        favFoods.append(id);
    markChanged(DocumentName::profile);
}
