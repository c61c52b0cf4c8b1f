// The custom recipe form driven through its widgets: what it starts with, the checks on
// save, how servings, minutes, tags, difficulty and directions are stored, editing, the
// ingredient list and the keyboard.
#include "ui/recipes/custom_recipe_form.h"

#include "domain/models/diary_entry.h"
#include "ui/common/control/drop_down_field.h"
#include "ui/common/control/filter_chips.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/search_field.h"
#include "ui/common/list_card/lazy_list.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/foods/food_quantity_form.h"
#include "ui/foods/food_search_list.h"
#include "ui/foods/food_search_screen.h"
#include "ui/recipes/custom_recipe_rules.h"

#include "ui/recipes_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds a diary entry like the one the food search hands over. The nutrients are those of one
// unit, so the form has to multiply them by the quantity: 150 g at 2 kcal gives an item of 300
// kcal. Without a ref the saved item ends up with an empty foodId, which the save test relies on.
DiaryEntry entry(const QString& name, double quantity, const QString& unit, double kcalPerUnit,
                 std::optional<QString> ref = std::nullopt)
{
    DiaryEntry e;
    e.name = name;
    e.quantity = quantity;
    e.unit = unit;
    // Protein and carbs follow from the calories, so one number describes a food: 200 kcal gives
    // 10 of protein and 20 of carbs.
    e.unitNutrients = Nutrients({.kcal = kcalPerUnit, .protein = kcalPerUnit / 20, .carbs = kcalPerUnit / 10});
    e.ref = std::move(ref);
    return e;
}

} // namespace

class CustomRecipeFormTest : public RecipesTest {
protected:
    // The page of the latest open(); null until a test calls it.
    CustomRecipeForm* form = nullptr;
    // The outer optional is empty while the page is open. The inner one is empty when the page
    // closed without a result, as Back and Esc do, and holds the recipe after a save.
    std::optional<std::optional<RecipeResult>> closed; // set once the page has closed

    // Without a recipe the form creates one, with a recipe it edits that one. Either way the
    // page's result arrives in closed.
    void open(std::shared_ptr<const Recipe> recipe = nullptr)
    {
        form = pushPage(new CustomRecipeForm(std::move(recipe)), closed);
    }
    // Searches the whole tree under the form by object name. The result is null when the name is
    // absent or belongs to another type, so renaming a widget in the form breaks the tests that
    // use it here.
    template <class T = QWidget>
    T* child(const char* name) const
    {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    void type(NumField* field, const QString& text) { retype(field->lineEdit(), text); }
    void save() { click(child<QPushButton>("recipeSave")); }
    // Three foods of 900 kcal together.
    void addThree()
    {
        // The total splits into 300 kcal for 150 × 2, 400 for 2 × 200 and 200 for 10 × 20. Tests
        // read the items by position and expect a foodId on the first alone, so the order and the
        // single ref matter.
        form->addItem(entry(QStringLiteral("Oats"), 150, QStringLiteral("g"), 2, QStringLiteral("f:oats")));
        form->addItem(entry(QStringLiteral("Rice"), 2, QStringLiteral("1 cup"), 200));
        form->addItem(entry(QStringLiteral("Butter"), 10, QStringLiteral("g"), 20));
    }
    // Fills in the least that a save accepts. The name is padded with blanks so that a saved "Oat
    // Bake" also shows that it was trimmed.
    void fillAndSave(const QString& servings = QStringLiteral("4"))
    {
        retype(form->nameEdit(), QStringLiteral("  Oat Bake  "));
        type(form->servingsField(), servings);
        // A test that has added its own foods keeps them, and with them the calories or the count
        // it is about.
        if (form->items().isEmpty())
            addThree();
        save();
    }
    // Null both while the page is open and after it closed without a recipe, so tests assert it
    // before they look inside.
    std::shared_ptr<const Recipe> saved() const { return closed && *closed ? **closed : nullptr; }
    // Lists the rows in the order they show. A row that has been hidden but is still a child of
    // the form is left out, so the list stays right while a removed row waits to be destroyed.
    QStringList itemTitles() const
    {
        QStringList out;
        for (ListRow* row : form->findChildren<ListRow*>(QStringLiteral("recipeItemRow")))
            if (!row->isHidden())
                out.append(row->title());
        return out;
    }
    // Finds the card that would show if the form were on screen. Null therefore means that no
    // nutrition is shown, which is how the tests check for an empty ingredient list.
    SectionCard* nutritionCard() const
    {
        for (auto* card : form->findChildren<SectionCard*>(QStringLiteral("recipeNutritionCard")))
            if (card->isVisibleTo(form))
                return card;
        return nullptr;
    }
};

TEST_F(CustomRecipeFormTest, AddIngredientTakesThePortionTheFoodSearchHandsBackAndLogsNothing)
{
    ownFood(QStringLiteral("c:bar"), QStringLiteral("Seed bar")); // 210 kcal a bar of 45 g
    open();
    // The first pass backs out and the second confirms. The order counts: the first expects an
    // empty list, and the second expects exactly one item after it.
    for (const bool confirm : {false, true}) {
        click(form->addIngredientButton());
        auto* search = qobject_cast<FoodSearchScreen*>(navigator->top());
        ASSERT_TRUE(search);
        EXPECT_EQ(search->title(), "Choose a Food");
        retype(search->searchField(), QStringLiteral("seed"));
        settle();
        if (!confirm) {
            // Esc must close the search page alone and leave the form on top, still open.
            QTest::keyClick(search->searchField(), Qt::Key_Escape);
            settle();
            EXPECT_EQ(navigator->top(), form);
            EXPECT_TRUE(form->items().isEmpty()) << "backing out adds nothing";
            continue;
        }
        FoodSearchList* list = search->list();
        // The row's rectangle is used as a position in the viewport, so the row has to be in view
        // before the click is aimed at its centre.
        list->scrollTo(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(0).center());
        settle();
        // The portion form sits in a sheet over the window and not on the navigator, so it is
        // looked up through the window.
        BottomSheet* sheet = BottomSheet::topOf(window.get());
        ASSERT_TRUE(sheet);
        auto* portion = qobject_cast<FoodQuantityForm*>(sheet->content());
        ASSERT_TRUE(portion);
        // Two bars of 210 kcal, which is where the 420 kcal below come from.
        retype(portion->quantityField()->lineEdit(), QStringLiteral("2"));
        click(portion->confirmButton());
        settle();
    }
    EXPECT_EQ(navigator->top(), form);
    ASSERT_EQ(form->items().size(), 1);
    const RecipeFoodItem& item = form->items()[0];
    EXPECT_EQ(item.foodId, "c:bar");
    EXPECT_EQ(item.name, "Seed bar");
    EXPECT_DOUBLE_EQ(item.quantity, 2);
    EXPECT_DOUBLE_EQ(item.nutrients.kcal(), 420);
    // The row has to show the text that the rules make for the same item, so wording and rules
    // can't drift apart.
    EXPECT_EQ(itemTitles(), QStringList({CustomRecipeRules::itemLine(item)}));
    // In this use the search returns the portion to the form, so neither the diary nor the recent
    // foods may change.
    EXPECT_TRUE(state->entries.isEmpty());
    EXPECT_TRUE(state->recentFoods.isEmpty());
}

TEST_F(CustomRecipeFormTest, ANewFormStartsEmptyWithTwoServingsForDinner)
{
    open();
    EXPECT_EQ(form->title(), "Create Recipe");
    EXPECT_EQ(form->nameEdit()->text(), "");
    EXPECT_EQ(form->servingsField()->text(), "2");
    EXPECT_EQ(form->prepField()->text(), "");
    EXPECT_EQ(form->mealField()->value(), "Dinner");
    EXPECT_TRUE(form->categoryChips()->value().isEmpty());
    EXPECT_EQ(form->categoryChips()->count(), 16);
    // Qt reads a single ampersand in a button's text as the mark of a shortcut key. Doubled, it is
    // painted as one plain ampersand.
    EXPECT_EQ(form->categoryChips()->chip(7)->text(), "Fish && Seafood") << "an ampersand shown as written";
    // The hint and the nutrition card take turns: with no ingredients the hint shows and the card
    // doesn't.
    EXPECT_TRUE(child<QLabel>("recipeIngredientsHint")->isVisibleTo(form));
    EXPECT_FALSE(nutritionCard());
    EXPECT_EQ(form->directionsEdit()->placeholderText(), "One step per line");
    EXPECT_EQ(child<QPushButton>("recipeSave")->text(), "Save recipe");
}

TEST_F(CustomRecipeFormTest, SaveShowsEveryMessageAndFocusesTheFirstFieldThatFailed)
{
    open();
    // 48.4 would round to an allowed 48 but is refused, so the limit applies to the number as
    // typed, before rounding.
    type(form->servingsField(), QStringLiteral("48.4"));
    // Larger than a 32-bit int can hold (2147483647), so the limit has to be checked before the
    // number becomes an int.
    type(form->cookField(), QStringLiteral("3000000000"));
    save();
    EXPECT_EQ(child<QLabel>("recipeNameError")->text(), "Enter a name");
    EXPECT_EQ(form->servingsField()->errorText(), "Must be 48 or less");
    // An empty time is allowed and gets no message, unlike an empty servings field.
    EXPECT_EQ(form->prepField()->errorText(), "");
    EXPECT_EQ(form->cookField()->errorText(), "Must be 100000 or less");
    // Servings and cooking time fail as well, but the focus goes to the name because it comes
    // first.
    EXPECT_EQ(QApplication::focusWidget(), form->nameEdit());

    retype(form->nameEdit(), QStringLiteral("Oat Bake"));
    // The name is now valid and the cooking time still isn't, so servings is the first field to
    // fail in each case. A lone point isn't empty, yet it gets the same message as an empty field
    // because it holds no number.
    const struct {
        const char* servings;
        const char* message;
    } cases[] = {{"", "Enter a number"}, {"0.4", "Must be at least 1"}, {".", "Enter a number"}};
    for (const auto& c : cases) {
        type(form->servingsField(), QString::fromLatin1(c.servings));
        save();
        EXPECT_EQ(form->servingsField()->errorText(), c.message);
        EXPECT_EQ(QApplication::focusWidget(), form->servingsField()->lineEdit());
    }
    EXPECT_FALSE(closed) << "the page stays open";
    EXPECT_TRUE(state->customRecipes.isEmpty());
}

// Here the fields themselves pass and only the ingredients are missing, which is reported in a
// toast since no single field is at fault.
TEST_F(CustomRecipeFormTest, WithoutIngredientsSaveSaysSoAndKeepsWhatWasTyped)
{
    open();
    retype(form->nameEdit(), QStringLiteral("Oat Bake"));
    form->directionsEdit()->setPlainText(QStringLiteral("Mix."));
    save();
    EXPECT_EQ(toastShown(), "Add at least one ingredient so nutrition can be calculated.");
    EXPECT_FALSE(closed);
    EXPECT_EQ(form->nameEdit()->text(), "Oat Bake");
    EXPECT_EQ(form->directionsEdit()->toPlainText(), "Mix.");
    EXPECT_TRUE(state->customRecipes.isEmpty());
}

TEST_F(CustomRecipeFormTest, SavedRecipeIsBuiltFromTheItemsAndClosesWithAToast)
{
    open();
    // Chip 10 is clicked before chip 0 on purpose. The saved tags keep that order, with "Air
    // Fryer" ahead of "Snacks", and the meal comes before both.
    form->categoryChips()->chip(10)->click(); // "Air Fryer"
    form->categoryChips()->chip(0)->click();  // "Snacks", which the kcal would add too
    form->descriptionEdit()->setPlainText(QStringLiteral("  Baked oats.  "));
    // Of the lines in this text, the empty one, the one of blanks and the one after the last break
    // must all vanish, and the other two lose their outer blanks. Two steps remain.
    form->directionsEdit()->setPlainText(QStringLiteral("  Heat the oven.\n\n   \nStir in the butter.  \n"));
    fillAndSave();
    const auto r = saved();
    ASSERT_TRUE(r);
    EXPECT_EQ(toastShown(), "Recipe saved.");
    ASSERT_EQ(state->customRecipes.size(), 1);
    // The state and the page's result share one object, so the caller sees exactly what was
    // stored.
    EXPECT_EQ(state->customRecipes[0].get(), r.get());
    EXPECT_TRUE(r->id.startsWith("r:"));
    // Something has to follow the two characters of the prefix, or new recipes would all have the
    // same id.
    EXPECT_GT(r->id.size(), 2);
    EXPECT_EQ(r->name, "Oat Bake");
    EXPECT_EQ(r->description, "Baked oats.");
    EXPECT_EQ(r->category, "Dinner");
    EXPECT_EQ(r->servings, 4);
    EXPECT_DOUBLE_EQ(r->nutrients.kcal(), 225); // 300 + 400 + 200 over 4
    // At 225 kcal a serving the form would add "Snacks" by itself. It was chosen already, so it
    // must appear just once.
    EXPECT_EQ(r->tags, QStringList({"Dinner", "Air Fryer", "Snacks"}));
    EXPECT_EQ(r->steps, QStringList({"Heat the oven.", "Stir in the butter."}));
    // The wording depends on the unit. A plain unit gives "150 g Oats", while a unit that carries
    // its own number is set off with a multiplication sign, as in "2 × 1 cup Rice". The false
    // marks an ingredient as opposed to a heading.
    EXPECT_EQ(r->ingredients,
              (QList<IngredientLine>{{false, "150 g Oats"}, {false, "2 × 1 cup Rice"}, {false, "10 g Butter"}}));
    ASSERT_EQ(r->items.size(), 3);
    EXPECT_EQ(r->items[0].foodId, "f:oats");
    EXPECT_EQ(r->items[1].foodId, "");
    EXPECT_DOUBLE_EQ(r->items[1].nutrients.kcal(), 400);
    EXPECT_EQ(r->difficulty, "Easy");
    EXPECT_EQ(r->source, DataSource::calculated);
    EXPECT_TRUE(r->custom);
    // Times left blank are stored as no value at all and not as 0, and then there is no total
    // either.
    EXPECT_FALSE(r->prep || r->cook || r->total);
    EXPECT_TRUE(r->allergens.isEmpty() && r->equipment.isEmpty() && r->temperatures.isEmpty());
    EXPECT_FALSE(r->url || r->imageName || r->cuisine);
}

TEST_F(CustomRecipeFormTest, ServingsAndMinutesAreRoundedAndDecideTheTimeTag)
{
    const struct {
        const char* servings;
        const char* prep;
        const char* cook;
        int storedServings;
        std::optional<int> prepMin, cookMin, total;
        // Halves round up: 7.5 minutes become 8 and 2.5 servings become 3. The total exists once
        // either time does, and a typed 0 counts as a time. In the third row 12 and 8.4 give 12 +
        // 8 = 20, which still earns the tag, while 21 doesn't. Without times there is no tag.
        bool quick;
    } cases[] = {
        {"1.4", "7.5", "", 1, 8, std::nullopt, 8, true},
        {"2.5", "", "", 3, std::nullopt, std::nullopt, std::nullopt, false},
        {"47.6", "12", "8.4", 48, 12, 8, 20, true},
        {"3", "0", "21", 3, 0, 21, 21, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.servings);
        open();
        type(form->prepField(), QString::fromLatin1(c.prep));
        type(form->cookField(), QString::fromLatin1(c.cook));
        // One food, so fillAndSave() doesn't add its three and the 1250 kcal stay the whole total.
        form->addItem(entry(QStringLiteral("Beef"), 500, QStringLiteral("g"), 2.5)); // 1250 kcal
        fillAndSave(QString::fromLatin1(c.servings));
        const auto r = saved();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->servings, c.storedServings);
        EXPECT_EQ(r->prep, c.prepMin);
        EXPECT_EQ(r->cook, c.cookMin);
        EXPECT_EQ(r->total, c.total);
        EXPECT_EQ(r->hasTag("Under 20 Minutes"), c.quick);
        // The tag goes with at most 250 kcal a serving. Of these cases only 48 servings reach
        // that, with about 26 kcal; three servings still have about 417.
        EXPECT_EQ(r->hasTag("Snacks"), 1250.0 / c.storedServings <= 250);
    }
    // The rule turns any text into a count from 1 to 48, even text that save would refuse. A huge
    // number is held at 48 and 0.4, which rounds to 0, is raised to 1.
    EXPECT_EQ(CustomRecipeRules::servings(QStringLiteral("")), 1);
    EXPECT_EQ(CustomRecipeRules::servings(QStringLiteral("1e300")), 48);
    EXPECT_EQ(CustomRecipeRules::servings(QStringLiteral("0.4")), 1);
}

TEST_F(CustomRecipeFormTest, AnEditKeepsTheIdTheChiplessTagsAndLeavesTheGivenRecipeAlone)
{
    auto stored = std::make_shared<Recipe>();
    stored->id = QStringLiteral("r:lunch");
    stored->name = QStringLiteral("Soup");
    stored->category = QStringLiteral("Lunch");
    stored->servings = 2;
    stored->prep = 5;
    stored->cook = 10;
    stored->total = 15;
    stored->tags = {QStringLiteral("Lunch"), QStringLiteral("Snacks"), QStringLiteral("Under 20 Minutes")};
    stored->steps = {QStringLiteral("Heat."), QStringLiteral("Serve.")};
    // An item's nutrients are those of its whole quantity, so the 500 mL count as 100 kcal
    // together.
    stored->items = {RecipeFoodItem{"f:1", "Stock", 500, "mL", Nutrients({.kcal = 100})}};
    stored->description = QStringLiteral("Warm.");
    state->saveCustomRecipe(stored);
    // A copy by value. The state and the form get the same shared object, so only a separate copy
    // can show whether the edit changed it.
    const Recipe before = *stored;

    open(stored);
    EXPECT_EQ(form->title(), "Edit Recipe");
    EXPECT_EQ(form->nameEdit()->text(), "Soup");
    EXPECT_EQ(form->mealField()->value(), "Lunch");
    // Only "Snacks" has a chip here. The time tag has none, so it has to be carried along in
    // chosenTags(), and the meal's own tag belongs to the meal field and is left out of both.
    EXPECT_EQ(form->categoryChips()->value(), QList<int>({0}));
    EXPECT_EQ(form->chosenTags(), QStringList({"Snacks", "Under 20 Minutes"}));
    EXPECT_EQ(form->prepField()->text(), "5");
    EXPECT_EQ(form->directionsEdit()->toPlainText(), "Heat.\nServe.");
    EXPECT_EQ(itemTitles(), QStringList({"500 mL Stock"}));

    // The new total is 95 minutes and the new figure 500 kcal a serving (1000 over 2). A fresh
    // recipe would get neither the time tag nor "Snacks" from these, so their survival shows that
    // an edit keeps the tags it was given.
    type(form->cookField(), QStringLiteral("90"));
    form->addItem(entry(QStringLiteral("Cream"), 100, QStringLiteral("g"), 9)); // 1000 kcal in all
    form->mealField()->comboBox()->setCurrentIndex(2);                          // "Dinner"
    save();
    auto r = saved();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, "r:lunch");
    EXPECT_EQ(r->category, "Dinner");
    // The old meal's tag is replaced by the new one; "Lunch" must not stay behind beside "Dinner".
    EXPECT_EQ(r->tags, QStringList({"Dinner", "Snacks", "Under 20 Minutes"}))
        << "the chip-less tag and the kept chip stay whatever the new times and kcal";
    EXPECT_EQ(*stored, before) << "the given recipe is not changed";
    // Saving under the same id replaces the entry. A second one would mean that the edit was
    // stored as a new recipe.
    ASSERT_EQ(state->customRecipes.size(), 1);
    EXPECT_EQ(state->customRecipes[0]->name, "Soup");
    EXPECT_EQ(state->customRecipes[0]->cook, 90);

    // Opens the result of the first edit. At 500 kcal a serving nothing adds "Snacks" again, so
    // switching its chip off really removes it.
    open(r);
    form->categoryChips()->chip(0)->click(); // "Snacks" off
    save();
    EXPECT_EQ(saved()->tags, QStringList({"Dinner", "Under 20 Minutes"}));
}

TEST_F(CustomRecipeFormTest, EightIngredientsMakeItModerate)
{
    // The two sides of the limit. Nothing else differs between the runs, so the number of
    // ingredients alone decides the difficulty.
    for (const int count : {7, 8}) {
        open();
        for (int i = 0; i < count; ++i)
            form->addItem(entry(QStringLiteral("Food %1").arg(i), 100, QStringLiteral("g"), 1));
        fillAndSave();
        ASSERT_TRUE(saved());
        EXPECT_EQ(saved()->difficulty, count == 8 ? "Moderate" : "Easy");
    }
}

TEST_F(CustomRecipeFormTest, RemovingIngredientsUpdatesTheCardAndTheLastBringsTheHintBack)
{
    open();
    addThree();
    settle();
    EXPECT_EQ(itemTitles(), QStringList({"150 g Oats", "2 × 1 cup Rice", "10 g Butter"}));
    ASSERT_TRUE(nutritionCard());
    EXPECT_FALSE(child<QLabel>("recipeIngredientsHint")->isVisibleTo(form));
    // Finds the card again on each call, so it reads the one now showing. A card has to be there,
    // which is why it is asserted first.
    auto kcalShown = [this] {
        // The first row of the table is the calories.
        auto* value = nutritionCard()->findChild<QLabel*>(QStringLiteral("nutritionValue"));
        return value ? value->text() : QString();
    };
    EXPECT_EQ(kcalShown(), "450 kcal"); // 900 over 2
    // The figure follows the servings field as it is typed in, with no save: 900 kcal over 3.
    type(form->servingsField(), QStringLiteral("3"));
    settle();
    EXPECT_EQ(kcalShown(), "300 kcal");

    // Looks the rows up again each time, because the click before it has changed the list.
    auto removeFirst = [this] {
        auto rows = form->findChildren<ListRow*>(QStringLiteral("recipeItemRow"));
        ASSERT_FALSE(rows.isEmpty());
        click(rows[0]->findChild<IconButton*>(QStringLiteral("recipeItemRemove")));
    };
    removeFirst();
    EXPECT_EQ(itemTitles(), QStringList({"2 × 1 cup Rice", "10 g Butter"}));
    EXPECT_EQ(kcalShown(), "200 kcal"); // 600 over 3
    removeFirst();
    removeFirst();
    EXPECT_TRUE(itemTitles().isEmpty());
    EXPECT_FALSE(nutritionCard());
    EXPECT_TRUE(child<QLabel>("recipeIngredientsHint")->isVisibleTo(form));
}

TEST_F(CustomRecipeFormTest, EnterSavesFromALineButAddsALineInDirections)
{
    open();
    addThree();
    retype(form->nameEdit(), QStringLiteral("Oat Bake"));
    form->directionsEdit()->setFocus();
    QTest::keyClicks(form->directionsEdit(), QStringLiteral("Mix"));
    QTest::keyClick(form->directionsEdit(), Qt::Key_Return);
    QTest::keyClicks(form->directionsEdit(), QStringLiteral("Bake"));
    // Lets pending events run first, so a save set off by Return in the directions would be
    // noticed.
    settle();
    EXPECT_FALSE(closed);
    EXPECT_EQ(form->directionsEdit()->toPlainText(), "Mix\nBake");
    // Return saves from this field although it is empty, since a preparation time is optional.
    form->prepField()->lineEdit()->setFocus();
    QTest::keyClick(form->prepField()->lineEdit(), Qt::Key_Return);
    settle();
    ASSERT_TRUE(saved());
    EXPECT_EQ(saved()->steps, QStringList({"Mix", "Bake"}));
}

TEST_F(CustomRecipeFormTest, BackAndEscStoreNothing)
{
    for (const bool esc : {false, true}) {
        open();
        // With a name and ingredients the form could be saved, so an empty store afterwards is due
        // to leaving and not to a failed check.
        addThree();
        retype(form->nameEdit(), QStringLiteral("Oat Bake"));
        if (esc)
            QTest::keyClick(form->nameEdit(), Qt::Key_Escape);
        else
            click(child<QAbstractButton>("pageBack"));
        settle();
        // The page has closed, but with no recipe inside.
        ASSERT_TRUE(closed);
        EXPECT_FALSE(*closed);
        EXPECT_TRUE(state->customRecipes.isEmpty());
        EXPECT_TRUE(toastShown().isEmpty());
    }
}

TEST_F(CustomRecipeFormTest, Pictures)
{
    // 601 isn't a real width: it stands for the 600 wide window with text at double size. It comes
    // last because the theme it sets stays on for the rest of the test.
    for (const int width : {1200, 600, 601}) {
        if (width == 601)
            applyTheme(*qApp, buildTheme(false, 2.0)); // large text; the fixture puts the normal theme back
        // The marker 601 is cut back to 600 here. Double-size text needs the taller window to fit
        // into one picture.
        openWindow({std::min(width, 600), width == 601 ? 2600 : 1500});
        open();
        saveScreen(window.get(), QStringLiteral("custom_recipe_form_empty_%1")
                                     .arg(width == 601 ? QStringLiteral("600_2x") : QString::number(width)));
        retype(form->nameEdit(), QStringLiteral("Oat Bake"));
        form->descriptionEdit()->setPlainText(QStringLiteral("Baked oats with butter for a slow morning."));
        form->categoryChips()->chip(0)->click();
        type(form->prepField(), QStringLiteral("10"));
        type(form->cookField(), QStringLiteral("25"));
        addThree();
        form->directionsEdit()->setPlainText(QStringLiteral("Heat the oven.\nMix everything.\nBake 25 minutes."));
        // Takes the focus away from the text fields, so that no text cursor gets into the picture.
        form->setFocus();
        saveScreen(window.get(), QStringLiteral("custom_recipe_form_filled_%1")
                                     .arg(width == 601 ? QStringLiteral("600_2x") : QString::number(width)));
    }
}

// Qt puts widgets made later at the end of the tab order. The ingredient rows are made after the
// form, so without an explicit order Tab would reach them after the directions.
TEST_F(CustomRecipeFormTest, TabReachesTheIngredientsWhereTheyStand)
{
    open();
    addThree();
    settle();
    const QList<IconButton*> removes = form->findChildren<IconButton*>(QStringLiteral("recipeItemRemove"));
    ASSERT_EQ(removes.size(), 3);
    // Starts at the field just before the ingredients, so the first Tab has to land on the first
    // remove button.
    form->cookField()->lineEdit()->setFocus(Qt::TabFocusReason);
    const QList<QWidget*> expected{removes[0], removes[1], removes[2], child("recipeAddIngredient"),
                                   child("recipeDirectionsEdit")};
    for (QWidget* next : expected) {
        // The key goes to whatever has the focus, so each step carries on from where the last one
        // landed and a wrong stop shows up with its name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}
