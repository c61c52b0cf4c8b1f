/*
 * Checks how searchFoods filters and ranks, by putting foods into the catalog or the user's own
 * list and comparing the names that come back in order. A score is lower, and so better, for an
 * own food (-40), a favourite (-30), a common food (-20) and a text that starts with the query's
 * first word (-10), while a longer text adds a little. Equal scores keep the order of the
 * candidates, and a blank query skips scoring. Further tests follow a custom food from saving to
 * deletion with its marks, and try everyday queries on the catalog that Catalog::load gives.
 */
#include "diary_ops_fixture.h"

#include <QSet>

using diary_test::catalogOf;
using diary_test::food;

namespace {

// Keeps the order of the results, so comparing two name lists checks the ranking as well as the
// matches.
QStringList namesOf(const QList<std::shared_ptr<const Food>>& foods)
{
    QStringList names;
    for (const auto& f : foods)
        names.append(f->name);
    return names;
}

} // namespace

class DiaryOpsSearch : public DiaryOpsTest {};

TEST_F(DiaryOpsSearch, RanksOwnFavouriteCommonPrefixAndLengthAsInTheExample)
{
    const auto inside = food("cnf:3", "Pasta, egg noodles, dried");  // uncommon, "egg" further in
    const auto common = food("cnf:2", "Egg, whole, raw", 140, true); // common, starts with "egg"
    const auto unrelated = food("cnf:4", "Apple, raw", 50, true);
    // The catalog order puts the weakest match first, so the expected order can only come from the
    // scores.
    useCatalog(catalogOf({inside, unrelated, common}));
    const auto own = food("own:1", "Eggs");
    state->customFoods.append(own);
    state->favFoods.append("own:1");
    // The search text is one code unit longer than a name without a brand. The sizes are pinned
    // because the scores below depend on them: 5, 16 and 26 add 0, 1 and 2, giving -40 - 30 - 10 +
    // 0 = -80, -20 - 10 + 1 = -29 and 0 + 2 = 2.
    ASSERT_EQ(own->searchText().size(), 5);
    ASSERT_EQ(common->searchText().size(), 16);
    ASSERT_EQ(inside->searchText().size(), 26);

    // Scores -80, -29 and 2.
    EXPECT_EQ(namesOf(state->searchFoods("egg")),
              QStringList({"Eggs", "Egg, whole, raw", "Pasta, egg noodles, dried"}));
    // Letter case and white space around the query make no difference.
    EXPECT_EQ(namesOf(state->searchFoods("  EGG\t")), namesOf(state->searchFoods("egg")));
    EXPECT_EQ(namesOf(state->searchFoods("egg", 2)), QStringList({"Eggs", "Egg, whole, raw"}));
}

TEST_F(DiaryOpsSearch, EachTermMovesAFoodAheadByItsWeight)
{
    // The catalog texts are 19 or 20 code units long (length term 1), the own food's 32 (term 2).
    const auto plain = food("cnf:1", "Rice, brown, cooked");
    const auto prefix = food("cnf:2", "Brown rice, cooked");
    const auto common = food("cnf:3", "Rice, wild, cooked", 100, true);
    const auto favourite = food("cnf:4", "Rice, white, cooked");
    useCatalog(catalogOf({plain, prefix, common, favourite}));
    state->favFoods.append("cnf:4");
    // This text starts with neither "brown" nor "rice", so it scores -38 for both words: first for
    // "brown", but second for "rice", one point behind the favourite at -39.
    state->customFoods.append(food("own:1", "My rice, cooked in broth, brown"));

    // own -40 + 2; prefix -10 + 1; plain 1.
    EXPECT_EQ(namesOf(state->searchFoods("brown")),
              QStringList({"My rice, cooked in broth, brown", "Brown rice, cooked", "Rice, brown, cooked"}));
    // favourite with prefix -30 - 10 + 1 beats own -40 + 2; common with prefix -29; prefix alone -9; nothing 1.
    EXPECT_EQ(namesOf(state->searchFoods("rice")),
              QStringList({"Rice, white, cooked", "My rice, cooked in broth, brown", "Rice, wild, cooked",
                           "Rice, brown, cooked", "Brown rice, cooked"}));
    // With "brown" first, only one text starts with it.
    EXPECT_EQ(namesOf(state->searchFoods("brown rice")).mid(1),
              QStringList({"Brown rice, cooked", "Rice, brown, cooked"}));
}

TEST_F(DiaryOpsSearch, EveryWordMustOccurAnywhereAndTiesKeepCandidateOrder)
{
    const auto a = food("cnf:1", "Chicken, breast, raw");
    const auto b = food("cnf:2", "Breast of chicken, fried");
    const auto c = food("cnf:3", "Chicken, thigh, raw");
    const auto d = food("cnf:4", "Turkey, breast, raw");
    useCatalog(catalogOf({a, b, c, d}));
    const auto brand = food("own:1", "Deli slices", 100, false, QString("Chicken Breast Co"));
    // Neither word is in the name: this food is found through its brand alone.
    state->customFoods.append(brand);

    // The words may occur in either order, but the first one decides the prefix: "Breast of
    // chicken, fried" passes the shorter "Chicken, breast, raw" because it starts with "breast".
    // The foods with only one of the two words drop out.
    const QStringList found = namesOf(state->searchFoods("breast chicken"));
    EXPECT_EQ(found, QStringList({"Deli slices", "Breast of chicken, fried", "Chicken, breast, raw"}));

    // Equal scores: catalog order, whatever order the foods were matched in.
    const auto x = food("cnf:5", "Tea, brewed, black");
    const auto y = food("cnf:6", "Tea, brewed, green");
    const auto z = food("cnf:7", "Tea, brewed, herbal");
    // The herbal tea goes in first although its name and its id both sort last, so sorting ties by
    // either would fail. The texts are 19 or 20 code units long and share one length term.
    useCatalog(catalogOf({z, x, y}));
    EXPECT_EQ(namesOf(state->searchFoods("brewed")),
              QStringList({"Tea, brewed, herbal", "Tea, brewed, black", "Tea, brewed, green"}));
    // One word that is found nowhere is enough to leave a food out.
    EXPECT_TRUE(state->searchFoods("brewed coffee").isEmpty());
}

TEST_F(DiaryOpsSearch, ABlankQueryListsOwnFoodsThenCommonCatalogFoodsUpToTheLimit)
{
    QList<Catalog::FoodPtr> foods;
    // Each seventh food is not common, which leaves 60 common ones. With the two own foods there
    // are 62 candidates, so the default limit of 60 has to cut the last two.
    for (int i = 1; i <= 70; ++i)
        foods.append(food(QStringLiteral("cnf:%1").arg(i), QStringLiteral("Food %1").arg(i), 100, i % 7 != 0));
    useCatalog(catalogOf(foods));
    state->customFoods.append(food("own:1", "Zucchini bread"));
    state->customFoods.append(food("own:2", "Apple pie"));

    const QList<std::shared_ptr<const Food>> all = state->searchFoods(" \t ");
    ASSERT_EQ(all.size(), 60);
    EXPECT_EQ(all[0]->id, "own:1"); // list order, no scoring
    EXPECT_EQ(all[1]->id, "own:2");
    EXPECT_EQ(all[2]->id, "cnf:1");
    EXPECT_EQ(all[7]->id, "cnf:6");
    EXPECT_EQ(all[8]->id, "cnf:8"); // cnf:7 is not common
    for (const auto& f : all.mid(2))
        EXPECT_TRUE(f->common) << f->id.toStdString();
    EXPECT_EQ(state->searchFoods("", 1).size(), 1);
    // A limit of zero or below gives an empty list, not an unlimited one.
    EXPECT_TRUE(state->searchFoods("food", 0).isEmpty());
    EXPECT_TRUE(state->searchFoods("food", -5).isEmpty());
}

TEST_F(DiaryOpsSearch, CustomFoodsAreReplacedByIdAndDeletedWithTheirMarks)
{
    const auto v1 = food("own:1", "Granola");
    state->saveCustomFood(food("own:0", "Other"));
    state->saveCustomFood(v1);
    const auto v2 = food("own:1", "Granola, homemade");
    state->saveCustomFood(v2);
    ASSERT_EQ(state->customFoods.size(), 2);
    EXPECT_EQ(state->customFoods[1], v2); // in the place of the one it replaces

    state->toggleFavFood("own:1");
    state->toggleFavFood("cnf:5");
    EXPECT_EQ(state->favFoods, QStringList({"own:1", "cnf:5"}));
    state->toggleFavFood("cnf:5");
    EXPECT_EQ(state->favFoods, QStringList({"own:1"}));

    // The entry refers to the food by its id, so adding it puts "own:1" on the recent list; the
    // next entry then pushes "cnf:8" in front of it.
    const Shared<DiaryEntry> logged = state->makeFoodEntry(*v2, FoodUnit::gramUnit(), MealType::lunch, day1, 40);
    state->addEntry(logged);
    state->addEntry(entry(day1, MealType::lunch, 10, 1, "cnf:8"));
    ASSERT_EQ(state->recentFoods, QStringList({"cnf:8", "own:1"}));

    // The argument refers to an element of the list the call shortens, and its id is what clears
    // the favourite and recent marks as well. The entry logged before has its own copy of the name
    // and stays as it was.
    state->deleteCustomFood(*state->customFoods[1]); // the listed object itself
    EXPECT_EQ(state->customFoods.size(), 1);
    EXPECT_TRUE(state->favFoods.isEmpty());
    EXPECT_EQ(state->recentFoods, QStringList({"cnf:8"}));
    EXPECT_EQ(state->entriesFor(day1).first(), logged); // the diary keeps what was eaten
    EXPECT_EQ(logged->name, "Granola, homemade");
    EXPECT_TRUE(state->searchFoods("granola").isEmpty());
}

TEST(DiaryOpsSearchCatalog, EverydayQueriesShowThePlainFoodFirst)
{
    // Declared before the state, so it is destroyed after it.
    StateFixture fixture;
    auto state = fixture.makeState(std::make_shared<const Catalog>(Catalog::load()));
    state->load();
    // The acceptable first results, as the foods asset's own tests rank them.
    const std::vector<std::pair<QString, QSet<QString>>> cases = {
        {"banana", {"Banana (bananas), raw"}},
        {"egg",
         {"Egg (eggs), chicken, whole, fresh or frozen, raw",
          "Egg (hard-boiled eggs), chicken, whole, cooked, boiled in shell, hard-cooked"}},
        {"chicken breast",
         {"Chicken, broiler, breast (chicken breasts), meat, roasted",
          "Chicken, broiler, breast (chicken breasts), skinless, boneless, meat, raw"}},
        {"apple", {"Apple (apples), raw, with skin", "Apple (apples), raw, without skin"}},
    };
    for (const auto& [query, accepted] : cases) {
        SCOPED_TRACE(query.toStdString());
        const QList<std::shared_ptr<const Food>> found = state->searchFoods(query);
        ASSERT_FALSE(found.isEmpty());
        EXPECT_TRUE(accepted.contains(found.first()->name)) << found.first()->name.toStdString();
        EXPECT_LE(found.size(), 60);
        // Matching is checked for the whole result, not just its first food: each word of the
        // query must occur somewhere in the search text.
        for (const auto& f : found) {
            for (const QString& word : query.split(' '))
                EXPECT_TRUE(f->searchText().contains(word)) << f->name.toStdString();
        }
    }
}
