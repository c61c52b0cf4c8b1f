/*
 * Checks the operations of AppState on entries, saved meals, notes and recent lists, and the text
 * it shows for a quantity. The table test runs each operation once on a freshly prepared state and
 * looks at its side effects: one changed signal, the documents marked dirty and the day caches
 * dropped. The other tests look at the records themselves. entriesFor and dayNutrients fill the
 * caches entriesByDay and nutrientsByDay, so a test reads a day first where it wants to see that
 * day's cache dropped. Listed entries and meals are told apart by pointer, not by equal fields.
 */
#include "data/app_state/recent_list.h"
#include "diary_ops_fixture.h"
#include "domain/meal_engine/built_meal.h"

#include <QSignalSpy>

#include <functional>

using diary_test::food;

namespace {

// What the operations of the table act on.
struct World {
    Shared<DiaryEntry> breakfast; // day1
    Shared<DiaryEntry> lunch;     // day2
    Shared<SavedMeal> meal;
    Shared<Food> ownFood;
    BuiltMeal built;
};

// One row of the table. `run` gets a state with both days cached and no dirty marks, so what is
// seen afterwards comes from that one operation.
struct OperationCase {
    const char* name;
    std::function<void(AppState&, const World&)> run;
    // Compared as a list, so the order counts: "profile" stands before "diary" and "library".
    QStringList dirty;
    // Empty when the operation must leave the caches of both days alone.
    std::optional<QString> day; // the one day whose caches drop
    bool keepsDayList = false;  // the day's entry list stays, edited as the diary was
};

// A meal of one item; a test that needs more appends to `items`. The label differs from the names
// of the foods passed in, so a test can tell which of the two a logged entry takes.
BuiltMeal builtMeal(std::shared_ptr<const Food> food, double grams)
{
    BuiltMeal built;
    built.name = QStringLiteral("Chicken with broccoli");
    BuilderFood builder;
    builder.food = std::move(food);
    builder.label = QStringLiteral("Chicken breast");
    builder.role = QStringLiteral("protein");
    built.items.append(BuiltItem{builder, grams});
    return built;
}

} // namespace

TEST_F(DiaryOpsTest, EachOperationMarksItsDocumentsAndDropsOnlyItsDay)
{
    const QString d1 = day1;
    const QString d2 = day2;
    // Adding, deleting, restoring or duplicating a single entry edits the day's kept list, while
    // updating an entry or logging a whole meal drops it. Only addEntry among the diary operations
    // marks the profile, even without a ref, and deleteCustomFood marks it because favourites and
    // recent foods may name the food. copyMeal reads day2 and writes day1, so only day1 may drop.
    const std::vector<OperationCase> cases = {
        {"addEntry",
         [&](AppState& s, const World&) { s.addEntry(entry(d1, MealType::dinner, 50, 1, "cnf:1")); },
         {"profile", "diary"},
         d1,
         true},
        {"addEntry without ref",
         [&](AppState& s, const World&) { s.addEntry(entry(d1, MealType::dinner, 50)); },
         {"profile", "diary"},
         d1,
         true},
        {"updateEntry",
         [&](AppState& s, const World& w) { s.updateEntry(w.breakfast, d1, MealType::lunch, 3); },
         {"diary"},
         d1},
        {"deleteEntry", [](AppState& s, const World& w) { s.deleteEntry(w.breakfast); }, {"diary"}, d1, true},
        {"restoreEntry",
         [&](AppState& s, const World&) { s.restoreEntry(entry(d1, MealType::snack, 5, 1, "cnf:2")); },
         {"diary"},
         d1,
         true},
        {"duplicateEntry", [](AppState& s, const World& w) { s.duplicateEntry(*w.breakfast); }, {"diary"}, d1, true},
        {"copyMeal",
         [&](AppState& s, const World&) { s.copyMeal(d2, MealType::lunch, d1, MealType::dinner); },
         {"diary"},
         d1},
        {"logMeal", [&](AppState& s, const World& w) { s.logMeal(*w.meal, MealType::dinner, d1); }, {"diary"}, d1},
        {"logBuiltMeal",
         [&](AppState& s, const World& w) { s.logBuiltMeal(w.built, MealType::dinner, d1); },
         {"diary"},
         d1},
        {"saveMeal", [](AppState& s, const World& w) { s.saveMeal("Lunch box", {w.lunch}, false); }, {"library"}, {}},
        {"deleteMeal", [](AppState& s, const World& w) { s.deleteMeal(w.meal); }, {"library"}, {}},
        {"toggleMealFavourite", [](AppState& s, const World& w) { s.toggleMealFavourite(w.meal); }, {"library"}, {}},
        {"setNote", [&](AppState& s, const World&) { s.setNote(d1, "tired"); }, {"logs"}, {}},
        {"saveCustomFood", [](AppState& s, const World&) { s.saveCustomFood(food("own:2", "Soup")); }, {"library"}, {}},
        {"deleteCustomFood",
         [](AppState& s, const World& w) { s.deleteCustomFood(*w.ownFood); },
         {"profile", "library"},
         {}},
        {"toggleFavFood", [](AppState& s, const World&) { s.toggleFavFood("cnf:1"); }, {"profile"}, {}},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each row, so no row sees the entries, meals or marks of the one before.
        useCatalog(diary_test::catalogOf({}));
        World w;
        w.breakfast = added(day1, MealType::breakfast, 100);
        w.lunch = added(day2, MealType::lunch, 200);
        w.meal = state->saveMeal("Usual", {w.lunch}, false);
        w.ownFood = food("own:1", "Porridge");
        state->saveCustomFood(w.ownFood);
        w.built = builtMeal(food("cnf:9", "Chicken"), 120);
        // Fills both caches for both days. On a day that was never cached, the checks for a
        // dropped cache would pass without proving anything.
        for (const QString& d : {day1, day2}) {
            state->entriesFor(d);
            state->dayNutrients(d);
        }
        // Comes after the whole setup, whose adds and saves mark profile, diary and library; left
        // in place, those marks would hide what the operation itself marks.
        settle();

        // Created after the setup, so the signals of the setup are not counted.
        QSignalSpy spy(state.get(), &AppState::changed);
        c.run(*state, w);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(state->dirtyDocuments(), c.dirty);
        for (const QString& d : {day1, day2}) {
            // A row names at most one day, and the other day must keep both its list and its
            // total.
            const bool dropped = c.day && *c.day == d;
            const bool kept = dropped && c.keepsDayList;
            // The list may be missing only on the dropped day of a row without keepsDayList. For
            // deleteEntry the day1 list must still be there, for updateEntry it must be gone.
            EXPECT_EQ(state->entriesByDay.contains(d), !dropped || kept) << d.toStdString();
            // The total drops even where the list is kept: it is computed again on the next call
            // instead of being adjusted.
            EXPECT_EQ(state->nutrientsByDay.contains(d), !dropped) << d.toStdString();
            if (kept) {
                // The kept list is what a walk of the diary finds now, in its order.
                SharedList<DiaryEntry> walked;
                for (const Shared<DiaryEntry>& e : state->entries)
                    if (e->date == d)
                        walked.append(e);
                EXPECT_EQ(state->entriesByDay.value(d), walked) << d.toStdString();
            }
        }
    }
}

// The entries of day1 are interleaved with another day and another meal, so filtering and order
// are both checked. Its total is 200 + 50 + 30 = 280 kcal, and its breakfast is 200 + 30 = 230.
TEST_F(DiaryOpsTest, DayViewsAreCachedAndFollowChanges)
{
    const auto a = added(day1, MealType::breakfast, 100, 2); // 200 kcal
    const auto b = added(day1, MealType::lunch, 50, 1);      // 50 kcal
    added(day2, MealType::breakfast, 10, 1);
    const auto c = added(day1, MealType::breakfast, 30, 1); // 30 kcal

    const SharedList<DiaryEntry> first = state->entriesFor(day1);
    // A day's list is in the order of the diary, not grouped by meal: the second breakfast entry
    // comes after lunch.
    EXPECT_EQ(first, SharedList<DiaryEntry>({a, b, c}));
    EXPECT_EQ(state->entriesFor(day1).constData(), first.constData()); // the kept list, not a rebuilt one
    EXPECT_DOUBLE_EQ(state->dayNutrients(day1).kcal(), 280);
    EXPECT_EQ(state->entriesForMeal(day1, MealType::breakfast), SharedList<DiaryEntry>({a, c}));
    EXPECT_DOUBLE_EQ(state->mealNutrients(day1, MealType::breakfast).kcal(), 230);
    // A meal without entries sums to zero.
    EXPECT_DOUBLE_EQ(state->mealNutrients(day1, MealType::dinner).kcal(), 0);

    // Added while the list and total of the day are cached, so a stale cache would show here as
    // three entries or as 280 instead of 300 kcal.
    const auto d = added(day1, MealType::dinner, 20, 1);
    EXPECT_EQ(state->entriesFor(day1), SharedList<DiaryEntry>({a, b, c, d}));
    EXPECT_DOUBLE_EQ(state->dayNutrients(day1).kcal(), 300);
}

TEST_F(DiaryOpsTest, MovingAnEntryToAnotherDayDropsBothDaysCaches)
{
    const auto moved = added(day1, MealType::breakfast, 100, 1);
    const auto stays = added(day1, MealType::breakfast, 40, 1);
    added(day2, MealType::lunch, 10, 1);
    added(day3, MealType::lunch, 5, 1);
    for (const QString& d : {day1, day2, day3}) { // each day's list and total kept
        state->entriesFor(d);
        state->dayNutrients(d);
    }

    // The day the entry leaves has to drop as well as the day it joins, or day1 would go on
    // counting its 100 kcal. With the new quantity of 3, day2 comes to 10 + 3 = 13 kcal and day1
    // keeps 40.
    state->updateEntry(moved, day2, MealType::dinner, 3);
    EXPECT_FALSE(state->entriesByDay.contains(day1));
    EXPECT_FALSE(state->nutrientsByDay.contains(day1));
    EXPECT_FALSE(state->entriesByDay.contains(day2));
    EXPECT_FALSE(state->nutrientsByDay.contains(day2));
    // A day the entry neither leaves nor joins keeps its total.
    EXPECT_TRUE(state->nutrientsByDay.contains(day3));

    EXPECT_EQ(state->entriesFor(day1), SharedList<DiaryEntry>({stays}));
    EXPECT_DOUBLE_EQ(state->dayNutrients(day1).kcal(), 40);
    EXPECT_DOUBLE_EQ(state->dayNutrients(day2).kcal(), 13);
    // Edited in place: the same object, its id and unit kept.
    EXPECT_EQ(state->entries.first(), moved);
    EXPECT_EQ(moved->meal, MealType::dinner);
    EXPECT_EQ(moved->unit, "g");
}

TEST_F(DiaryOpsTest, UndoOfADeletionRestoresThatVeryEntryAtTheEnd)
{
    const auto deleted = added(day1, MealType::breakfast, 100);
    // The copy has the same id too, so only the pointer can tell which of the two is to be
    // deleted.
    const auto twin = std::make_shared<DiaryEntry>(*deleted); // equal fields, another object
    state->addEntry(twin);
    // A copy by value, to show that deleting and restoring change no field of the entry.
    const DiaryEntry before = *deleted;

    state->deleteEntry(deleted);
    EXPECT_EQ(state->entriesFor(day1), SharedList<DiaryEntry>({twin})); // identity, not equality
    // Logged between the deletion and the undo, to show where the restored entry goes: the day
    // becomes twin, later, deleted, not the order it had before.
    const auto later = added(day1, MealType::lunch, 10);

    state->restoreEntry(deleted);
    const SharedList<DiaryEntry> day = state->entriesFor(day1);
    ASSERT_EQ(day.size(), 3);
    EXPECT_EQ(day.last().get(), deleted.get());
    EXPECT_EQ(*day.last(), before);
    EXPECT_EQ(day[1], later);

    // A second Undo of the same deletion does not list the entry twice.
    state->restoreEntry(deleted);
    // The count is by pointer, so the twin with equal fields does not add to it.
    EXPECT_EQ(state->entries.count(deleted), 1);
}

TEST_F(DiaryOpsTest, DeletingAnUnlistedEntryRemovesNothingButNotifies)
{
    const auto kept = added(day1, MealType::breakfast, 100);
    QSignalSpy spy(state.get(), &AppState::changed);
    // Same day, meal and amount as the listed entry, but another object: nothing is removed, yet
    // changed is still emitted once.
    state->deleteEntry(entry(day1, MealType::breakfast, 100));
    EXPECT_EQ(state->entries, SharedList<DiaryEntry>({kept}));
    EXPECT_EQ(spy.count(), 1);

    // The listed pointer itself may be handed in.
    state->deleteEntry(state->entries.first());
    EXPECT_TRUE(state->entries.isEmpty());
}

TEST_F(DiaryOpsTest, RecentListsMoveTheUsedIdToTheFrontAndKeepThirty)
{
    // One more than the list holds, so the oldest, "cnf:1", falls off the end and "cnf:31" to
    // "cnf:2" remain.
    for (int i = 1; i <= 31; ++i)
        state->addEntry(entry(day1, MealType::snack, 10, 1, QStringLiteral("cnf:%1").arg(i)));
    ASSERT_EQ(state->recentFoods.size(), RecentList::limit);
    EXPECT_EQ(state->recentFoods.first(), "cnf:31");
    EXPECT_EQ(state->recentFoods.last(), "cnf:2");
    EXPECT_FALSE(state->recentFoods.contains("cnf:1"));

    // An id already on the list moves to the front instead of being added again, so the size stays
    // at the limit and nothing falls off.
    state->addEntry(entry(day1, MealType::snack, 10, 1, "cnf:20"));
    EXPECT_EQ(state->recentFoods.first(), "cnf:20");
    EXPECT_EQ(state->recentFoods.count("cnf:20"), 1);
    EXPECT_EQ(state->recentFoods.size(), RecentList::limit);

    // The kind of the entry chooses the list: a recipe goes to recentRecipes and leaves the recent
    // foods as they were.
    state->addEntry(entry(day1, MealType::dinner, 1, 400, "r1", "recipe"));
    EXPECT_EQ(state->recentRecipes, QStringList({"r1"}));
    EXPECT_EQ(state->recentFoods.first(), "cnf:20");

    const QStringList foods = state->recentFoods;
    // Clears the marks of the many adds above, so the dirty documents checked below are those of
    // the one entry without a ref. The profile is marked although neither recent list changes.
    settle();
    state->addEntry(entry(day1, MealType::dinner, 1)); // no ref
    EXPECT_EQ(state->recentFoods, foods);
    EXPECT_EQ(state->recentRecipes, QStringList({"r1"}));
    EXPECT_EQ(state->dirtyDocuments(), QStringList({"profile", "diary"}));

    // Duplicating, restoring and copying leave the recent lists alone.
    state->duplicateEntry(*entry(day2, MealType::snack, 1, 1, "cnf:99"));
    state->restoreEntry(entry(day2, MealType::snack, 1, 1, "cnf:98"));
    // Copies all 32 snacks of day1, each with a ref, so a copy that counted as use would reorder
    // the list.
    state->copyMeal(day1, MealType::snack, day2, MealType::snack);
    EXPECT_EQ(state->recentFoods, foods);
}

TEST_F(DiaryOpsTest, PreviousMealDateIsTheLatestEarlierDayOfThatMeal)
{
    // No lunch has been logged yet, so there is no date to give.
    EXPECT_FALSE(state->previousMealDate(MealType::lunch, day3).has_value());
    added("2025-02-27", MealType::lunch, 1);
    added("2025-03-01", MealType::lunch, 1);
    // Logged after the one of March 1 but dated before it: the answer goes by the date, not by the
    // order of logging.
    added("2025-02-28", MealType::lunch, 1);
    added("2025-03-02", MealType::dinner, 1); // another meal
    added(day3, MealType::lunch, 1);          // the day itself
    added("2025-03-09", MealType::lunch, 1);  // later
    EXPECT_EQ(state->previousMealDate(MealType::lunch, day3), std::optional<QString>("2025-03-01"));
    // The day asked about does not count as its own previous day, and it is the earliest lunch
    // there is.
    EXPECT_FALSE(state->previousMealDate(MealType::lunch, "2025-02-27").has_value());
}

TEST_F(DiaryOpsTest, CopyMealCopiesWithFreshIdsOntoTheTargetMeal)
{
    const auto a = added(day1, MealType::lunch, 100, 2);
    // Set on the stored entry itself, so the comparison of the copies below covers the group as
    // well.
    a->group = "Box";
    added(day1, MealType::dinner, 50);
    const auto b = added(day1, MealType::lunch, 30);

    // Returns the number of entries copied: the two of lunch, not the dinner logged between them.
    EXPECT_EQ(state->copyMeal(day1, MealType::lunch, day2, MealType::dinner), 2);
    const SharedList<DiaryEntry> copies = state->entriesFor(day2);
    ASSERT_EQ(copies.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const DiaryEntry& original = *(i == 0 ? a : b);
        EXPECT_NE(copies[i]->id, original.id);
        EXPECT_EQ(copies[i]->meal, MealType::dinner);
        // Building the expected entry under the copy's own id makes this a check of each compared
        // field: apart from id, date and meal, nothing may differ from the original.
        EXPECT_EQ(*copies[i], original.copyWith(copies[i]->id, {.date = day2, .meal = MealType::dinner}));
    }

    // Onto its own day the meal is copied once, not again over its own copies.
    EXPECT_EQ(state->copyMeal(day1, MealType::lunch, day1, MealType::lunch), 2);
    // Two originals and two copies. Going on over the entries just appended would copy the copies
    // too.
    EXPECT_EQ(state->entriesForMeal(day1, MealType::lunch).size(), 4);

    QSignalSpy spy(state.get(), &AppState::changed);
    // An empty source meal copies nothing and returns 0, but listeners are still told once.
    EXPECT_EQ(state->copyMeal(day3, MealType::lunch, day2, MealType::lunch), 0);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(DiaryOpsTest, SavedMealsKeepTheirOwnCopiesAndLogUnderTheirName)
{
    const auto a = added(day1, MealType::breakfast, 100);
    const auto b = added(day1, MealType::breakfast, 20);

    // The items become copies with ids of their own, different from the diary entries and from the
    // meal itself.
    const Shared<SavedMeal> meal = state->saveMeal("Usual breakfast", {a, b}, true);
    ASSERT_EQ(state->meals, SharedList<SavedMeal>({meal}));
    EXPECT_EQ(meal->name, "Usual breakfast");
    EXPECT_TRUE(meal->favourite);
    ASSERT_EQ(meal->items.size(), 2);
    EXPECT_NE(meal->items[0].id, a->id);
    EXPECT_NE(meal->items[0].id, meal->id);
    EXPECT_EQ(meal->items[1], b->copyWith(meal->items[1].id));

    // Changes the diary's entry through its shared pointer; an item that shared the object would
    // change with it.
    a->quantity = 999; // the saved meal does not share the diary's entries
    EXPECT_DOUBLE_EQ(meal->items[0].quantity, 100);

    // Logging gives out new ids once more, so the entries in the diary do not carry the ids of the
    // saved items. The meal's name becomes their group, and the meal and day come from the call.
    state->logMeal(*meal, MealType::lunch, day2);
    const SharedList<DiaryEntry> logged = state->entriesFor(day2);
    ASSERT_EQ(logged.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(logged[i]->id, meal->items[i].id);
        EXPECT_EQ(logged[i]->group, std::optional<QString>("Usual breakfast"));
        EXPECT_EQ(logged[i]->meal, MealType::lunch);
        EXPECT_DOUBLE_EQ(logged[i]->quantity, meal->items[i].quantity);
    }
    EXPECT_NE(logged[0]->id, logged[1]->id);

    state->toggleMealFavourite(meal);
    EXPECT_FALSE(meal->favourite);
    state->deleteMeal(std::make_shared<SavedMeal>(*meal)); // an equal copy is not that meal
    EXPECT_EQ(state->meals.size(), 1);
    // Unlike the equal copy above, this is the listed pointer, so the meal is removed.
    state->deleteMeal(state->meals.first());
    EXPECT_TRUE(state->meals.isEmpty());
}

TEST_F(DiaryOpsTest, BuiltMealItemsArePerGramEntries)
{
    auto noWeight = food("cnf:2", "Dressing", 300);
    // Without a weight for the basis there is no way to work out nutrients per gram, which is the
    // second case checked below.
    noWeight->basisGrams.reset();
    // The basis of 165 kcal per 100 g becomes 1.65 per gram, and 150 g of it make 247.5 kcal.
    BuiltMeal built = builtMeal(food("cnf:1", "Chicken, broiler, breast", 165), 150);
    BuilderFood side;
    side.food = noWeight;
    side.label = "Dressing";
    built.items.append(BuiltItem{side, 15});

    state->logBuiltMeal(built, MealType::dinner, day1);
    const SharedList<DiaryEntry> day = state->entriesFor(day1);
    ASSERT_EQ(day.size(), 2);
    const DiaryEntry& main = *day[0];
    // The name comes from the builder's label, not from the food's own name.
    EXPECT_EQ(main.name, "Chicken breast");
    EXPECT_DOUBLE_EQ(main.quantity, 150);
    EXPECT_EQ(main.unit, "g");
    EXPECT_DOUBLE_EQ(main.unitNutrients.kcal(), 1.65);
    EXPECT_DOUBLE_EQ(main.nutrients().kcal(), 247.5);
    EXPECT_EQ(main.kind, "food");
    EXPECT_EQ(main.ref, std::optional<QString>("cnf:1"));
    EXPECT_EQ(main.source, DataSource::verified);
    EXPECT_EQ(main.gramsPerUnit, std::optional<double>(1));
    EXPECT_EQ(main.group, std::optional<QString>("Chicken with broccoli"));
    EXPECT_EQ(day[1]->unitNutrients, noWeight->basis); // no weight: the basis itself
    // Both entries refer to a food, yet logging a built meal does not count as using it.
    EXPECT_TRUE(state->recentFoods.isEmpty());
}

TEST_F(DiaryOpsTest, MakeFoodEntryNamesScalesAndReferencesTheFood)
{
    struct Case {
        const char* name;
        std::optional<QString> brand;
        FoodUnit unit;
        const char* expectedName;
        // The kcal of one unit, from a basis of 380 per 100 g: 3.8 for a gram and 380 * 80 / 100 =
        // 304 for a cup of 80 g. A serving without a weight takes the whole basis, 380. An empty
        // brand counts as none, so the name gets no brackets.
        double expectedUnitKcal;
    };
    const auto base = food("own:7", "Oats", 380);
    const std::vector<Case> cases = {
        {"no brand, grams", std::nullopt, FoodUnit::gramUnit(), "Oats", 3.8},
        {"empty brand", QString(""), FoodUnit{"1 cup", 80.0, 1}, "Oats", 304},
        {"brand", QString("Acme"), FoodUnit::ounceUnit(), "Oats (Acme)", 3.8 * FoodUnit::gramsPerOunce},
        {"serving without weight", QString("Acme"), FoodUnit{"1 serving", std::nullopt, 1}, "Oats (Acme)", 380},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Food f = *base;
        f.brand = c.brand;
        // The fixture's foods are `verified`; another value here shows that the entry takes its
        // source from the food.
        f.source = DataSource::userEntered;
        const Shared<DiaryEntry> e = state->makeFoodEntry(f, c.unit, MealType::lunch, day2, 2.5);
        EXPECT_FALSE(e->id.isEmpty());
        EXPECT_EQ(e->date, day2);
        EXPECT_EQ(e->meal, MealType::lunch);
        EXPECT_EQ(e->name, c.expectedName);
        EXPECT_DOUBLE_EQ(e->quantity, 2.5);
        EXPECT_EQ(e->unit, c.unit.label);
        // The value is for one unit; the quantity of 2.5 does not enter into it.
        EXPECT_NEAR(e->unitNutrients.kcal(), c.expectedUnitKcal, 1e-9);
        EXPECT_EQ(e->kind, "food");
        EXPECT_EQ(e->ref, std::optional<QString>("own:7"));
        EXPECT_EQ(e->source, DataSource::userEntered);
        // Stays empty for the serving without a weight, as in the unit it came from.
        EXPECT_EQ(e->gramsPerUnit, c.unit.grams);
        EXPECT_FALSE(e->group.has_value());
    }
    // Two calls with the same arguments still give two ids, so the same food can be logged twice
    // in a meal.
    EXPECT_NE(state->makeFoodEntry(*base, FoodUnit::gramUnit(), MealType::lunch, day2, 1)->id,
              state->makeFoodEntry(*base, FoodUnit::gramUnit(), MealType::lunch, day2, 1)->id);
    EXPECT_TRUE(state->entries.isEmpty()); // making stores nothing
}

TEST_F(DiaryOpsTest, DuplicateIsTheSameEntryUnderAFreshId)
{
    const auto a = added(day1, MealType::dinner, 80);
    state->duplicateEntry(*a);
    ASSERT_EQ(state->entries.size(), 2);
    // The duplicate goes to the end of the diary and differs from its original in nothing but the
    // id.
    const DiaryEntry& copy = *state->entries.last();
    EXPECT_NE(copy.id, a->id);
    EXPECT_EQ(copy, a->copyWith(copy.id));
}

TEST_F(DiaryOpsTest, NotesAreTrimmedAndBlankOnesRemoved)
{
    state->setNote(day1, "  slept badly \n");
    EXPECT_EQ(state->notes.value(day1), "slept badly");
    state->setNote(day2, "ok");
    // A note that is blank after trimming removes the day's key instead of storing an empty text,
    // so keys lists only days that have a note.
    state->setNote(day1, "  \t ");
    EXPECT_FALSE(state->notes.contains(day1));
    EXPECT_EQ(state->notes.keys(), QStringList({day2}));
}

TEST_F(DiaryOpsTest, RecipeQuantityTextShowsTheServingSizeWhileTheRecipeIsFound)
{
    const auto builtIn = diary_test::recipe("soup", 4, false);
    useCatalog(diary_test::catalogOf({}, {builtIn}));
    state->customRecipes.append(diary_test::recipe("mine", 2, true));
    // Hiding a recipe must not take the serving size away from entries logged earlier, so the
    // lookup for the text still finds it.
    state->hiddenRecipes.append("soup"); // the user deleted the built-in recipe

    // The quantity is a number of servings, and the text is made from the recipe named by `ref`. A
    // recipe for 4 makes one serving 1/4 of it; for exactly one serving the count is left out,
    // since the fraction already says it.
    auto portion = [&](const QString& ref, double servings) {
        auto e = entry(day1, MealType::dinner, servings, 400, ref, "recipe");
        e->unit = "serving";
        return e;
    };
    EXPECT_EQ(state->quantityText(*portion("soup", 2)), "2 servings \u00B7 1 serving = 1/4 of the recipe");
    EXPECT_EQ(state->quantityText(*portion("soup", 1)), "1 serving = 1/4 of the recipe");
    EXPECT_EQ(state->quantityText(*portion("mine", 0.5)), "0.5 servings \u00B7 1 serving = 1/2 of the recipe");
    // No recipe has this id, so the text falls back to the bare quantity.
    EXPECT_EQ(state->quantityText(*portion("gone", 2)), "2 servings");
    EXPECT_EQ(state->quantityText(*entry(day1, MealType::dinner, 150, 1, "soup")), "150 g"); // a food entry

    // The user's recipe wins over a built-in one with the same id.
    state->customRecipes.append(diary_test::recipe("soup", 3, true));
    // The catalog's "soup" is still there, so the flag shows which of the two was found.
    EXPECT_TRUE(state->recipe("soup")->custom);
    // An unknown id gives null, which callers have to check for.
    EXPECT_EQ(state->recipe("nothing"), nullptr);
}
