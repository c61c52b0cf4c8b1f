// The library's filter against a state's recipes, without widgets: words, categories by
// tag, limits, the main ingredient, and the order.
#include "ui/recipes/recipe_filter.h"

#include "ui/recipes_library_fixture.h"

namespace {

// Keeps the order of the list, so comparing the result checks the sorting as well as the
// selection.
QStringList names(const QList<std::shared_ptr<const Recipe>>& recipes)
{
    QStringList out;
    for (const auto& r : recipes)
        out.append(r->name);
    return out;
}

} // namespace

// The four recipes are added out of name order and in mixed case. Sorted by code units without
// lower-casing, "chicken soup" would come last, after "Zucchini Thigh-free Salad", so the expected
// lists catch a sort that minds case.
class RecipeFilterTest : public RecipesLibraryTest {
protected:
    void SetUp() override
    {
        RecipesLibraryTest::SetUp();
        addRecipe({.name = QStringLiteral("Chicken Thigh Bake"),
                   .tags = {QStringLiteral("Chicken")},
                   .total = 40,
                   .protein = 35,
                   .ingredient = QStringLiteral("4 chicken thighs")});
        addRecipe({.name = QStringLiteral("chicken soup"),
                   .tags = {QStringLiteral("Soups"), QStringLiteral("Chicken")},
                   .total = 30,
                   .protein = 25,
                   .category = QStringLiteral("Lunch")});
        // Has the category "Soups" but only the tag "Beef", and no total time: it must stay out of
        // the Soups list and out of any list with a time limit.
        addRecipe({.name = QStringLiteral("Beef Stew"),
                   .tags = {QStringLiteral("Beef")},
                   .protein = 40,
                   .category = QStringLiteral("Soups")});
        // Has "thigh" in its name but not "chicken", as "chicken soup" has "chicken" but not
        // "thigh"; a query of both words must therefore drop the two of them.
        addRecipe({.name = QStringLiteral("Zucchini Thigh-free Salad"),
                   .tags = {QStringLiteral("Salads")},
                   .total = 10,
                   .protein = 4});
    }
    QStringList shown(const RecipeFilter& filter) { return names(filter.apply(*state)); }
};

// Runs one table of filters over the same four recipes. Limits include their own value: "chicken
// soup" takes 30 minutes and passes maxMinutes = 30. With a minimum protein of 30, 40 and 35 pass
// while 25 and 4 fall out.
TEST_F(RecipeFilterTest, KeepsRecipesPassingEverySetTestInLowerCaseNameOrder)
{
    struct Case {
        const char* what;
        RecipeFilter filter;
        QStringList expected;
    };
    // Chicken Thigh Bake is the one recipe here with its own ingredient line, which is why
    // "SPINACH" finds the other three. In the last case both chicken recipes match the word, but
    // 40 minutes is over 35 and 30 is not.
    const std::vector<Case> cases{
        {"nothing set", {}, {"Beef Stew", "chicken soup", "Chicken Thigh Bake", "Zucchini Thigh-free Salad"}},
        {"extra blanks around and between", {.query = QStringLiteral("  chicken \t  thigh  ")}, {"Chicken Thigh Bake"}},
        {"blanks only filter nothing",
         {.query = QStringLiteral("   ")},
         {"Beef Stew", "chicken soup", "Chicken Thigh Bake", "Zucchini Thigh-free Salad"}},
        {"a word from an ingredient line",
         {.query = QStringLiteral("SPINACH")},
         {"Beef Stew", "chicken soup", "Zucchini Thigh-free Salad"}},
        {"a category is a tag, not Recipe.category", {.category = QStringLiteral("Soups")}, {"chicken soup"}},
        {"a tag is matched case and all", {.category = QStringLiteral("soups")}, {}},
        {"my recipes",
         {.category = RecipeFilter::myRecipes},
         {"Beef Stew", "chicken soup", "Chicken Thigh Bake", "Zucchini Thigh-free Salad"}},
        {"favourites with none", {.category = RecipeFilter::favourites}, {}},
        {"a time limit drops recipes without a total",
         {.maxMinutes = 30},
         {"chicken soup", "Zucchini Thigh-free Salad"}},
        {"minimum protein 0 keeps all",
         {.minProtein = 0},
         {"Beef Stew", "chicken soup", "Chicken Thigh Bake", "Zucchini Thigh-free Salad"}},
        {"minimum protein", {.minProtein = 30}, {"Beef Stew", "Chicken Thigh Bake"}},
        {"maximum kcal below all", {.maxKcal = 350}, {}},
        {"maximum net carbs",
         {.maxNetCarbs = 8},
         {"Beef Stew", "chicken soup", "Chicken Thigh Bake", "Zucchini Thigh-free Salad"}},
        {"main ingredient", {.mainIngredient = QStringLiteral("Chicken")}, {"chicken soup", "Chicken Thigh Bake"}},
        {"several at once", {.query = QStringLiteral("chicken"), .maxMinutes = 35}, {"chicken soup"}},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the label tells
    // which case it was.
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.filter), c.expected) << c.what;
}

// The expected name is read from the recipe that was toggled, so the test doesn't depend on which
// recipe stands at index 1.
TEST_F(RecipeFilterTest, FavouritesFollowTheState)
{
    const auto soup = state->recipes().at(1);
    state->toggleFavRecipe(soup->id);
    EXPECT_EQ(shown({.category = RecipeFilter::favourites}), QStringList{soup->name});
}

TEST_F(RecipeFilterTest, EqualNamesKeepTheStateOrderAndCaseDoesNotSortFirst)
{
    // Equal to "Beef Stew" once lower-cased, so only the stable sort decides between them; the
    // protein, 40 against 1, tells which one came first.
    addRecipe({.name = QStringLiteral("beef stew"), .protein = 1});
    // Lower-cased, ä is code unit 228 and z is 122, so this name goes last. A locale-aware
    // comparison would usually put it near the front.
    addRecipe({.name = QStringLiteral("Äpfel")});
    const auto list = RecipeFilter{.query = QStringLiteral("stew")}.apply(*state);
    ASSERT_EQ(list.size(), 2);
    EXPECT_DOUBLE_EQ(list[0]->nutrients.protein(), 40) << "stable: the earlier recipe first";
    EXPECT_EQ(shown({}).last(), "Äpfel") << "code units: Ä after z";
}

TEST_F(RecipeFilterTest, ClearAdvancedKeepsQueryAndCategory)
{
    RecipeFilter filter{.query = QStringLiteral("soup"), .category = QStringLiteral("Soups")};
    EXPECT_FALSE(filter.narrowed());
    // Each step sets a single limit on the same filter and clears it again, so a limit that
    // narrowed() or clearAdvanced() forgets fails in its own step. A minimum protein of 0 must
    // count because it is set, whatever its value.
    for (auto set : std::vector<std::function<void(RecipeFilter&)>>{
             [](RecipeFilter& f) { f.maxNetCarbs = 5; }, [](RecipeFilter& f) { f.minProtein = 0; },
             [](RecipeFilter& f) { f.maxKcal = 150; }, [](RecipeFilter& f) { f.maxMinutes = 10; },
             [](RecipeFilter& f) { f.mainIngredient = QStringLiteral("Eggs"); },
             [](RecipeFilter& f) { f.matchDiet = true; }}) {
        set(filter);
        EXPECT_TRUE(filter.narrowed());
        filter.clearAdvanced();
        EXPECT_FALSE(filter.narrowed());
    }
    // Checked after six clears on one filter, none of which may touch these two.
    EXPECT_EQ(filter.query, "soup");
    EXPECT_EQ(filter.category, "Soups");
    EXPECT_EQ(recipeCategories().size(), 19);
}
