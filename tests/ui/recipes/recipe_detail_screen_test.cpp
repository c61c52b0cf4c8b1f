// The recipe page driven through its widgets: servings and scaling, the shopping list,
// rating and note, the menu, deleting and hiding, printing and sharing, picker mode and
// editing.
#include "ui/recipes/recipe_detail_screen.h"

#include "data/services/document_exports.h"
#include "domain/models/diary_entry.h"
#include "domain/models/recipe.h"
#include "domain/models/shopping_item.h"
#include "support/fake_print_service.h"
#include "support/fake_share_service.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/menu_button.h"
#include "ui/common/control/num_field.h"
#include "ui/common/list_card/tap_surface.h"
#include "ui/common/nutrition/source_chip.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/cook_mode/cook_mode_screen.h"
#include "ui/recipes/add_recipe_sheet.h"
#include "ui/recipes/custom_recipe_form.h"
#include "ui/recipes/rating_notes_card.h"
#include "ui/recipes/substitutions_screen.h"

#include "ui/recipes_fixture.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// A recipe from the catalogue as the page sees it: not custom, and with no link. Each call makes a
// new object, so a test can change its copy without touching another's.
Shared<Recipe> sample(int servings = 4)
{
    auto r = std::make_shared<Recipe>();
    r->id = QStringLiteral("cat:chili");
    r->name = QStringLiteral("Skillet Chili");
    r->servings = servings;
    // The figures are per serving. Net carbs are carbs less fibre, 12 − 3 = 9, and the fraction in
    // the protein makes early rounding show once it is multiplied.
    r->nutrients = Nutrients({.kcal = 410, .protein = 32.4, .fat = 24, .carbs = 12, .fibre = 3});
    r->prep = 10;
    r->cook = 25;
    r->total = 35;
    // The middle line is a heading. It must not be scaled, counted or put on the shopping list,
    // but it does take up a position among the lines.
    r->ingredients = {{false, QStringLiteral("2 cups crushed tomatoes")},
                      {true, QStringLiteral("For the topping")},
                      {false, QStringLiteral("1 avocado, diced")}};
    r->steps = {QStringLiteral("Brown the beef."), QStringLiteral("Simmer with the tomatoes.")};
    r->difficulty = QStringLiteral("Easy");
    r->source = DataSource::calculated;
    r->custom = false;
    return r;
}

// The same dish as a recipe of the user's own. The custom flag is what gives it the edit and
// delete entries in the menu. It has no items, so a test that saves it through the form has to add
// an ingredient first.
Shared<Recipe> own()
{
    auto r = sample();
    r->id = QStringLiteral("r:own");
    r->name = QStringLiteral("Grandma's Chili");
    r->source = DataSource::calculated;
    r->custom = true;
    return r;
}

} // namespace

class RecipeDetailTest : public RecipesTest {
protected:
    RecipeDetailScreen* screen = nullptr;
    // Three layers: whether the page has closed, whether it closed with a value, and the entry
    // itself, which can be null. Going back gives the first without the second.
    std::optional<std::optional<DiaryResult>> closed; // set once the page has closed

    // The target is the day and meal to log to. With returnOnly the entry is handed back and not
    // logged. initialServings is what the add sheet starts with and is separate from the servings
    // chosen on the page.
    void open(std::shared_ptr<const Recipe> recipe, std::optional<LogTarget> target = std::nullopt,
              bool returnOnly = false, std::optional<double> initialServings = std::nullopt)
    {
        screen =
            pushPage(new RecipeDetailScreen(std::move(recipe), std::move(target), returnOnly, initialServings), closed);
    }
    // Null when there is no such widget. Tests use that as their proof that a part of the page
    // isn't shown.
    template <class T = QWidget>
    T* child(const QString& name) const
    {
        return screen->findChild<T*>(name);
    }
    template <class T = QWidget>
    QList<T*> children(const QString& name) const
    {
        return screen->findChildren<T*>(name);
    }
    // A missing label reads as empty text, so a test that expects words fails with a readable
    // message and doesn't crash.
    QString text(const QString& name) const
    {
        auto* label = child<QLabel>(name);
        return label ? label->text() : QString();
    }
    // The loop condition also covers missing chips, which give an empty list.
    QStringList chipLabels() const
    {
        QStringList out;
        auto* chips = child<ChipChoice>(QStringLiteral("recipeServingsChips"));
        for (int i = 0; chips && i < chips->count(); ++i)
            out.append(chips->chip(i)->text());
        return out;
    }
    // Goes through the page's own list of options because a chip's position isn't its number: for
    // four servings, 8 is at position 6. A failed check ends only this helper, and the test itself
    // runs on.
    void chooseServings(int n)
    {
        auto* chips = child<ChipChoice>(QStringLiteral("recipeServingsChips"));
        ASSERT_TRUE(chips);
        const int index = screen->servingsOptions().indexOf(n);
        ASSERT_GE(index, 0);
        click(chips->chip(index));
    }
    // Headings don't carry this object name, so the sample's three lines give two texts.
    QStringList ingredientTexts() const
    {
        QStringList out;
        for (QLabel* label : children<QLabel>(QStringLiteral("recipeIngredientText")))
            out.append(label->text());
        return out;
    }
    // Opens the menu just to read it and closes it again, so that the page is usable afterwards.
    QStringList menuItems()
    {
        QMenu* menu = screen->moreButton()->openMenu();
        QStringList out;
        for (QAction* action : menu->actions())
            out.append(action->text());
        menu->close();
        settle();
        return out;
    }
    // Picks an entry by its text and fails with that text when the menu doesn't have it.
    void runMenuItem(const QString& item)
    {
        QMenu* menu = screen->moreButton()->openMenu();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == item)
                chosen = action;
        ASSERT_TRUE(chosen) << item.toStdString();
        // The menu has to be gone before the action runs, since the action may open a dialog or a
        // page of its own.
        menu->hide();
        chosen->trigger();
        settle();
        // Without an active window Qt reports no focus widget, and later checks on focus or keys
        // would fail.
        QApplication::setActiveWindow(window.get()); // the closed pop-up had it
        settle();
    }
    // Looks for a visible dialog only. One that was closed can still be a child of the window, and
    // the loops open the same dialog twice.
    QDialog* dialog(const QString& name) const
    {
        for (QDialog* d : window->findChildren<QDialog*>(name))
            if (d->isVisible())
                return d;
        return nullptr;
    }
    // Looked up on each call, so that after a change a test reads the card that now shows.
    RatingNotesCard* ratingCard() const { return child<RatingNotesCard>(QStringLiteral("ratingNotesCard")); }
};

// Tab goes as the page is laid out: the bar's buttons, the content (made after the footer),
// then the footer's button, and round to the bar.
TEST_F(RecipeDetailTest, TabGoesFromTheBarThroughTheContentToTheFooter)
{
    open(sample());
    QWidget* back = child(QStringLiteral("pageBack"));
    // Focus exists only in the active window, and the loop below reads it at every step.
    QApplication::setActiveWindow(back->window());
    back->setFocus(Qt::TabFocusReason);
    QStringList order;
    // The empty check lets the loop start, as the focus is on the back button at first. It ends
    // when Tab comes round to that button again, and the limit of 40 stops it if that never
    // happens.
    for (int i = 0; i < 40 && (order.isEmpty() || QApplication::focusWidget() != back); ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_GE(order.size(), 5);
    EXPECT_EQ(order.mid(0, 3), (QStringList{"pageBack", "recipeFavourite", "recipeMoreActions"}));
    // A missing button has index −1, so this also checks that Tab reaches it at all.
    EXPECT_TRUE(order.indexOf(QStringLiteral("recipeStartCookMode")) > 2) << order.join(' ').toStdString();
    EXPECT_EQ(order.last(), QStringLiteral("recipeAddToMeal")) << order.join(' ').toStdString();
}

TEST_F(RecipeDetailTest, ServingChipsJoinTheRecipesOwnCount)
{
    // Nine counts are offered to every recipe. The recipe's own is merged in where it belongs by
    // size: 4 is there already, 7 goes between 6 and 8, and 16 goes at the end.
    const struct {
        int servings;
        QStringList chips;
    } cases[] = {
        {4, {"1", "2", "3", "4", "5", "6", "8", "10", "12"}},
        {7, {"1", "2", "3", "4", "5", "6", "7", "8", "10", "12"}},
        {0, {"1", "2", "3", "4", "5", "6", "8", "10", "12"}}, // a stored 0 is the whole recipe: 1
        {16, {"1", "2", "3", "4", "5", "6", "8", "10", "12", "16"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.servings);
        open(sample(c.servings));
        EXPECT_EQ(chipLabels(), c.chips);
        auto* chips = child<ChipChoice>(QStringLiteral("recipeServingsChips"));
        ASSERT_TRUE(chips->value());
        // The value is a position and not a count, so it is compared through the label. A stored 0
        // has to select the chip for 1.
        EXPECT_EQ(chipLabels()[*chips->value()], QString::number(std::max(c.servings, 1)));
        // Heard with what the figure counts.
        EXPECT_EQ(chips->chip(0)->accessibleName(), QStringLiteral("1 serving"));
        EXPECT_EQ(chips->chip(chips->count() - 1)->accessibleName(), c.chips.last() + QStringLiteral(" servings"));
        EXPECT_FALSE(child(QStringLiteral("recipeScaledNote")));
        // Closes the page, so the next case doesn't open on top of it.
        screen->back();
        settle();
    }
}

TEST_F(RecipeDetailTest, ChoosingServingsScalesTheLinesTheNoteTheWholeRecipeAndTheShoppingList)
{
    open(sample(4));
    EXPECT_EQ(ingredientTexts(), QStringList({"2 cups crushed tomatoes", "1 avocado, diced"}));
    // Per serving times 4: 410 gives 1,640 kcal, 32.4 gives 129.6 and so 130 g of protein, and the
    // net carbs are 9 × 4 = 36 g.
    EXPECT_EQ(text("recipeWholeRecipe"),
              "Whole recipe (4 servings): 1,640 kcal · protein 130 g · fat 96 g · net carbs 36 g");

    chooseServings(8);
    EXPECT_EQ(screen->servings(), 8);
    // Twice the original 4 servings, so both amounts double while the wording after them stays as
    // it was.
    EXPECT_EQ(ingredientTexts(), QStringList({"4 cups crushed tomatoes", "2 avocado, diced"}));
    EXPECT_EQ(text("recipeScaledNote"), "Scaled from the original 4 servings. Cooking times may need adjusting.");
    // Multiplied before it is rounded: 8 × 32.4 g of protein is 259 g, not 8 × 32.
    EXPECT_EQ(text("recipeWholeRecipe"),
              "Whole recipe (8 servings): 3,280 kcal · protein 259 g · fat 192 g · net carbs 72 g");

    click(child<QPushButton>(QStringLiteral("recipeAddAllToShopping")));
    // Two and not three, because the heading is skipped.
    EXPECT_EQ(toastShown(), "2 ingredients added to your shopping list.");
    ASSERT_EQ(state->shopping.size(), 2);
    // The list gets the amounts scaled to 8 servings, not those stored in the recipe.
    EXPECT_EQ(state->shopping[0]->quantity, "4 cups");
    EXPECT_EQ(state->shopping[0]->recipe, "Skillet Chili");
    EXPECT_EQ(state->shopping[1]->quantity, "2");

    // The number in the name counts lines from 1 and includes the heading, so the avocado is 3. It
    // is on the list already, and adding it again makes a third item.
    click(child<IconButton>(QStringLiteral("recipeIngredientAdd3")));
    ASSERT_EQ(state->shopping.size(), 3);
    EXPECT_EQ(state->shopping[2]->name, "Avocado");
    EXPECT_EQ(toastShown(), "Avocado added to your shopping list.") << "the name the list gave the item";

    // One serving takes the singular, and 32.4 g rounds down to 32.
    chooseServings(1);
    EXPECT_TRUE(text("recipeWholeRecipe").startsWith("Whole recipe (1 serving): 410 kcal · protein 32 g"));

    // Back at the recipe's own count the note goes away and the lines return to their original
    // text, with nothing left over from the scaling.
    chooseServings(4);
    EXPECT_FALSE(child(QStringLiteral("recipeScaledNote")));
    EXPECT_EQ(ingredientTexts(), QStringList({"2 cups crushed tomatoes", "1 avocado, diced"}));
}

TEST_F(RecipeDetailTest, OneIngredientStillCountsInThePluralToast)
{
    auto r = sample();
    r->ingredients = {{false, QStringLiteral("1 lemon")}};
    open(r);
    click(child<QPushButton>(QStringLiteral("recipeAddAllToShopping")));
    EXPECT_EQ(toastShown(), "1 ingredients added to your shopping list.");
}

TEST_F(RecipeDetailTest, StarsRateAndTheCurrentRatingTapsOff)
{
    open(sample());
    RatingNotesCard* card = ratingCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->star(1)->toolTip(), "1 star");
    EXPECT_EQ(card->star(5)->toolTip(), "5 stars");
    EXPECT_EQ(card->ratingLabel()->text(), "Not rated");

    click(card->star(3));
    EXPECT_EQ(state->ratings.value("cat:chili"), 3);
    // The card is fetched again after each rating, so the checks read what the page shows now.
    card = ratingCard();
    EXPECT_EQ(card->ratingLabel()->text(), "3 of 5");
    EXPECT_EQ(card->star(3)->icon(), MaterialIcon::starFilled);
    // The stars up to the rating are filled and the next one isn't.
    EXPECT_EQ(card->star(4)->icon(), MaterialIcon::star);
    EXPECT_EQ(QApplication::focusWidget(), card->star(3)) << "the keyboard stays on the star";

    click(card->star(3));
    // Tapping the current rating takes the entry out of the map. A stored 0 would still count as
    // contained.
    EXPECT_FALSE(state->ratings.contains("cat:chili"));
    EXPECT_EQ(ratingCard()->ratingLabel()->text(), "Not rated");
    EXPECT_EQ(ratingCard()->star(1)->icon(), MaterialIcon::star);
}

TEST_F(RecipeDetailTest, TheNoteIsEditedInADialogAndABlankOneRemovesIt)
{
    // The note exists before the page opens, so the first check is about reading it and not about
    // editing.
    state->setRecipeNote("cat:chili", "Less chili powder");
    open(sample());
    EXPECT_EQ(ratingCard()->noteLabel()->text(), "Less chili powder");

    // The second text is only blanks. It has to count as an empty note, so it comes after a real
    // one that it can remove.
    for (const QString& typed : {QStringLiteral("Double the garlic"), QStringLiteral("   ")}) {
        // Opened with the space bar, which shows that the note box can be used without a mouse.
        QTest::keyClick(ratingCard()->noteBox(), Qt::Key_Space);
        QDialog* prompt = dialog(QStringLiteral("promptDialog"));
        ASSERT_TRUE(prompt);
        EXPECT_EQ(prompt->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text(), "My notes");
        auto* field = prompt->findChild<QPlainTextEdit*>(QStringLiteral("promptField"));
        ASSERT_TRUE(field) << "five lines: a multi-line field";
        field->setPlainText(typed);
        click(prompt->findChild<QPushButton*>(QStringLiteral("promptSave")));
    }
    // The entry itself is gone, and the card invites a note again.
    EXPECT_FALSE(state->recipeNotes.contains("cat:chili"));
    EXPECT_EQ(ratingCard()->noteLabel()->text(), "Add your personal notes…");
}

TEST_F(RecipeDetailTest, TheMenuFollowsTheKindOfRecipeAndItsLink)
{
    open(sample());
    EXPECT_EQ(menuItems(), QStringList({"Print Recipe", "Share Recipe", "Substitutions", "Remove from library"}));
    screen->back();
    settle();

    auto linked = own();
    // The link adds "Open source recipe". The other differences from the first menu come from the
    // recipe being the user's own.
    linked->url = QStringLiteral("https://example.org/chili");
    open(linked);
    EXPECT_EQ(menuItems(), QStringList({"Print Recipe", "Share Recipe", "Substitutions", "Edit recipe",
                                        "Open source recipe", "Delete recipe"}));
    runMenuItem(QStringLiteral("Substitutions"));
    EXPECT_TRUE(qobject_cast<SubstitutionsScreen*>(navigator->top()));
}

TEST_F(RecipeDetailTest, DeletingOrHidingAsksFirstAndCancelKeepsTheRecipe)
{
    const struct {
        Shared<Recipe> recipe;
        const char* title;
        const char* message;
        const char* action;
    } cases[] = {
        {own(), "Delete this recipe?", "Your recipe will be permanently deleted.", "Delete"},
        {sample(), "Remove this sample recipe?",
         "It will be hidden from your library. You can bring sample recipes back in Settings > Data.", "Remove"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Deleting takes the recipe out of the store, so the user's own one has to be in there
        // first. The sample needs no such step, as it is only hidden.
        if (c.recipe->custom)
            state->saveCustomRecipe(c.recipe);
        // Made a favourite so that the end of the case can show that removing a recipe also clears
        // the heart.
        state->toggleFavRecipe(c.recipe->id);
        open(c.recipe);
        // Cancel comes first on the same page, so the second pass also shows that the question can
        // be asked again after a no.
        for (const bool yes : {false, true}) {
            runMenuItem(c.recipe->custom ? QStringLiteral("Delete recipe") : QStringLiteral("Remove from library"));
            QDialog* ask = dialog(QStringLiteral("confirmDialog"));
            ASSERT_TRUE(ask);
            EXPECT_EQ(ask->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text(), c.title);
            EXPECT_EQ(ask->findChild<QLabel*>(QStringLiteral("confirmMessage"))->text(), c.message);
            auto* accept = ask->findChild<QPushButton*>(QStringLiteral("confirmAccept"));
            EXPECT_EQ(accept->text(), c.action);
            click(yes ? accept : ask->findChild<QPushButton*>(QStringLiteral("confirmCancel")));
            // After a yes the page has closed, so what follows that is checked below the loop.
            if (!yes) {
                EXPECT_FALSE(closed) << "the page stays";
                EXPECT_TRUE(state->favRecipes.contains(c.recipe->id));
            }
        }
        ASSERT_TRUE(closed);
        EXPECT_FALSE(*closed) << "back with no value";
        EXPECT_FALSE(state->favRecipes.contains(c.recipe->id));
        if (c.recipe->custom)
            EXPECT_TRUE(state->customRecipes.isEmpty());
        else
            EXPECT_EQ(state->hiddenRecipes, QStringList({c.recipe->id}));
        EXPECT_TRUE(toastShown().isEmpty());
    }
}

TEST_F(RecipeDetailTest, OnlyAFailedPrintSaysSo)
{
    // The fake printer answers for as long as this object lives, so it has to be made before
    // anything is printed.
    ScopedPrintService print;
    open(sample());
    chooseServings(2);
    const struct {
        FakePrintService::Answer answer;
        QString toast;
    } cases[] = {
        {FakePrintService::Answer::cancel, {}},
        {FakePrintService::Answer::print, {}},
        {FakePrintService::Answer::fail, QStringLiteral("Printing isn't available right now. Please try again.")},
    };
    for (const auto& c : cases) {
        // Clears the toast of the case before, which would otherwise be taken for this one's.
        ToastHost::of(window.get())->dismiss();
        print.fake().answer = c.answer;
        click(child<QPushButton>(QStringLiteral("recipePrint")));
        EXPECT_EQ(toastShown(), c.toast);
    }
    // Each attempt reached the printer, including the one that was cancelled and the one that
    // failed.
    ASSERT_EQ(print.fake().jobs.size(), 3);
    EXPECT_EQ(print.fake().jobs[0].name, "Skillet Chili");
}

TEST_F(RecipeDetailTest, ShareHandsTheScaledTextAndTheNameOver)
{
    ScopedShareService share;
    // The share is made to fail, so one call checks both what is handed over and that the failure
    // stays quiet.
    share.fake().error = QStringLiteral("no mail client");
    open(sample());
    chooseServings(6);
    runMenuItem(QStringLiteral("Share Recipe"));
    ASSERT_EQ(share.fake().shared.size(), 1);
    // The expected text is made from a new sample at 6 servings, which also shows that scaling on
    // the page left the recipe's own data alone.
    EXPECT_EQ(share.fake().shared[0].first, DocumentExports::recipeText(*sample(), state->profile.sugarAlcohol, 6));
    // 2 cups × 6 / 4 = 3 cups. Written out, because the comparison above would also hold if
    // neither side scaled.
    EXPECT_TRUE(share.fake().shared[0].first.contains("3 cups crushed tomatoes"));
    EXPECT_EQ(share.fake().shared[0].second, "Skillet Chili");
    EXPECT_TRUE(toastShown().isEmpty()) << "a failed share is not reported";
}

TEST_F(RecipeDetailTest, TheBottomButtonFollowsTheTarget)
{
    // Three cases: without a target the label stays general, with one it names the meal, and
    // returnOnly wins over the meal because nothing is logged.
    const LogTarget lunch{QStringLiteral("2025-03-05"), MealType::lunch};
    const struct {
        std::optional<LogTarget> target;
        bool returnOnly;
        const char* label;
    } cases[] = {
        {std::nullopt, false, "Add to Meal"},
        {lunch, true, "Use this recipe"},
        {lunch, false, "Add to Lunch"},
    };
    for (const auto& c : cases) {
        open(sample(), c.target, c.returnOnly);
        EXPECT_EQ(screen->addButton()->text(), c.label);
        screen->back();
        settle();
    }
}

TEST_F(RecipeDetailTest, PickerModeHandsTheSheetsEntryBackAndADismissedSheetKeepsThePage)
{
    // The amount of 1.5 is none of the chips, so it can't be mistaken for a count chosen on the
    // page.
    open(sample(), LogTarget{QStringLiteral("2025-03-05"), MealType::lunch}, true, 1.5);
    // Set to 8 so that a page handing its own count to the sheet would be caught by the check on
    // the field.
    chooseServings(8);

    click(screen->addButton());
    BottomSheet* sheet = BottomSheet::topOf(window.get());
    ASSERT_TRUE(sheet);
    auto* form = sheet->findChild<AddRecipeSheet*>();
    EXPECT_EQ(form->servingsField()->text(), "1.5") << "the page's chips are not passed";
    sheet->dismiss();
    settle();
    EXPECT_FALSE(closed);
    EXPECT_EQ(navigator->top(), screen);

    click(screen->addButton());
    // The dismissed sheet is finished, and the button opens a new one, so the form has to be
    // looked up again.
    form = BottomSheet::topOf(window.get())->findChild<AddRecipeSheet*>();
    QPointer<AddRecipeSheet> watch = form;
    DiaryResult confirmed;
    // Connected before the click, since the entry is passed along with the signal and can't be
    // read afterwards.
    QObject::connect(form, &AddRecipeSheet::confirmed, [&confirmed](DiaryResult e) { confirmed = e; });
    click(form->confirmButton());
    settle();
    ASSERT_TRUE(closed);
    // Checks both that a value came back and that it isn't null; the lines below look inside it.
    ASSERT_TRUE(*closed && **closed);
    EXPECT_EQ(**closed, confirmed) << "the very entry the sheet built";
    EXPECT_EQ((**closed)->meal, MealType::lunch);
    EXPECT_DOUBLE_EQ((**closed)->quantity, 1.5);
    EXPECT_TRUE(state->entries.isEmpty()) << "return-only logs nothing";
}

TEST_F(RecipeDetailTest, WithoutATargetTheEntryIsLoggedAndThePageStays)
{
    open(sample());
    click(screen->addButton());
    // Without a target the sheet starts on its own defaults, and confirming them as they stand
    // must be enough to log an entry.
    click(BottomSheet::topOf(window.get())->findChild<AddRecipeSheet*>()->confirmButton());
    settle();
    // Outside picker mode the page has nobody to hand the entry to, so it logs the entry and stays
    // open.
    EXPECT_FALSE(closed);
    EXPECT_EQ(state->entries.size(), 1);
}

TEST_F(RecipeDetailTest, DirectionsStartCookModeAtTheChosenServingsOrSayThereAreNone)
{
    open(sample());
    chooseServings(2);
    click(child<QPushButton>(QStringLiteral("recipeStartCookMode")));
    auto* cook = qobject_cast<CookModeScreen*>(navigator->top());
    ASSERT_TRUE(cook);
    // One step for each direction in the sample.
    EXPECT_EQ(cook->stepCount(), 2);
    cook->back();
    settle();

    auto bare = sample();
    // Without directions there is nothing to step through, so the button must be missing and a
    // sentence takes its place.
    bare->steps.clear();
    open(bare);
    EXPECT_FALSE(child(QStringLiteral("recipeStartCookMode")));
    EXPECT_EQ(text("recipeNoDirections"), "No directions were saved for this recipe.");
}

TEST_F(RecipeDetailTest, FavouriteHeartAndButtonFollowTheState)
{
    open(sample());
    EXPECT_EQ(screen->favouriteButton()->toolTip(), "Add to favourites");
    EXPECT_EQ(child<QPushButton>(QStringLiteral("recipeFavouriteButton"))->text(), "Add to Favourites");
    // The heart in the bar and the button in the page show one and the same state. The first click
    // goes to the heart and the second to the button, and the button's text has to change after a
    // click on the heart.
    click(screen->favouriteButton());
    EXPECT_EQ(state->favRecipes, QStringList({"cat:chili"}));
    EXPECT_EQ(screen->favouriteButton()->toolTip(), "Remove from favourites");
    EXPECT_EQ(screen->favouriteButton()->icon(), MaterialIcon::favoriteFilled);
    EXPECT_EQ(child<QPushButton>(QStringLiteral("recipeFavouriteButton"))->text(), "In Favourites");
    click(child<QPushButton>(QStringLiteral("recipeFavouriteButton")));
    EXPECT_TRUE(state->favRecipes.isEmpty());
}

TEST_F(RecipeDetailTest, CreditLineAndSourceFollowTheKindOfRecipe)
{
    open(sample());
    EXPECT_EQ(text("recipeNutritionCredit"),
              "Calculated per serving from the Canadian Nutrient File values of the ingredients, not a laboratory "
              "measurement. Optional additions, substitutions and sides change these values.");
    // An empty name matches any object name in Qt, so the chip is found by its type alone.
    EXPECT_EQ(child<SourceChip>({})->source(), DataSource::calculated);
    screen->back();
    settle();
    open(own());
    EXPECT_EQ(text("recipeNutritionCredit"), "Calculated from the foods in this recipe.");
}

TEST_F(RecipeDetailTest, AfterEditingTheSavedRecipeShowsAtOnceAtTheSameServings)
{
    auto mine = own();
    state->saveCustomRecipe(mine);
    open(mine);
    // Different from the recipe's own 4, so that keeping the choice can be told from starting
    // over.
    chooseServings(2);
    runMenuItem(QStringLiteral("Edit recipe"));
    auto* form = qobject_cast<CustomRecipeForm*>(navigator->top());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->title(), "Edit Recipe");
    DiaryEntry oats;
    oats.name = QStringLiteral("Oats");
    oats.quantity = 50;
    oats.unit = QStringLiteral("g");
    oats.unitNutrients = Nutrients({.kcal = 3.8, .protein = 0.13});
    // The recipe has no items and the form refuses to save without any, so one is added here.
    form->addItem(oats);
    retype(form->nameEdit(), QStringLiteral("Weeknight Chili"));
    // Return goes to this field, so the focus is checked first; otherwise a failed save would be
    // hard to explain.
    EXPECT_TRUE(form->nameEdit()->hasFocus());
    QTest::keyClick(form->nameEdit(), Qt::Key_Return);
    settle();
    EXPECT_EQ(toastShown(), "Recipe saved.");

    EXPECT_EQ(navigator->top(), screen);
    EXPECT_EQ(screen->titleText(), "Weeknight Chili");
    EXPECT_EQ(text("recipeName"), "Weeknight Chili");
    // The page now shows another object with the same id, so notes, ratings and favourites kept
    // under that id still belong to it.
    EXPECT_EQ(screen->recipe()->id, "r:own");
    EXPECT_EQ(screen->servings(), 2);
    EXPECT_EQ(mine->name, "Grandma's Chili") << "the given recipe is not changed";
}

TEST_F(RecipeDetailTest, Pictures)
{
    std::shared_ptr<const Catalog> catalog = std::make_shared<const Catalog>(Catalog::load());
    ASSERT_FALSE(catalog->recipes().isEmpty());
    std::shared_ptr<const Recipe> builtIn = catalog->recipes().first();
    // Prefers a recipe with both temperatures and allergens, so that these parts of the page get
    // into the picture. If there is none, the first recipe serves.
    for (const auto& r : catalog->recipes())
        if (!r->temperatures.isEmpty() && !r->allergens.isEmpty()) {
            builtIn = r;
            break;
        }
    auto mine = own();
    // Without steps, the picture of the user's own recipe shows the page as it looks when no
    // directions were saved.
    mine->steps.clear();
    mine->description = QStringLiteral("A quick family chili from the freezer staples.");
    // The rating and note are stored before the page opens, so the picture shows the card filled
    // in.
    state->rateRecipe(mine->id, 4);
    state->setRecipeNote(mine->id, QStringLiteral("Use the smoked paprika."));
    for (const int width : {1200, 600}) {
        openWindow({width, 2600});
        open(builtIn);
        EXPECT_EQ(StateAccess::isExpanded(screen), width >= 1100);
        saveScreen(window.get(), QStringLiteral("recipe_detail_builtin_%1").arg(width));
        auto* picture = child(QStringLiteral("recipePicture"));
        // The page's column is at most 1100 wide in the expanded layout and 760 otherwise, less 32
        // for the margins. That gives 1068 in the wide window and 568 in the narrow one.
        const int column = std::min(width, width >= 1100 ? 1100 : 760) - 32;
        // The height follows the width up to a limit. Both windows reach it: 1068 / 2.6 is about
        // 411 and is held at 380, and 568 / 1.5 is about 379 and is held at 260.
        EXPECT_NEAR(picture->height(), std::min(column / (width >= 1100 ? 2.6 : 1.5), width >= 1100 ? 380.0 : 260.0),
                    2);
        open(mine);
        saveScreen(window.get(), QStringLiteral("recipe_detail_own_%1").arg(width));
    }
    // Set after the loop, because the theme applies to the whole application and would enlarge the
    // text in the other pictures too.
    applyTheme(*qApp, buildTheme(false, 2.0)); // large text; the fixture puts the normal theme back
    openWindow({600, 3600});
    open(builtIn);
    saveScreen(window.get(), QStringLiteral("recipe_detail_builtin_600_2x"));
}
