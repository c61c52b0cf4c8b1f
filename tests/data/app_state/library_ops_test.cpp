/*
 * Drives an in-memory application state through recipe, rating, note, shopping, meal plan and
 * pantry operations, and checks what each leaves in the public lists. Each test starts from the
 * same loaded and settled state, so dirty document names and change signals seen later come from
 * the test's own calls. A table first pins which documents an operation marks, that it notifies
 * once, and whether the cached recipe list survives. The later tests follow single operations
 * through their results, including unknown ids, repeats and empty input.
 */
#include "diary_ops_fixture.h"

#include <QSignalSpy>

#include <algorithm>
#include <functional>

using diary_test::recipe;

namespace {

// Two consecutive days, so a test can show that work on one day's plan or entries leaves the other
// day alone.
const QString day1 = QStringLiteral("2025-03-04");
const QString day2 = QStringLiteral("2025-03-05");

// Takes the text first so that plain ingredient lines stay short to write; the struct itself is
// filled with the heading flag first.
IngredientLine line(const QString& text, bool heading = false)
{
    return IngredientLine{heading, text};
}

// Each call draws a new id, so two items built with the same name are still different items to
// operations that match by id.
std::shared_ptr<ShoppingItem> shoppingItem(const QString& name, bool done)
{
    auto item = std::make_shared<ShoppingItem>();
    item->id = newId();
    item->name = name;
    item->done = done;
    return item;
}

// Sorts its own copy, which lets dirty document names be compared without depending on the order
// in which they were marked.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Two built-in recipes and one of the user's own, loaded and settled.
class LibraryOpsTest : public ::testing::Test, protected StateFixture {
protected:
    // The arguments are the id, the number of servings the recipe makes, and whether it is the
    // user's own. The servings matter to the shopping tests: four here means that shopping for two
    // halves the amounts.
    std::shared_ptr<Recipe> builtA = recipe("cat:a", 4, false);
    std::shared_ptr<Recipe> builtB = recipe("cat:b", 2, false);
    std::shared_ptr<Recipe> own = recipe("own:1", 1, true);
    std::unique_ptr<AppState> state;

    // Built-in recipes come in through the catalogue, while the own one is saved through the
    // normal operation. That save marks the library dirty, so settling has to come last or tests
    // that expect an empty or exact dirty list would see it.
    void SetUp() override
    {
        state = makeState(diary_test::catalogOf({}, {builtA, builtB}));
        state->load();
        state->saveCustomRecipe(own);
        settle();
    }
    // Forgets what is dirty, as after a save, so the next operation's marks stand alone.
    void settle() { state->discardPendingSaves(); }

    // Reads through the cached list and not the stored fields, so the ids show what is visible
    // after hiding, and a list that was not dropped when it should be shows up as stale ids.
    QStringList recipeIds()
    {
        QStringList ids;
        for (const auto& r : state->recipes())
            ids.append(r->id);
        return ids;
    }
};

TEST_F(LibraryOpsTest, EachOperationMarksItsDocumentsAndNotifiesOnce)
{
    // The expected names in dirty must be written in alphabetical order, because they are compared
    // with a sorted list.
    struct Case {
        const char* name;
        std::function<void(AppState&)> run;
        QStringList dirty;
        bool keepsRecipeList = false; // a diary change only marks the profile dirty
    };
    const Recipe& a = *builtA;
    const Recipe& mine = *own;
    // The cases share one state and run in this order, so a later one sees what earlier ones did:
    // cat:a is hidden by its deletion before the sample recipes are restored. Several match
    // nothing, such as deleting an unlisted item or removing the plan id "none", and still must
    // mark their document and notify.
    const std::vector<Case> cases = {
        {"logRecipe", [&](AppState& s) { s.logRecipe(a, MealType::lunch, day1, 1); }, {"diary", "profile"}, true},
        {"toggleFavRecipe", [](AppState& s) { s.toggleFavRecipe("cat:a"); }, {"profile"}},
        {"rateRecipe", [](AppState& s) { s.rateRecipe("cat:a", 4); }, {"library"}},
        {"rateRecipe 0", [](AppState& s) { s.rateRecipe("cat:a", 0); }, {"library"}},
        {"setRecipeNote", [](AppState& s) { s.setRecipeNote("cat:a", "less salt"); }, {"library"}},
        {"saveCustomRecipe", [](AppState& s) { s.saveCustomRecipe(recipe("own:2", 2, true)); }, {"library"}},
        {"deleteRecipe built-in", [&](AppState& s) { s.deleteRecipe(a); }, {"library", "profile"}},
        {"deleteRecipe own", [&](AppState& s) { s.deleteRecipe(mine); }, {"library", "profile"}},
        {"restoreSampleRecipes", [](AppState& s) { s.restoreSampleRecipes(); }, {"profile"}},
        {"saveShoppingItem", [](AppState& s) { s.saveShoppingItem(shoppingItem("Eggs", false)); }, {"library"}},
        {"deleteShoppingItem", [](AppState& s) { s.deleteShoppingItem(*shoppingItem("Eggs", false)); }, {"library"}},
        {"clearPurchased", [](AppState& s) { s.clearPurchased(); }, {"library"}},
        {"addIngredientToShopping", [](AppState& s) { s.addIngredientToShopping("2 eggs", "Omelette"); }, {"library"}},
        {"addRecipeToShopping", [&](AppState& s) { s.addRecipeToShopping(a, 2); }, {"library"}},
        {"addPlan", [](AppState& s) { s.addPlan(day1, MealType::dinner, "cat:a", 1); }, {"library"}},
        {"removePlan", [](AppState& s) { s.removePlan(PlanItem{.id = "none"}); }, {"library"}},
        {"setPantry", [](AppState& s) { s.setPantry({"eggs"}); }, {"profile"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->recipes(); // fill the cache, so its drop can be seen
        // Made anew for each case, so its count starts at zero and holds only the signals of this
        // one operation.
        QSignalSpy spy(state.get(), &AppState::changed);
        c.run(*state);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(sorted(state->dirtyDocuments()), c.dirty);
        EXPECT_EQ(state->allRecipes.has_value(), c.keepsRecipeList);
        // Without this the next case would also find the documents marked by this one and fail on
        // the wrong name.
        settle();
    }
}

TEST_F(LibraryOpsTest, RecipesListsVisibleBuiltInsThenOwnAndIsKeptUntilALibraryOrProfileChange)
{
    EXPECT_EQ(recipeIds(), QStringList({"cat:a", "cat:b", "own:1"}));
    // The address of the list's data stands for its identity: an equal address on the next call
    // means the cached list was handed out again, which equal contents alone would not prove.
    const auto* kept = state->recipes().constData();
    EXPECT_EQ(state->recipes().constData(), kept);
    state->markChanged("logs");
    EXPECT_EQ(state->recipes().constData(), kept) << "a logs change keeps the list";

    state->saveCustomRecipe(recipe("own:2", 2, true));
    EXPECT_EQ(recipeIds(), QStringList({"cat:a", "cat:b", "own:1", "own:2"}));
    // Changing the field directly drops no cache, so the profile has to be marked by hand before
    // the list is read again.
    state->hiddenRecipes.append("cat:a");
    state->markChanged("profile");
    EXPECT_EQ(recipeIds(), QStringList({"cat:b", "own:1", "own:2"}));
}

// Both recipes get a favourite, a diary entry and a plan item, so the deletion must pick out cat:a
// and leave cat:b's traces. Recent recipes go from cat:b, cat:a to just cat:b, and the plan from
// three items to one, losing cat:a on both days.
TEST_F(LibraryOpsTest, DeletingABuiltInRecipeHidesItButKeepsItReachableWithItsRatingAndNote)
{
    state->toggleFavRecipe("cat:a");
    state->toggleFavRecipe("cat:b");
    state->logRecipe(*builtA, MealType::lunch, day1, 1);
    state->logRecipe(*builtB, MealType::lunch, day1, 1);
    state->rateRecipe("cat:a", 4);
    state->setRecipeNote("cat:a", "double the garlic");
    state->addPlan(day1, MealType::dinner, "cat:a", 2);
    state->addPlan(day1, MealType::lunch, "cat:b", 1);
    state->addPlan(day2, MealType::dinner, "cat:a", 1);

    state->deleteRecipe(*builtA);

    EXPECT_EQ(recipeIds(), QStringList({"cat:b", "own:1"}));
    // Lookup by id still returns the same object while the visible list leaves it out, so entries
    // already logged from a hidden recipe can still find it.
    EXPECT_EQ(state->recipe("cat:a"), builtA);
    EXPECT_EQ(state->favRecipes, QStringList({"cat:b"}));
    EXPECT_EQ(state->recentRecipes, QStringList({"cat:b"}));
    ASSERT_EQ(state->plan.size(), 1);
    EXPECT_EQ(state->plan[0]->recipe, "cat:b");
    EXPECT_EQ(state->ratings.value("cat:a"), 4);
    EXPECT_EQ(state->recipeNotes.value("cat:a"), "double the garlic");
    EXPECT_EQ(state->entries.size(), 2) << "logged entries stay";

    state->deleteRecipe(*builtA); // a second deletion hides it once
    EXPECT_EQ(state->hiddenRecipes, QStringList({"cat:a"}));

    state->restoreSampleRecipes();
    EXPECT_EQ(recipeIds(), QStringList({"cat:a", "cat:b", "own:1"}));
    EXPECT_EQ(state->plan.size(), 1) << "restoring does not bring plan items back";
}

TEST_F(LibraryOpsTest, DeletingTheUsersOwnRecipeRemovesIt)
{
    state->toggleFavRecipe("own:1");
    // The listed object itself is passed, as the recipe detail does.
    state->deleteRecipe(*state->customRecipes.first());
    // Unlike a built-in recipe, an own one leaves the stored list and can no longer be looked up.
    // Its id must not land among the hidden ones, which are for recipes that stay in the
    // catalogue.
    EXPECT_TRUE(state->customRecipes.isEmpty());
    EXPECT_EQ(state->recipe("own:1"), nullptr);
    EXPECT_TRUE(state->favRecipes.isEmpty());
    EXPECT_TRUE(state->hiddenRecipes.isEmpty());
    EXPECT_EQ(recipeIds(), QStringList({"cat:a", "cat:b"}));
}

TEST_F(LibraryOpsTest, SavingAnOwnRecipeReplacesTheOneWithItsId)
{
    // A separate object with the id already stored: the save must swap it in, keeping the list at
    // one recipe instead of adding a second.
    auto edited = recipe("own:1", 3, true);
    edited->name = "Renamed";
    state->saveCustomRecipe(edited);
    ASSERT_EQ(state->customRecipes.size(), 1);
    EXPECT_EQ(state->recipe("own:1")->name, "Renamed");
}

TEST_F(LibraryOpsTest, RatingsStayWithinOneToFiveAndZeroOrLessRemoves)
{
    // Pairs of stars given and rating stored. Values above the range are pulled down, so 7 is kept
    // as 5, but 0 and -2 are not raised to 1: they take the rating away.
    const std::vector<std::pair<int, std::optional<int>>> cases = {
        {7, 5}, {5, 5}, {3, 3}, {1, 1}, {0, std::nullopt}, {-2, std::nullopt}};
    for (const auto& [stars, stored] : cases) {
        SCOPED_TRACE(stars);
        // A rating of 2 is stored first, so the removing cases have something to remove and the
        // others must overwrite it.
        state->rateRecipe("cat:b", 2);
        state->rateRecipe("cat:b", stars);
        // The pointer is null when the recipe has no rating, which keeps "none stored" apart from
        // a stored number.
        const int* found = state->ratings.find("cat:b");
        EXPECT_EQ(found ? std::optional<int>(*found) : std::nullopt, stored);
    }
}

TEST_F(LibraryOpsTest, NotesAreTrimmedAndABlankNoteRemovesIt)
{
    state->setRecipeNote("cat:a", "  less salt \n");
    EXPECT_EQ(state->recipeNotes.value("cat:a"), "less salt");
    state->setRecipeNote("cat:a", " \t ");
    // Asks for the key and not the value, since a note stored as empty text would read the same as
    // no note.
    EXPECT_FALSE(state->recipeNotes.contains("cat:a"));
}

TEST_F(LibraryOpsTest, FavouriteTogglesInAndOut)
{
    state->toggleFavRecipe("cat:a");
    state->toggleFavRecipe("own:1");
    // Favourites keep the order in which they were added, and toggling one out leaves the rest in
    // place.
    EXPECT_EQ(state->favRecipes, QStringList({"cat:a", "own:1"}));
    state->toggleFavRecipe("cat:a");
    EXPECT_EQ(state->favRecipes, QStringList({"own:1"}));
}

TEST_F(LibraryOpsTest, RecipeEntryIsOneServingTimesTheServingsAndLoggingMakesItRecent)
{
    // Making an entry only builds it, so the entries stay empty until logRecipe is called. The
    // amount may be fractional: 1.5 servings of 400 kcal give the 600 checked below.
    const auto made = state->makeRecipeEntry(*builtB, MealType::dinner, day2, 1.5);
    EXPECT_TRUE(state->entries.isEmpty()) << "making does not store";
    EXPECT_EQ(made->date, day2);
    EXPECT_EQ(made->meal, MealType::dinner);
    EXPECT_EQ(made->name, builtB->name);
    EXPECT_EQ(made->unit, "serving");
    EXPECT_EQ(made->kind, "recipe");
    EXPECT_EQ(made->ref, "cat:b");
    EXPECT_EQ(made->source, DataSource::estimated);
    EXPECT_FALSE(made->gramsPerUnit.has_value());
    EXPECT_DOUBLE_EQ(made->nutrients().kcal(), 600); // 400 kcal a serving

    state->logRecipe(*builtA, MealType::lunch, day1, 1);
    const auto logged = state->logRecipe(*builtB, MealType::lunch, day1, 2);
    EXPECT_NE(logged->id, made->id);
    EXPECT_EQ(state->entries.last(), logged);
    // The recipe logged last comes first.
    EXPECT_EQ(state->recentRecipes, QStringList({"cat:b", "cat:a"}));
}

TEST_F(LibraryOpsTest, AWholeRecipeGoesToTheShoppingListScaledWithoutItsHeadings)
{
    builtA->ingredients = {line("4 eggs"),
                           line("For the sauce", true),
                           line("2 cups almond flour"),
                           line("1 (14 oz) can diced tomatoes"),
                           line("Salt and pepper"),
                           line("2 cloves garlic, minced"),
                           line("1 cup chicken broth")};
    // The factor is servings wanted over servings made, 2 / 4 = 0.5, so "4 eggs" becomes 2 and "1
    // cup" becomes ½ cup. The result counts items added: seven lines less the heading.
    EXPECT_EQ(state->addRecipeToShopping(*builtA, 2), 6); // four servings made for two

    struct Row {
        QString quantity, name, aisle;
    };
    // One row per item in the order of the ingredient lines. Units follow the scaled amount ("2
    // cups" to "1 cup"), preparation after a comma is dropped from the name, and a line without an
    // amount keeps an empty quantity.
    const std::vector<Row> expected = {{"2", "Eggs", "Eggs"},
                                       {"1 cup", "Almond flour", "Pantry"},
                                       {"½ (7 oz)", "Can diced tomatoes", "Produce"},
                                       {"", "Salt and pepper", "Spices"},
                                       {"1 clove", "Garlic", "Produce"},
                                       {"½ cup", "Chicken broth", "Pantry"}};
    ASSERT_EQ(state->shopping.size(), qsizetype(expected.size()));
    QStringList ids;
    for (size_t i = 0; i < expected.size(); ++i) {
        const ShoppingItem& item = *state->shopping[qsizetype(i)];
        SCOPED_TRACE(item.name.toStdString());
        EXPECT_EQ(item.quantity, expected[i].quantity);
        EXPECT_EQ(item.name, expected[i].name);
        EXPECT_EQ(item.category, expected[i].aisle);
        EXPECT_FALSE(item.done);
        EXPECT_EQ(item.recipe, builtA->name);
        ids.append(item.id);
    }
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 6) << "every item has its own id";

    // Nothing is merged: the same recipe again lists its ingredients again.
    EXPECT_EQ(state->addRecipeToShopping(*builtA, 4), 6);
    EXPECT_EQ(state->shopping.size(), 12);
    // Index 6 is the first item of the second batch. Four servings from a recipe for four is a
    // factor of 1, so the eggs are back at 4.
    EXPECT_EQ(state->shopping[6]->quantity, "4");
}

TEST_F(LibraryOpsTest, ARecipeStoredWithNoServingsScalesAsOneWholeRecipe)
{
    // Zero servings would otherwise be the divisor of the scale. Counted as one, three servings
    // turn "2 eggs" into 2 × 3 = 6.
    auto broken = recipe("own:0", 0, true);
    broken->ingredients = {line("2 eggs")};
    EXPECT_EQ(state->addRecipeToShopping(*broken, 3), 1);
    EXPECT_EQ(state->shopping.last()->quantity, "6");
}

TEST_F(LibraryOpsTest, OneIngredientLineIsAddedUnscaledAndItsNameReturned)
{
    EXPECT_EQ(state->addIngredientToShopping("1 1/2 cups almond milk", "Smoothie"), "Almond milk");
    ASSERT_EQ(state->shopping.size(), 1);
    // The amount stays as it was typed, fraction included, because no scaling takes place on this
    // path.
    EXPECT_EQ(state->shopping[0]->quantity, "1 1/2 cups");
    EXPECT_EQ(state->shopping[0]->category, "Pantry");
    EXPECT_EQ(state->shopping[0]->recipe, "Smoothie");
}

TEST_F(LibraryOpsTest, ShoppingItemsAreSavedOnceDeletedByIdAndClearedWhenBought)
{
    const auto eggs = shoppingItem("Eggs", false);
    const auto milk = shoppingItem("Milk", true);
    const auto salt = shoppingItem("Salt", true);
    for (const auto& item : {eggs, milk, salt})
        state->saveShoppingItem(item);

    // An edited copy under a listed id adds nothing: the edit is made on the listed object.
    auto copy = std::make_shared<ShoppingItem>(*eggs);
    copy->name = "Duck eggs";
    state->saveShoppingItem(copy);
    EXPECT_EQ(state->shopping, SharedList<ShoppingItem>({eggs, milk, salt}));
    EXPECT_EQ(state->shopping[0]->name, "Eggs");

    // Only the id is filled in, which shows that the other fields play no part in finding the item
    // to delete.
    state->deleteShoppingItem(ShoppingItem{.id = milk->id});
    EXPECT_EQ(state->shopping, SharedList<ShoppingItem>({eggs, salt}));

    // Milk is already gone, so salt is the one bought item left to count.
    EXPECT_EQ(state->clearPurchased(), 1);
    EXPECT_EQ(state->shopping, SharedList<ShoppingItem>({eggs}));

    QSignalSpy spy(state.get(), &AppState::changed);
    EXPECT_EQ(state->clearPurchased(), 0);
    EXPECT_EQ(spy.count(), 1) << "clearing nothing still notifies";
}

TEST_F(LibraryOpsTest, ThePlanListsByDayAndMealAndSumsItsRecipesByServings)
{
    state->addPlan(day1, MealType::dinner, "cat:a", 2); // 800 kcal
    state->addPlan(day2, MealType::dinner, "cat:b", 1);
    state->addPlan(day1, MealType::breakfast, "own:1", 0.5); // 200 kcal
    state->addPlan(day1, MealType::dinner, "gone", 3);
    // A copy taken before the removal below: it keeps the indexes fixed and the removed item alive
    // while its reference is in use.
    const SharedList<PlanItem> all = state->plan;

    // Items come in the order they were added, not by meal, so the dinner at index 0 stands before
    // the breakfast at index 2. An item whose recipe is unknown is still listed.
    EXPECT_EQ(state->planFor(day1), SharedList<PlanItem>({all[0], all[2], all[3]}));
    EXPECT_EQ(state->planFor(day1, MealType::dinner), SharedList<PlanItem>({all[0], all[3]}));
    EXPECT_TRUE(state->planFor(day1, MealType::snack).isEmpty());
    EXPECT_NE(all[0]->id, all[3]->id);
    EXPECT_DOUBLE_EQ(all[2]->servings, 0.5);

    // 2 × 400 + 0.5 × 400 = 1000; the three servings of the unknown recipe add nothing. The
    // protein of 75 over the same 2.5 servings averages 30 each.
    EXPECT_DOUBLE_EQ(state->planNutrients(day1).kcal(), 1000);
    EXPECT_DOUBLE_EQ(state->planNutrients(day1).protein(), 75);

    state->removePlan(*all[0]);
    EXPECT_EQ(state->planFor(day1), SharedList<PlanItem>({all[2], all[3]}));
}

TEST_F(LibraryOpsTest, PlanOfOnlyAnUnknownRecipeIsZero)
{
    state->addPlan(day1, MealType::lunch, "gone", 2);
    EXPECT_EQ(state->planNutrients(day1), Nutrients::zero());
}

TEST_F(LibraryOpsTest, LoggingAPlannedDaySkipsUnknownRecipesAndKeepsThePlan)
{
    state->addPlan(day1, MealType::dinner, "cat:a", 2);
    state->addPlan(day1, MealType::lunch, "gone", 1);
    state->addPlan(day1, MealType::breakfast, "own:1", 0.5);
    state->addPlan(day2, MealType::lunch, "cat:b", 1);
    // Adding plan items marks the library, which would otherwise appear beside the diary and
    // profile below.
    settle();

    QSignalSpy spy(state.get(), &AppState::changed);
    EXPECT_EQ(state->logPlannedDay(day1), 2);
    EXPECT_EQ(spy.count(), 2) << "one notification per logged entry";
    EXPECT_EQ(sorted(state->dirtyDocuments()), QStringList({"diary", "profile"}));

    // Entries follow the order of the plan, dinner before breakfast, and carry the planned meal
    // and servings; the unknown recipe between them leaves no gap.
    const SharedList<DiaryEntry> logged = state->entriesFor(day1);
    ASSERT_EQ(logged.size(), 2);
    EXPECT_EQ(logged[0]->ref, "cat:a");
    EXPECT_EQ(logged[0]->meal, MealType::dinner);
    EXPECT_DOUBLE_EQ(logged[0]->quantity, 2);
    EXPECT_EQ(logged[1]->ref, "own:1");
    EXPECT_EQ(logged[1]->meal, MealType::breakfast);
    EXPECT_DOUBLE_EQ(logged[1]->quantity, 0.5);
    EXPECT_EQ(state->plan.size(), 4);
    EXPECT_TRUE(state->entriesFor(day2).isEmpty());

    EXPECT_EQ(state->logPlannedDay(day1), 2) << "a second run logs the day again";
    EXPECT_EQ(state->entries.size(), 4);
}

TEST_F(LibraryOpsTest, LoggingADayWithoutPlanChangesNothing)
{
    QSignalSpy spy(state.get(), &AppState::changed);
    // With nothing planned there is no entry to log, hence no signal and no dirty document, unlike
    // clearing an empty set of bought items, which does notify.
    EXPECT_EQ(state->logPlannedDay(day1), 0);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(state->dirtyDocuments().isEmpty());
}

TEST_F(LibraryOpsTest, PantryIsReplacedInOrderAndSaved)
{
    state->setPantry({"eggs", "spinach"});
    state->setPantry({"spinach", "butter"});
    EXPECT_EQ(state->pantry, QStringList({"spinach", "butter"}));
    // Writing before reloading makes the last check read the pantry back from storage, order
    // included, instead of from the list just set.
    state->flush();
    state->reload();
    EXPECT_EQ(state->pantry, QStringList({"spinach", "butter"}));
}
