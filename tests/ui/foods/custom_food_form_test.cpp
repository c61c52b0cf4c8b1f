// The custom food form driven through its widgets: how each mode fills the fields, the
// checks on save, what is stored, the favourite switch, deletion and the keyboard.
#include "data/app_state/document_names.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/common/page/page_body.h"
#include "ui/foods/custom_food_form.h"

#include "ui/foods_fixture.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Opens the form for a new food, a stored food or a looked-up product, works its widgets, and
// compares the food it closes with against what the app state holds. This helper builds a product
// from values per 100 g and lists each label without a value as missing, which is what makes the
// form warn. In the fixture, open pushes a form, type and pressSave act on it, and saved reads the
// result. So open has to come first, and once a form has closed, a test turns to the result and
// the state.
BarcodeProduct product(const QString& name, std::optional<double> servingQuantity, const QHash<QString, double>& values)
{
    BarcodeProduct p;
    p.name = name;
    p.brand = QStringLiteral("Acme");
    p.servingQuantity = servingQuantity;
    for (const QString& label : BarcodeProduct::labels()) {
        const bool known = values.contains(label);
        p.per100g.insert(label, known ? std::optional<double>(values.value(label)) : std::nullopt);
        if (!known)
            p.missing.append(label);
    }
    return p;
}

// Amounts per 100 g under the product's labels, with sodium in milligrams. A test that removes a
// key from a copy gets a product with that value missing.
const QHash<QString, double> fullValues = {
    {"Calories", 400}, {"Protein", 10}, {"Fat", 20},     {"Carbohydrates", 50},
    {"Fibre", 5},      {"Sugar", 12},   {"Sodium", 500}, {"Saturated fat", 8},
};

} // namespace

class CustomFoodFormTest : public FoodsTest {
protected:
    // Points at the form opened last and is not cleared when that form closes. After a successful
    // save, use closed(), saved() and stored(), which do not go through it, until open is called
    // again.
    CustomFoodForm* form = nullptr;

    // The arguments pick the mode: none for a new food, a food for editing, a product with its
    // barcode for checking database values. Pushing must also leave the previous result empty
    // again, since tests that open several forms in a row expect closed() to start out false.
    void open(std::shared_ptr<const Food> food = nullptr, std::optional<BarcodeProduct> p = {},
              std::optional<QString> barcode = {})
    {
        form = push(new CustomFoodForm(std::move(food), std::move(p), std::move(barcode)));
    }
    // Gives the editor inside the field, for number fields as well as for text, so keys and focus
    // go where the user's would.
    QLineEdit* edit(const char* key) const { return lineEditOf(form->field(QString::fromLatin1(key))); }
    // For fields that hold numbers, to read their error text; the cast gives null for any other
    // widget.
    NumField* number(const char* key) const { return qobject_cast<NumField*>(form->field(QString::fromLatin1(key))); }
    QString text(const char* key) const { return form->text(QString::fromLatin1(key)); }
    void type(const char* key, const QString& text) { retype(edit(key), text); }
    // Fills the name and the five required numbers, the least that Save accepts. Carbohydrates and
    // fibre can be chosen because a rule compares them; the defaults, 10 and 2, satisfy it.
    void fillRequired(const char* kcal = "100", const char* carbs = "10", const char* fibre = "2")
    {
        type("name", QStringLiteral("Seed crackers"));
        type("kcal", QString::fromLatin1(kcal));
        type("protein", QStringLiteral("4"));
        type("fat", QStringLiteral("6"));
        type("carbs", QString::fromLatin1(carbs));
        type("fibre", QString::fromLatin1(fibre));
    }
    template <class T>
    T* child(const char* name) const
    {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    // Goes through the button as a user would, then settles so that a close has been delivered
    // before the result is read.
    void pressSave()
    {
        QTest::mouseClick(child<QPushButton>("customFoodSave"), Qt::LeftButton);
        settle();
    }
    // True after any close, with or without a food.
    bool closed() const { return result.has_value(); }
    // Null while the form is open and also after a close without a food, so a test that has to
    // tell these apart asks closed() too.
    Shared<Food> saved() const { return closed() && *result ? **result : nullptr; }
    // Looks in the app state and not in the form's result, so it shows what was really stored.
    // Null means that no food has the id.
    Shared<Food> stored(const QString& id) const
    {
        for (const Shared<Food>& f : state->customFoods)
            if (f->id == id)
                return f;
        return nullptr;
    }
};

TEST_F(CustomFoodFormTest, ProductWithAServingIsScaledToOneServing)
{
    BarcodeProduct p = product(QStringLiteral("Oat Biscuits"), 30, fullValues);
    open(nullptr, p, QStringLiteral("4006381333931"));
    EXPECT_EQ(form->title(), "Check Product Details");
    EXPECT_EQ(child<QPushButton>("customFoodSave")->text(), "Confirm and save");
    EXPECT_FALSE(child<QWidget>("customFoodDelete"));
    auto* banner = child<InfoBanner>("customFoodBanner");
    ASSERT_TRUE(banner);
    // All eight labels have a value, so the banner only asks for a check and is not a warning.
    EXPECT_FALSE(banner->isWarning());
    EXPECT_EQ(banner->text(), "These values came from the Open Food Facts database. Please check them against the "
                              "package before saving.");
    EXPECT_EQ(text("name"), "Oat Biscuits");
    EXPECT_EQ(text("brand"), "Acme");
    EXPECT_EQ(text("serving"), "30 g"); // the product has no serving text
    EXPECT_EQ(text("grams"), "30");
    // The factor is 30 / 100: 400 kcal become 120, 500 mg of sodium become 150, and 8 g of
    // saturated fat become 2.4.
    EXPECT_EQ(text("kcal"), "120");
    EXPECT_EQ(text("sodium"), "150");
    EXPECT_EQ(text("sat"), "2.4");
    // Product data here has no sugar alcohols or erythritol. The fields stay empty, yet they do
    // not count as missing in the banner.
    EXPECT_EQ(text("sa"), "");
    EXPECT_EQ(text("ery"), "");
    EXPECT_FALSE(child<SwitchRow>("customFoodFavourite")->isChecked());

    pressSave();
    const Shared<Food> food = saved();
    ASSERT_TRUE(food);
    EXPECT_TRUE(food->id.startsWith("c:"));
    // Values from the database stay marked as estimated even after the user has confirmed them; a
    // food typed in from nothing is userEntered instead.
    EXPECT_EQ(food->source, DataSource::estimated);
    EXPECT_EQ(food->sourceNote, "Open Food Facts product data, checked by you");
    EXPECT_EQ(food->barcode, "4006381333931");
    EXPECT_EQ(food->basis.kcal(), 120);
    EXPECT_EQ(food->basis.sodium(), 150);
    EXPECT_EQ(food->basisGrams, 30);
    EXPECT_EQ(stored(food->id), food);

    // A serving text from the product is shown as it stands. Only without one is the text made
    // from the quantity, as the 30 g above was.
    p.servingSize = QStringLiteral("2 biscuits (30 g)");
    open(nullptr, p, QStringLiteral("4006381333931"));
    EXPECT_EQ(text("serving"), "2 biscuits (30 g)");
}

TEST_F(CustomFoodFormTest, ProductWithoutAServingKeepsThePer100GramValues)
{
    // Without a serving quantity there is nothing to scale by, so the form takes 100 g as the
    // serving and the values stay as they are.
    open(nullptr, product(QStringLiteral("Rye Bread"), std::nullopt, fullValues), QStringLiteral("12345678"));
    EXPECT_EQ(text("serving"), "100 g");
    EXPECT_EQ(text("grams"), "100");
    EXPECT_EQ(text("kcal"), "400");
    EXPECT_EQ(text("carbs"), "50");
    EXPECT_EQ(text("sodium"), "500");
}

TEST_F(CustomFoodFormTest, MissingFibreWarnsAndMustBeFilledBeforeSaving)
{
    QHash<QString, double> values = fullValues;
    // One required and one optional value go missing: the warning names both, but only the fibre
    // holds up the save.
    values.remove("Fibre");
    values.remove("Sugar");
    open(nullptr, product(QStringLiteral("Granola"), 40, values), QStringLiteral("12345678"));
    auto* banner = child<InfoBanner>("customFoodBanner");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->isWarning());
    EXPECT_EQ(banner->text(), "The database had no value for: Fibre, Sugar. Please fill these in from the package "
                              "and check the rest.");
    EXPECT_EQ(text("fibre"), "");
    EXPECT_EQ(text("sugar"), "");

    pressSave();
    EXPECT_FALSE(closed());
    EXPECT_EQ(number("fibre")->errorText(), "Enter a number");
    EXPECT_EQ(number("sugar")->errorText(), ""); // optional
    EXPECT_TRUE(state->customFoods.isEmpty());

    type("fibre", QStringLiteral("3"));
    pressSave();
    ASSERT_TRUE(saved());
    EXPECT_EQ(saved()->basis.fibre(), 3);
    // An optional number left empty is stored as not known and not as 0, so the food makes no
    // claim about its sugar.
    EXPECT_EQ(saved()->basis.sugar(), std::nullopt);
}

TEST_F(CustomFoodFormTest, NamelessProductStopsAtEnterAName)
{
    // The numbers are complete, so the missing name is the only thing that can refuse this save.
    open(nullptr, product(QString(), 30, fullValues), QStringLiteral("12345678"));
    EXPECT_EQ(text("name"), "");
    auto* error = child<QLabel>("customFoodNameError");
    EXPECT_FALSE(error->isVisible());
    pressSave();
    EXPECT_FALSE(closed());
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), "Enter a name");
    EXPECT_TRUE(state->customFoods.isEmpty());

    // Blanks alone count as no name, since the text is trimmed before it is judged.
    type("name", QStringLiteral("   "));
    pressSave();
    EXPECT_FALSE(closed());
    type("name", QStringLiteral("Biscuits"));
    // The message goes as soon as a name is typed, without waiting for the next save.
    EXPECT_FALSE(error->isVisible());
    pressSave();
    EXPECT_TRUE(saved());
}

TEST_F(CustomFoodFormTest, CrossFieldRulesRefuseWithAToastAndKeepTheFields)
{
    struct Case {
        const char* name;
        const char* carbs;
        const char* fibre;
        const char* sugarAlcohols;
        const char* erythritol;
        const char* toast; // none: saved
    };
    // Both rules refuse only what is above the limit: fibre 10 of 10 passes and 10.5 does not.
    // Empty sugar alcohols count as 0, so 1 of erythritol is already too much.
    const Case cases[] = {
        {"fibre equal to carbs", "10", "10", "", "", nullptr},
        {"fibre above carbs", "10", "10.5", "", "", "Fibre cannot be more than total carbohydrates."},
        {"erythritol without sugar alcohols", "10", "2", "", "1",
         "Erythritol cannot be more than total sugar alcohols."},
        {"erythritol above sugar alcohols", "10", "2", "2", "2.5",
         "Erythritol cannot be more than total sugar alcohols."},
        {"erythritol equal to sugar alcohols", "10", "2", "2", "2", nullptr},
    };
    for (const Case& c : cases) {
        // The saved cases leave a food behind; without this, the count of 1 and the checks for an
        // empty list would include foods of earlier cases.
        state->customFoods.clear();
        open();
        fillRequired("100", c.carbs, c.fibre);
        type("sa", QString::fromLatin1(c.sugarAlcohols));
        type("ery", QString::fromLatin1(c.erythritol));
        pressSave();
        if (!c.toast) {
            EXPECT_TRUE(saved()) << c.name;
            EXPECT_EQ(state->customFoods.size(), 1) << c.name;
            // A saved form has closed by itself, so it must not reach the back() at the end of the
            // loop.
            continue;
        }
        EXPECT_FALSE(closed()) << c.name;
        EXPECT_EQ(toastShown(), QString::fromLatin1(c.toast)) << c.name;
        EXPECT_TRUE(state->customFoods.isEmpty()) << c.name;
        EXPECT_EQ(text("fibre"), QString::fromLatin1(c.fibre)) << c.name;
        EXPECT_EQ(text("ery"), QString::fromLatin1(c.erythritol)) << c.name;
        EXPECT_EQ(text("name"), "Seed crackers") << c.name;
        // A refused form is still open and has to be closed before the next case pushes its own.
        form->back();
        settle();
    }
}

TEST_F(CustomFoodFormTest, NewFoodStoresWhatWasTypedTrimmed)
{
    open();
    EXPECT_EQ(form->title(), "Create Custom Food");
    EXPECT_EQ(child<QPushButton>("customFoodSave")->text(), "Save food");
    EXPECT_FALSE(child<InfoBanner>("customFoodBanner"));
    EXPECT_EQ(text("serving"), "1 serving");
    EXPECT_EQ(edit("serving")->placeholderText(), "e.g. 1 bar, ½ cup");
    EXPECT_EQ(text("kcal"), "");

    fillRequired();
    type("name", QStringLiteral("  greek yogurt, plain  ")); // no letters rewritten
    // A brand of blanks is stored as no brand at all, not as an empty text.
    type("brand", QStringLiteral("   "));
    // Emptied on purpose: on save the label falls back to the text a new form starts with.
    type("serving", QString());
    // A decimal comma is read like a point, so this is stored as 3.5.
    type("sugar", QStringLiteral("3,5"));
    // Enter in a one-line field saves like the button.
    QTest::keyClick(edit("sugar"), Qt::Key_Return);
    settle();
    const Shared<Food> food = saved();
    ASSERT_TRUE(food);
    EXPECT_EQ(food->name, "greek yogurt, plain");
    EXPECT_EQ(food->brand, std::nullopt);
    EXPECT_EQ(food->basisLabel, "1 serving");
    EXPECT_EQ(food->basisGrams, std::nullopt);
    EXPECT_EQ(food->source, DataSource::userEntered);
    EXPECT_EQ(food->barcode, std::nullopt);
    EXPECT_EQ(food->sourceNote, std::nullopt);
    EXPECT_EQ(food->group, std::nullopt);
    EXPECT_EQ(food->basis.sugar(), 3.5);
    // Empty fields are stored in two ways: sodium as not known, sugar alcohols as 0.
    EXPECT_EQ(food->basis.sodium(), std::nullopt);
    EXPECT_EQ(food->basis.sugarAlcohols(), 0);
    EXPECT_TRUE(food->basis.fibreKnown());
    EXPECT_FALSE(state->favFoods.contains(food->id));
}

TEST_F(CustomFoodFormTest, EnterWithAnEmptyRequiredNumberShowsItsMessage)
{
    open();
    type("name", QStringLiteral("Tea"));
    // Key_Enter is the key on the number pad and Key_Return the main one; Qt reports them apart,
    // and both have to save.
    QTest::keyClick(edit("kcal"), Qt::Key_Enter);
    settle();
    EXPECT_FALSE(closed());
    EXPECT_EQ(number("kcal")->errorText(), "Enter a number");
    // This field was never touched: a refused save marks more than the field that had the focus.
    EXPECT_EQ(number("protein")->errorText(), "Enter a number");
    // Grams may be left empty, but an amount that is given has to be at least 0.1, so 0 is refused
    // where a blank is not.
    type("grams", QStringLiteral("0"));
    QTest::keyClick(edit("grams"), Qt::Key_Return);
    EXPECT_EQ(number("grams")->errorText(), "Must be at least 0.1");
}

TEST_F(CustomFoodFormTest, EditingKeepsIdSourceNoteAndBarcode)
{
    auto food = std::make_shared<Food>();
    food->id = QStringLiteral("c:kept");
    food->name = QStringLiteral("Protein bar");
    food->brand = QStringLiteral("Acme");
    // Sodium is given as 0 while sugar and saturated fat are left out, so the form has to show a
    // reported 0 differently from a value that was never reported.
    food->basis = Nutrients({.kcal = 210,
                             .protein = 20,
                             .fat = 7,
                             .carbs = 22,
                             .fibre = 9,
                             .sodium = 0,
                             .sugarAlcohols = 0,
                             .erythritol = 0});
    food->basisLabel = QStringLiteral("1 bar");
    food->basisGrams = 60;
    food->source = DataSource::estimated;
    food->barcode = QStringLiteral("12345670");
    food->sourceNote = QStringLiteral("From the wrapper");
    // Measures and group are set only to be lost: the form does not carry them over, and the
    // checks after the save expect both to be gone.
    food->measures = {Measure{}};
    food->group = QStringLiteral("Snacks");
    // The food has to be in the state before it is edited, so that the save is seen to replace it
    // by its id: the list must still hold one food afterwards.
    state->saveCustomFood(food);

    open(food);
    EXPECT_EQ(form->title(), "Edit Food");
    auto* remove = child<QWidget>("customFoodDelete");
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->toolTip(), "Delete food");
    EXPECT_EQ(text("name"), "Protein bar");
    EXPECT_EQ(text("brand"), "Acme");
    EXPECT_EQ(text("serving"), "1 bar");
    EXPECT_EQ(text("grams"), "60");
    EXPECT_EQ(text("carbs"), "22");
    EXPECT_EQ(text("sodium"), "0"); // reported as 0
    EXPECT_EQ(text("sugar"), "");   // not reported
    EXPECT_EQ(text("sat"), "");
    // Nothing is lost by hiding this 0, because an empty sugar alcohol field is stored as 0 again.
    EXPECT_EQ(text("sa"), ""); // 0 shows as empty
    EXPECT_EQ(text("ery"), "");

    type("kcal", QStringLiteral("220"));
    pressSave();
    // The local name hides the helper of the same name, hence the call through this.
    const Shared<Food> saved = this->saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->id, "c:kept");
    EXPECT_EQ(saved->source, DataSource::estimated);
    EXPECT_EQ(saved->sourceNote, "From the wrapper");
    EXPECT_EQ(saved->barcode, "12345670");
    EXPECT_EQ(saved->basis.kcal(), 220);
    EXPECT_TRUE(saved->measures.isEmpty());
    EXPECT_EQ(saved->group, std::nullopt);
    ASSERT_EQ(state->customFoods.size(), 1);
    EXPECT_EQ(state->customFoods.first(), saved);
}

TEST_F(CustomFoodFormTest, FavouriteSwitchIsAppliedOnlyWhenChanged)
{
    open();
    fillRequired();
    QTest::mouseClick(child<SwitchRow>("customFoodFavourite"), Qt::LeftButton);
    pressSave();
    ASSERT_TRUE(saved());
    const Shared<Food> food = saved();
    EXPECT_EQ(state->favFoods, QStringList{food->id});

    open(food); // a favourite, switch left alone
    EXPECT_TRUE(child<SwitchRow>("customFoodFavourite")->isChecked());
    pressSave();
    // Toggling on every save would have removed the favourite here, and adding on every save would
    // list it twice. Comparing the whole list catches both.
    EXPECT_EQ(state->favFoods, QStringList{food->id});

    open(food);
    QTest::mouseClick(child<SwitchRow>("customFoodFavourite"), Qt::LeftButton);
    pressSave();
    EXPECT_TRUE(state->favFoods.isEmpty());
}

TEST_F(CustomFoodFormTest, ConfirmedDeletionClosesWithoutAValueAndForgetsTheFood)
{
    // Both foods have walnut in their names, so the search at the end finds one food only if the
    // deleted one has left the search as well.
    const Shared<Food> food = ownFood(QStringLiteral("c:gone"), QStringLiteral("Walnut loaf"));
    ownFood(QStringLiteral("c:other"), QStringLiteral("Walnut butter"));
    state->toggleFavFood(food->id);
    // With this the food is among the user's foods, the favourites and the recent ones, and
    // deletion has to clear all three. The other food's entry must survive.
    state->recentFoods = {food->id, QStringLiteral("c:other")};

    open(food);
    // Opens the confirmation, checks its wording and presses the button with the given object
    // name. The dialog is looked up after the click has returned, so it must open without
    // blocking. A failed ASSERT in here leaves only the lambda, not the test.
    auto pressDelete = [this](const char* button) {
        QTest::mouseClick(child<QWidget>("customFoodDelete"), Qt::LeftButton);
        auto* dialog = window->findChild<QDialog*>(QStringLiteral("confirmDialog"));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), "Delete this food?");
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("confirmMessage"))->text(),
                  "It will be removed from your foods. Meals you already logged keep their values.");
        auto* accept = dialog->findChild<QPushButton*>(QStringLiteral("confirmAccept"));
        EXPECT_EQ(accept->text(), "Delete");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        settle();
    };

    // Cancelling comes first and on the same form, which shows that it removes nothing and that
    // deletion can be asked for again.
    pressDelete("confirmCancel");
    EXPECT_FALSE(closed());
    EXPECT_EQ(state->customFoods.size(), 2);

    pressDelete("confirmAccept");
    ASSERT_TRUE(closed());
    // The opener gets the same empty result as after going back, so the deletion itself can be
    // seen only in the state.
    EXPECT_FALSE(result->has_value());
    EXPECT_EQ(stored(food->id), nullptr);
    EXPECT_FALSE(state->favFoods.contains(food->id));
    EXPECT_EQ(state->recentFoods, QStringList{QStringLiteral("c:other")});
    const auto found = state->searchFoods(QStringLiteral("walnut"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first()->id, "c:other");
}

TEST_F(CustomFoodFormTest, NetCarbsFollowEveryKeystrokeAndNameThePolicy)
{
    open();
    auto* figure = child<QLabel>("customFoodNetCarbs");
    auto* note = child<QLabel>("customFoodNetCarbsNote");
    // Empty fields count as 0 in the figure, so it can be shown before anything is typed.
    EXPECT_EQ(figure->text(), "Net carbohydrates: 0 g");
    EXPECT_EQ(note->text(), "Calculated automatically: carbohydrates − fibre.");
    type("carbs", QStringLiteral("20"));
    EXPECT_EQ(figure->text(), "Net carbohydrates: 20 g");
    // Sends the keys one by one without a save or a change of focus, and the figure has to follow:
    // 20 − 4.5 = 15.5.
    QTest::keyClicks(edit("fibre"), QStringLiteral("4.5"));
    EXPECT_EQ(figure->text(), "Net carbohydrates: 15.5 g");
    type("sa", QStringLiteral("6"));
    type("ery", QStringLiteral("4"));
    EXPECT_EQ(figure->text(), "Net carbohydrates: 15.5 g"); // no sugar alcohols counted

    // The setting changes while the form is open. The profile is written directly, so the change
    // has to be announced, and settling lets the form react to it.
    state->profile.sugarAlcohol = SugarAlcoholPolicy::erythritolOnly;
    state->markChanged(DocumentName::profile);
    settle();
    EXPECT_EQ(note->text(), "Calculated automatically: carbohydrates − fibre − sugar alcohols under your setting.");
    // The expected figure comes from Nutrients under the same policy, which holds the form to the
    // rule that foods use without repeating the formula here.
    const Nutrients typed({.carbs = 20, .fibre = 4.5, .sugarAlcohols = 6, .erythritol = 4});
    EXPECT_EQ(figure->text(),
              "Net carbohydrates: " + Fmt::d1(typed.netCarbs(SugarAlcoholPolicy::erythritolOnly)) + " g");
    // Makes sure that the policy changes the figure for these amounts; otherwise the check above
    // could pass with a label that was never updated.
    EXPECT_NE(figure->text(), "Net carbohydrates: 15.5 g");
}

TEST_F(CustomFoodFormTest, TabWalksEveryFieldInOrderAndTheBodyFollows)
{
    // Too low for all the fields at once, so the body has to scroll for the later ones to be seen.
    window->resize(600, 420);
    open();
    settle();
    const char* order[] = {"name", "brand", "serving", "grams", "kcal", "protein", "fat",
                           "sat",  "carbs", "fibre",   "sugar", "sa",   "ery",     "sodium"};
    edit("name")->setFocus();
    settle();
    // Starts at 1 because the first field has been given the focus already.
    for (size_t i = 1; i < std::size(order); ++i) {
        // The key goes to whichever widget has the focus, so each stop depends on the one before,
        // as it does for a user.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), edit(order[i])) << order[i];
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child<SwitchRow>("customFoodFavourite"));

    auto* body = qobject_cast<PageBody*>(form->body());
    ASSERT_TRUE(body);
    EXPECT_GT(body->verticalScrollBar()->value(), 0);
    // The focused field is inside the visible part of the body.
    QWidget* sodium = form->field(QStringLiteral("sodium"));
    // The field's rectangle in the viewport's coordinates. The whole of it has to lie inside, so a
    // field that is partly cut off fails.
    const QRect shown(sodium->mapTo(body->viewport(), QPoint(0, 0)), sodium->size());
    EXPECT_TRUE(body->viewport()->rect().contains(shown));
    // Focus set by code and not by Tab has to scroll as well, here all the way back to the top.
    edit("name")->setFocus();
    settle();
    EXPECT_EQ(body->verticalScrollBar()->value(), 0);
}

TEST_F(CustomFoodFormTest, PicturesOfTheThreeModes)
{
    QHash<QString, double> values = fullValues;
    // Leaves the product without its fibre, so its picture shows the warning banner and an empty
    // required field.
    values.remove("Fibre");
    const Shared<Food> food = ownFood(QStringLiteral("c:bar"), QStringLiteral("Almond protein bar"));
    struct Mode {
        const char* name;
        // A function and not a finished form, because each picture needs a new form, opened after
        // its window has been made.
        std::function<void()> open;
    };
    const Mode modes[] = {
        {"edit", [&] { open(food); }},
        {"product", [&] { open(nullptr, product(QStringLiteral("Oat Biscuits"), 30, values), "12345678"); }},
        {"new", [&] { open(); }},
    };
    for (const int width : {1200, 600}) {
        for (const Mode& mode : modes) {
            openWindow({width, 1680});
            mode.open();
            const QString name = QStringLiteral("custom_food_%1_%2").arg(QString::fromLatin1(mode.name)).arg(width);
            EXPECT_FALSE(saveScreen(window.get(), name).isEmpty());
        }
    }
    // The theme belongs to the whole application, so the doubled text comes last and does not
    // reach the pictures above.
    applyTheme(*qApp, buildTheme(false, 2.0));
    openWindow({600, 2400});
    open(nullptr, product(QStringLiteral("Oat Biscuits"), 30, values), "12345678");
    saveScreen(window.get(), QStringLiteral("custom_food_product_600_text2x"));
}

// A product whose amounts no food holds (the database can send any finite number) fills the
// form as it came, and Save is refused with the fields' messages until they are corrected.
TEST_F(CustomFoodFormTest, AProductsAmountsPastWhatAFoodHoldsAreRefusedUntilCorrected)
{
    // No serving quantity means no scaling, so 1e300 and 5e7 reach the fields as sent. Sugar and
    // saturated fat are missing too, but they are optional and do not hold up the save.
    const BarcodeProduct p = product(
        QStringLiteral("Odd Bar"), std::nullopt,
        {{"Calories", 1e300}, {"Protein", 10}, {"Fat", 20}, {"Carbohydrates", 50}, {"Fibre", 5}, {"Sodium", 5e7}});
    open(nullptr, p, QStringLiteral("4006381333931"));
    pressSave();
    ASSERT_FALSE(closed());
    EXPECT_EQ(number("kcal")->errorText(), "Must be 10000 or less");
    EXPECT_EQ(number("sodium")->errorText(), "Must be 100000 or less");
    // 20 is within its limit, so only the fields that need correcting carry a message.
    EXPECT_EQ(number("fat")->errorText(), "");
    EXPECT_TRUE(state->customFoods.isEmpty());

    // Correcting the two marked fields is enough; the other values from the product are kept and
    // saved.
    type("kcal", QStringLiteral("450"));
    type("sodium", QStringLiteral("400"));
    pressSave();
    const Shared<Food> food = saved();
    ASSERT_TRUE(food);
    EXPECT_EQ(food->basis.kcal(), 450);
    EXPECT_EQ(food->basis.sodium(), 400);
}
