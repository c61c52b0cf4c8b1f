/*
 * Fills an application state with years of made-up daily use and saves it through a file store.
 * The writing function opens the store, loads a state on it, lets a generator append to that
 * state's lists, then sorts, marks and flushes the documents. The generator's steps build on each
 * other: own foods and recipes come first, then the day-by-day logs that pick from them, then
 * saved meals cut from the finished diary. Random choices come from one seeded engine, so their
 * order is part of the result. Failures to open or write are thrown as exceptions.
 */
#include "support/heavy_user.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/recent_list.h"
#include "data/catalog/catalog.h"
#include "data/store/new_id.h"
#include "domain/calc/exercise_calculator.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace {

// Keeps a reference to the state, which must outlive it, and appends to its lists without clearing
// them, so run() is meant for one call per state.
class Generator {
public:
    // Both ends count as days: five years ending on 2024-06-30 start on 2019-06-30 and give 1828
    // days.
    Generator(AppState& state, const QDate& lastDay, int years)
        : state_(state), last_(lastDay), first_(lastDay.addYears(-years))
    {
    }

    HeavyUserSize run()
    {
        // The order matters: checkIn() dereferences the targets stored by profile(),
        // pickUsualFoods() reads the foods of ownFoods(), and recipeEntry() picks from the list
        // ownRecipes() fills.
        profile();
        ownFoods();
        ownRecipes();
        pickUsualFoods();
        HeavyUserSize size;
        double kg = 94;
        for (QDate date = first_; date <= last_; date = date.addDays(1), ++size.days) {
            const QString day = Day::key(date);
            diaryDay(day);
            // The weight moves each day, also when it is not logged, so a gap in the weights hides
            // no jump. The mean step is -0.025 kg: about 0.35 kg down in 14 days, with single days
            // going either way.
            kg += uniform(-0.35, 0.3);
            if (chance(0.85))
                weigh(day, kg);
            drink(day);
            state_.steps.insert(day, int(uniform(2500, 14000)));
            if (chance(0.55))
                exercise(day, kg);
            if (chance(0.2))
                state_.notes.insert(day, pick(noteTexts()));
            // True on the 14th day and every 14 days after it, in step with the profile's
            // checkInDays. Over 1828 days that makes 130 check-ins, the last one 8 days before the
            // end.
            if (first_.daysTo(date) % 14 == 13)
                checkIn(day, kg);
        }
        // Has to follow the day loop, since it copies entries from the end of the diary.
        savedMeals();
        library();
        size.entries = int(state_.entries.size());
        size.weights = int(state_.weights.size());
        size.water = int(state_.water.size());
        size.exercise = int(state_.exercise.size());
        size.checkIns = int(state_.checkIns.size());
        return size;
    }

private:
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }
    // Gives 0 to n - 1. n must be at least 1, because the distribution requires a low bound no
    // higher than the high one; pick() therefore needs a list that is not empty.
    int below(qsizetype n) { return int(std::uniform_int_distribution<qsizetype>(0, n - 1)(rng_)); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    // Returns a reference into the list, so the list has to live as long as the result is used.
    template <typename List>
    const typename List::value_type& pick(const List& list)
    {
        return list[below(list.size())];
    }
    static const QStringList& noteTexts()
    {
        static const QStringList texts{"Slept badly, snacked late", "Dinner out with friends",
                                       "Felt great after the run", "Busy day, skipped lunch", "Travel day"};
        return texts;
    }

    void profile()
    {
        Profile& p = state_.profile;
        p.firstName = QStringLiteral("Sam");
        p.birthDate = QStringLiteral("1984-06-12");
        p.startWeightKg = 94;
        p.currentWeightKg = 80;
        p.goalWeightKg = 78;
        p.snacks = true;
        p.startDate = Day::key(first_);
        p.onboarded = true;
        p.disclaimer = true;
        p.checkInDays = 14;
        p.likes = {QStringLiteral("chicken"), QStringLiteral("salmon"), QStringLiteral("eggs")};
        p.allergies = {QStringLiteral("peanuts")};
        // Every check-in takes these as its starting targets; nothing in the generator changes
        // them later.
        state_.storedTargets = Targets{1850, 140, 95, 80, 28, 52, {}};
        state_.pantry = {QStringLiteral("eggs"), QStringLiteral("olive oil"), QStringLiteral("spinach")};
        state_.customExerciseTypes = {QStringLiteral("Paddle boarding")};
    }

    void ownFoods()
    {
        static const QStringList brands{"Acme", "Green Valley", "Northern Farms", "Kitchen Co", ""};
        static const QStringList kinds{"protein bar", "granola",  "yogurt cup", "soup",  "wrap",
                                       "smoothie",    "crackers", "salad kit",  "bread", "hummus"};
        for (int i = 0; i < 200; ++i) {
            auto food = std::make_shared<Food>();
            food->id = newId();
            food->name = QStringLiteral("My %1 no. %2").arg(pick(kinds)).arg(i + 1);
            const QString brand = pick(brands);
            if (!brand.isEmpty())
                food->brand = brand;
            const double kcal = uniform(60, 450);
            // Protein, fat and carbs follow the energy so that they stay in proportion: 200 kcal
            // gives 10, 6 and 20. Fibre and sodium are drawn independently.
            food->basis = Nutrients({.kcal = kcal,
                                     .protein = kcal * 0.05,
                                     .fat = kcal * 0.03,
                                     .carbs = kcal * 0.1,
                                     .fibre = uniform(0, 8),
                                     .sodium = uniform(50, 600)});
            food->basisLabel = QStringLiteral("1 package");
            food->basisGrams = uniform(30, 250);
            food->measures = {Measure{QStringLiteral("1 piece"), uniform(20, 60)}};
            // Adding the index keeps the barcodes distinct; about 60 of the 200 foods get one.
            if (chance(0.3))
                food->barcode = QString::number(400000000000LL + i);
            state_.customFoods.append(food);
        }
    }

    void ownRecipes()
    {
        const auto& builtIn = state_.catalog().recipes();
        for (int i = 0; i < 30; ++i) {
            // The copy is what gets changed below, so the catalog's own recipe stays as it is.
            auto recipe = std::make_shared<Recipe>(*pick(builtIn)); // a variation of a built-in one
            recipe->id = newId();
            recipe->name = QStringLiteral("My ") + recipe->name;
            recipe->custom = true;
            recipe->source = DataSource::calculated;
            recipe->description = QStringLiteral("Family version, less salt.");
            // These five foods of 100 g come on top of the items copied from the built-in recipe.
            for (int k = 0; k < 5; ++k) {
                const Catalog::FoodPtr& food = pick(state_.catalog().foods());
                recipe->items.append(
                    RecipeFoodItem{food->id, food->name, 100, QStringLiteral("g"), food->forGrams(100)});
            }
            state_.customRecipes.append(recipe);
        }
    }

    // The foods a person actually eats: a few hundred catalog foods and their own.
    void pickUsualFoods()
    {
        for (const Catalog::FoodPtr& food : state_.catalog().foods()) {
            if (food->common)
                usual_.append(food);
        }
        // Own foods join the same pool with the same weight, so each is as likely to be eaten as
        // any one common catalog food.
        for (const Shared<Food>& food : state_.customFoods)
            usual_.append(food);
        if (usual_.isEmpty())
            throw std::runtime_error("the catalog has no common foods");
    }

    void diaryDay(const QString& day)
    {
        static const MealType meals[] = {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack};
        const int count = 12 + below(7); // 12 to 18, about 15
        for (int i = 0; i < count; ++i) {
            // Splits the day into four runs in meal order. With 15 entries, i = 0 to 3 is
            // breakfast, 4 to 7 lunch, 8 to 11 dinner and 12 to 14 snack; i stays below count, so
            // the index never passes 3.
            const MealType meal = meals[i * 4 / count];
            // About one entry in twelve is a recipe, a little over one a day.
            if (chance(0.08)) {
                recipeEntry(day, meal);
                continue;
            }
            const Catalog::FoodPtr& food = pick(usual_);
            // Held in a local because pick() returns a reference into it; picking straight from
            // the returned temporary would leave the unit dangling.
            const QList<FoodUnit> units = unitsFor(*food);
            const FoodUnit& unit = pick(units);
            const double quantity = unit.defaultQuantity * uniform(0.5, 2.0);
            Shared<DiaryEntry> entry = state_.makeFoodEntry(*food, unit, meal, day, quantity);
            // Days run from oldest to newest, so the last pushes belong to the last day.
            RecentList::push(state_.recentFoods, food->id);
            state_.entries.append(std::move(entry));
        }
    }

    void recipeEntry(const QString& day, MealType meal)
    {
        // One pointer to const takes either an own recipe (about 30 % of the time) or a catalog
        // one, and the entry is filled the same way from both.
        std::shared_ptr<const Recipe> recipe;
        if (chance(0.3))
            recipe = pick(state_.customRecipes);
        else
            recipe = pick(state_.catalog().recipes());
        auto entry = std::make_shared<DiaryEntry>();
        entry->id = newId();
        entry->date = day;
        entry->meal = meal;
        entry->name = recipe->name;
        entry->quantity = chance(0.8) ? 1 : 1.5;
        entry->unit = QStringLiteral("serving");
        entry->unitNutrients = recipe->nutrients;
        entry->kind = QStringLiteral("recipe");
        entry->ref = recipe->id;
        entry->source = recipe->source;
        RecentList::push(state_.recentRecipes, recipe->id);
        state_.entries.append(std::move(entry));
    }

    void weigh(const QString& day, double kg)
    {
        auto w = std::make_shared<WeightEntry>();
        w->id = newId();
        w->date = day;
        w->kg = kg;
        // The waist is left unset on the other nine in ten weighings.
        if (chance(0.1))
            w->waist = uniform(85, 100);
        state_.weights.append(std::move(w));
    }

    void drink(const QString& day)
    {
        // Three to six glasses, alternating 500 and 250 from the first: four make 1500, five make
        // 2000.
        const int glasses = 3 + below(4);
        for (int i = 0; i < glasses; ++i)
            state_.water.append(std::make_shared<WaterEntry>(WaterEntry{newId(), day, i % 2 ? 250.0 : 500.0}));
    }

    void exercise(const QString& day, double kg)
    {
        const ExerciseType& type = pick(ExerciseCalculator::types());
        auto e = std::make_shared<ExerciseEntry>();
        e->id = newId();
        e->date = day;
        e->type = type.name;
        e->minutes = 20 + below(60);
        e->intensity = chance(0.5) ? Intensity::moderate : Intensity::vigorous;
        e->kg = kg;
        // Reads the intensity and minutes set above, and the energy below reads this value, so
        // these assignments cannot be reordered.
        e->met = ExerciseCalculator::metFor(type.name, e->intensity, std::nullopt, e->minutes);
        e->kcal = ExerciseCalculator::kcal(e->met, kg, e->minutes);
        RecentList::push(state_.recentExercises, type.name);
        state_.exercise.append(std::move(e));
    }

    // Takes the day's simulated weight, whether or not that day was also weighed.
    void checkIn(const QString& day, double kg)
    {
        auto c = std::make_shared<CheckIn>();
        c->id = newId();
        c->date = day;
        c->kg = kg;
        c->goalKg = 78;
        c->before = *state_.storedTargets;
        // The suggestion is the starting targets with 50 kcal less, and it is accepted unchanged
        // as the result.
        c->suggested = c->before.copyWith({}, {.kcal = c->before.kcal - 50});
        c->after = c->suggested;
        c->decision = CheckInDecision::accepted;
        c->reasons = {QStringLiteral("Your weight trend is slower than your goal pace.")};
        c->notes = {QStringLiteral("Keep protein high to protect lean mass.")};
        c->steps = 8000;
        c->adherence = Adherence::mostly;
        c->tdee = 2300;
        c->weeklyChange = -0.3;
        state_.checkIns.append(std::move(c));
        // Overwritten at each check-in, so the profile ends up with the latest date.
        state_.profile.lastCheckIn = day;
    }

    void savedMeals()
    {
        // The last 400 entries, roughly the final 27 days at 15 a day. Even one year holds at
        // least 365 x 12 = 4380 entries, so the start position is then well above zero.
        const SharedList<DiaryEntry> recentDays = state_.entries.mid(state_.entries.size() - 400);
        for (int i = 0; i < 50; ++i) {
            auto meal = std::make_shared<SavedMeal>();
            meal->id = newId();
            meal->name = QStringLiteral("Saved meal %1").arg(i + 1);
            meal->favourite = i % 5 == 0;
            // The limit is drawn again at each test, so a meal gets 3, 4 or 5 items with chances
            // of 3, 4 and 2 in 9. Each item is a copy with a new id, apart from the diary entry it
            // came from.
            for (int k = 0; k < 3 + below(3); ++k)
                meal->items.append(pick(recentDays)->copyWith(newId()));
            state_.meals.append(meal);
        }
    }

    void library()
    {
        const auto& recipes = state_.catalog().recipes();
        for (int i = 0; i < 40; ++i)
            state_.favFoods.append(usual_[below(usual_.size())]->id);
        // The 40 draws can hit the same food twice, so the favourites may number fewer than 40.
        state_.favFoods.removeDuplicates();
        for (int i = 0; i < 20; ++i) {
            const QString id = pick(recipes)->id;
            if (!state_.favRecipes.contains(id))
                state_.favRecipes.append(id);
            // A recipe drawn again gets its rating replaced, while the check above keeps it from
            // being listed twice.
            state_.ratings.insert(id, 1 + below(5));
        }
        state_.recipeNotes.insert(recipes.first()->id, QStringLiteral("Double the garlic."));
        for (int i = 0; i < 40; ++i)
            state_.shopping.append(std::make_shared<ShoppingItem>(ShoppingItem{newId(),
                                                                               QStringLiteral("item %1").arg(i),
                                                                               QStringLiteral("2"),
                                                                               QStringLiteral("Produce"),
                                                                               i % 3 == 0,
                                                                               {}}));
        // Starts on the last diary day itself and runs 13 days beyond it.
        for (int i = 0; i < 14; ++i) {
            state_.plan.append(std::make_shared<PlanItem>(
                PlanItem{newId(), Day::key(last_.addDays(i)), MealType::dinner, pick(recipes)->id, 2}));
        }
    }

    AppState& state_;
    const QDate last_;
    const QDate first_;
    // All draws share this engine, so adding, removing or moving one changes everything generated
    // after it. The standard fixes the engine's sequence but not the distributions' results, so
    // another standard library may give other data. newId() does not draw from it.
    std::mt19937 rng_{20250305};
    // Filled once by pickUsualFoods(), then read by diaryDay() and library().
    QList<Catalog::FoodPtr> usual_;
};

} // namespace

HeavyUserSize writeHeavyUser(const QString& folder, std::shared_ptr<const Catalog> catalog, const QDate& lastDay,
                             int years)
{
    QString error;
    std::optional<FileStore> store = FileStore::openAt(folder, &error);
    if (!store)
        throw std::runtime_error(error.toStdString());
    AppState state(std::move(catalog), *store);
    state.load();
    const HeavyUserSize size = Generator(state, lastDay, years).run();
    state.sortLogs();
    // The generator writes to the state's members directly, so the documents they belong to are
    // named here for the flush.
    for (const char* document : {"profile", "diary", "logs", "library", "checkins"})
        state.markDirty(QLatin1String(document));
    state.flush();
    // Anything still dirty after the flush was not saved; stopping here keeps a benchmark from
    // running on partial data.
    if (!state.dirtyDocuments().isEmpty())
        throw std::runtime_error("the heavy user's documents could not be written");
    return size;
}

// The last matching argument wins. Text that is not a number converts to 0 and is raised to 1, so
// "--years=abc" gives 1 and not the fallback.
int yearsAsked(const QStringList& arguments, int fallback)
{
    const QString flag = QStringLiteral("--years=");
    int years = fallback;
    for (const QString& arg : arguments) {
        if (arg.startsWith(flag))
            years = std::max(1, arg.mid(flag.size()).toInt());
    }
    return years;
}
