// Texts from the user or from outside (food names and units, a recipe's ingredients, steps
// and note, tags) are shown as written wherever they appear: labels, list rows, chips,
// painted rows, tooltips, toasts and dialogs. Each view takes a table of texts that Qt would
// otherwise read as markup or as the mark of a shortcut key, and the test reads what the
// view shows.
#include "domain/models/recipe.h"
#include "meals_fixture.h"
#include "support/shown_text.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/removable_chips.h"
#include "ui/common/control/tag_editor.h"
#include "ui/foods/food_row_lines.h"
#include "ui/home/meals_card.h"
#include "ui/meals/entry_form.h"
#include "ui/meals/entry_sheet.h"
#include "ui/meals/meals_screen.h"
#include "ui/recipes/recipe_detail_screen.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

// Sends each of these texts through the app's views as if it were data, then compares what is
// shown with the raw string. Most tests log an entry, fill a recipe or build one control, let the
// window settle and read the labels through a shared check; the painted food rows have no widget
// and are read from their laid-out lines. Between them the entries hold tags, an image, a link,
// ready-made entities and a lone ampersand, since a view may cope with one kind and still alter
// another.
const QString kHostileTexts[] = {
    QStringLiteral(R"(<b>cup</b><img src="file:///etc/hostname">)"),
    QStringLiteral("<i>x</i>"),
    QStringLiteral("&amp; &lt;b&gt; tea"),
    QStringLiteral(R"(<a href="http://example.invalid/">link</a>)"),
    QStringLiteral("Fish & Chips"),
};

class PlainTextTest : public MealsTest, public ::testing::WithParamInterface<QString> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so it can be read in a
    // member initializer.
    const QString hostile = GetParam();
    // Numbers the saved pictures, as the texts themselves hold slashes and quotes that don't suit
    // a file name.
    qsizetype caseIndex() const
    {
        return std::find(std::begin(kHostileTexts), std::end(kHostileTexts), hostile) - std::begin(kHostileTexts);
    }

    // Every label shown under `root` shows its own text as written, and one of them shows
    // `expected` (the data reached the screen).
    static void expectLabelsAsWritten(const QWidget* root, const QString& expected)
    {
        bool found = false;
        for (const QLabel* label : root->findChildren<QLabel*>()) {
            // isVisible() is true only when the ancestors are shown too, so `root` must be on
            // screen before the check; otherwise every label is skipped and the search below
            // fails.
            if (!label->isVisible())
                continue;
            // text() returns the string as it was set, so a difference means that markup or a
            // shortcut mark was interpreted on the way to the screen.
            EXPECT_EQ(shownText(*label), label->text()) << label->objectName().toStdString();
            // Looks for a part, not the whole, because a label may put other words around the
            // data, as "2 " before an ingredient.
            found = found || shownText(*label).contains(expected);
        }
        // Without this a view that shows no labels at all would pass.
        EXPECT_TRUE(found) << "no label shows " << expected.toStdString();
    }

    // Returns the first visible dialog under the window, or null when none is open, so callers
    // assert on it before use.
    QDialog* shownDialog() const
    {
        for (QDialog* dialog : window->findChildren<QDialog*>())
            if (dialog->isVisible())
                return dialog;
        return nullptr;
    }
};

TEST_P(PlainTextTest, NumberFieldShowsItsUnitAndTellsACutOneInItsToolTip)
{
    // The wide field has room for the whole unit and needs no tooltip; in the narrow one even the
    // shortest text, eight characters long, must be cut.
    for (const int width : {700, 120}) {
        ScreenPage page(width);
        auto* field = page.add(new NumField(QStringLiteral("Quantity")));
        field->setText(QStringLiteral("1"));
        field->setSuffix(hostile);
        page.settle();
        QApplication::processEvents();
        auto* suffix = field->findChild<QLabel*>(QStringLiteral("numFieldSuffix"));
        ASSERT_TRUE(suffix);
        // Holds at both widths: a shortened unit must be shown literally too, though the cut may
        // fall inside a tag or an entity.
        EXPECT_EQ(shownText(*suffix), suffix->text()) << width;
        if (width > 200) {
            EXPECT_EQ(shownText(*suffix), hostile);
            EXPECT_EQ(shownToolTip(*field->lineEdit()), QString());
        } else {
            EXPECT_NE(suffix->text(), hostile) << "cut at " << width;
            // The tooltip sits on the line edit, not on the suffix label, and carries the full
            // unit.
            EXPECT_EQ(shownToolTip(*field->lineEdit()), hostile);
        }
    }
}

TEST_P(PlainTextTest, EntrySheetShowsTheFoodsNameAndUnitAsWritten)
{
    const Shared<DiaryEntry> entry = logged(hostile);
    entry->unit = hostile; // a food's measure, or a product's serving size from the barcode database
    showEntrySheet(navigator, entry, [] {});
    settle();
    auto* form = topContent<EntryForm>();
    ASSERT_TRUE(form);
    // Checked apart from the labels, because the name and the unit are the same text here and the
    // label search would be content with either.
    EXPECT_EQ(form->quantityField()->suffix(), hostile);
    expectLabelsAsWritten(window.get(), hostile);
    saveScreen(window.get(), QStringLiteral("plain_text_entry_sheet_%1").arg(caseIndex()));
}

TEST_P(PlainTextTest, MealRowsAndTheCopyDialogShowTheNamesAsWritten)
{
    // Yesterday's lunch is what the lunch card's copy button will offer; the dinner gives the page
    // a row to check first.
    logged(hostile, MealType::lunch, 100, 2, yesterday);
    logged(hostile, MealType::dinner);
    navigator->setRoot(new MealsScreen);
    settle();
    expectLabelsAsWritten(window.get(), hostile); // the dinner row

    auto* card = window->findChild<QWidget*>(QStringLiteral("mealCard_lunch"));
    // The button is looked up inside the lunch card because its object name doesn't say which meal
    // it serves.
    ASSERT_TRUE(card);
    auto* lunch = card->findChild<QPushButton*>(QStringLiteral("mealCopyPrevious"));
    ASSERT_TRUE(lunch);
    QTest::mouseClick(lunch, Qt::LeftButton);
    settle();
    QDialog* dialog = shownDialog();
    ASSERT_TRUE(dialog);
    // The bullet ties the match to a line of the dialog's list.
    expectLabelsAsWritten(dialog, QStringLiteral("• ") + hostile);
    dialog->reject();
    settle();

    // Home's card joins the names of the day in one line.
    MealsCard home(today);
    // This card is a window of its own, outside the fixture's, so it must be sized and shown
    // before its labels count as visible.
    home.resize(900, 600);
    home.show();
    settle();
    expectLabelsAsWritten(&home, hostile);
}

TEST_P(PlainTextTest, RecipePageAndItsToastShowIngredientsStepsAndTheNoteAsWritten)
{
    auto recipe = std::make_shared<Recipe>();
    recipe->id = QStringLiteral("r:own");
    recipe->name = hostile;
    recipe->servings = 2;
    recipe->custom = true;
    recipe->ingredients = {{false, QStringLiteral("2 ") + hostile}};
    recipe->steps = {hostile};
    // The note is kept in the state under the recipe's id, not in the recipe, and is stored before
    // the page is built.
    state->setRecipeNote(recipe->id, hostile);
    navigator->push<DiaryResult>(new RecipeDetailScreen(recipe), [](std::optional<DiaryResult>) {});
    settle();
    // The bare text can match the name, the step or the note; with "2 " in front it can come only
    // from the ingredient.
    for (const QString& shown : {hostile, QStringLiteral("2 ") + hostile})
        expectLabelsAsWritten(window.get(), shown);

    auto* add = window->findChild<QAbstractButton*>(QStringLiteral("recipeIngredientAdd1"));
    ASSERT_TRUE(add);
    QTest::mouseClick(add, Qt::LeftButton);
    settle();
    QFrame* bar = ToastHost::of(window.get())->currentBar();
    ASSERT_TRUE(bar);
    // Only the fixed end of the message is searched for; whatever stands before it is covered by
    // comparing each label with its own text.
    expectLabelsAsWritten(bar, QStringLiteral(" added to your shopping list."));
}

TEST_P(PlainTextTest, TagChipsShowTheTagAndItsRemoveButtonTellsIt)
{
    ScreenPage page(900);
    auto* editor = page.add(new TagEditor(QStringLiteral("Foods to avoid"), {hostile}));
    page.settle();
    QApplication::processEvents();
    expectLabelsAsWritten(editor, hostile);
    auto* remove = editor->findChild<QAbstractButton*>(QStringLiteral("chipRemove"));
    ASSERT_TRUE(remove);
    EXPECT_EQ(shownToolTip(*remove), QStringLiteral("Remove ") + hostile);
    // An accessible name is plain text, whereas Qt reads a tooltip that looks like markup as rich
    // text. Any escaping done for the tooltip must therefore not leak into the name.
    EXPECT_EQ(remove->accessibleName(), QStringLiteral("Remove ") + hostile);
}

TEST_P(PlainTextTest, ChoiceChipsShowTheirLabelsAsWritten)
{
    ScreenPage page(900);
    // The label function returns each option unchanged, so the chip itself has to keep the text
    // literal.
    auto* chips = page.add(makeChipChoice<QString>(
        {hostile, QStringLiteral("Other")}, hostile, [](const QString& s) { return s; }, [](const QString&) {}));
    page.settle();
    ASSERT_TRUE(chips->chip(0));
    EXPECT_EQ(shownText(*chips->chip(0)), hostile);
}

TEST_P(PlainTextTest, PaintedFoodRowsDrawTheirTextsAsWritten)
{
    const FoodRowLayout layout{.width = 900, .title = QFont(), .subtitle = QFont()};
    const FoodRowLines lines = layOutFoodRow(hostile, QStringLiteral("1 ") + hostile, layout);
    for (const auto& [drawn, expected] :
         {std::pair{lines.title, hostile}, std::pair{lines.subtitle, QStringLiteral("1 ") + hostile}}) {
        QString text;
        for (const QStaticText& line : drawn) {
            // QStaticText guesses the format by default, so a title with tags would be drawn as
            // rich text unless plain text is set.
            EXPECT_EQ(line.textFormat(), Qt::PlainText);
            text += line.text();
        }
        // The text may be split over several lines; joined again they must give the original with
        // nothing lost or added.
        EXPECT_EQ(text, expected);
    }
}

// No name function is given, so the cases are named by their position in the table, the same
// number that caseIndex() puts in the picture names.
INSTANTIATE_TEST_SUITE_P(HostileTexts, PlainTextTest, ::testing::ValuesIn(kHostileTexts));

} // namespace
