// The entry sheet over a real state: editing, moving, duplicating and deleting one logged
// portion, with the undo of a deletion.
#include "ui/meals/entry_sheet.h"

#include "support/heard_notices.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/nutrition/nutrition_table.h"
#include "ui/common/text_icon/elided_label.h"
#include "ui/meals/entry_form.h"
#include "ui/meals_fixture.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>

#include <algorithm>

namespace {

// Drives the sheet for one logged entry and checks what reaches the diary. A test logs entries,
// opens one with open(), changes the form by typing, choosing a meal chip or picking a day, and
// ends with an action button, a key or a click beside the sheet. Edits stay in the form until
// Save; Duplicate and Delete work on the stored entry. The closed counter, the toast and the
// state's lists show the outcome. The tests that go through widths and text scales set the theme
// before opening the sheet.
class EntrySheetTest : public MealsTest {
protected:
    // Counts calls of the callback given to the sheet. It runs on a save, a duplicate, a deletion
    // and a dismissal alike.
    int closed = 0;

    EntryForm* open(const Shared<DiaryEntry>& entry)
    {
        showEntrySheet(navigator, entry, [this] { ++closed; });
        settle();
        return topContent<EntryForm>();
    }
    static QLineEdit* quantityEdit(EntryForm* f) { return lineEditOf(f->quantityField()); }
    // Finds the button by object name among the form's actions. The failed assertion leaves this
    // helper alone, not the test that called it, and it needs a function that returns void.
    static void press(EntryForm* f, const char* name)
    {
        auto* button = f->actions()->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    static void chooseMeal(EntryForm* f, int index)
    {
        QTest::mouseClick(f->findChild<ChipChoice*>(QStringLiteral("entryMeals"))->chip(index), Qt::LeftButton);
    }
    // The energy row of the sheet's table.
    static QString tableKcal(EntryForm* f)
    {
        // The labels are in child order and the second is taken as the energy value. A table with
        // fewer labels gives an empty string, so the comparison fails without reading past the
        // end.
        auto* table = f->findChild<NutritionTable*>(QStringLiteral("entryNutrition"));
        const QList<QLabel*> labels = table->findChildren<QLabel*>();
        return labels.size() > 1 ? labels[1]->text() : QString();
    }
    static QString kcalRow(double kcal)
    {
        // The expected text is made by nutritionRows(), so the tests compare amounts without
        // repeating how a number is rounded or written.
        return nutritionRows(Nutrients({.kcal = kcal}), SugarAlcoholPolicy::none).front().value;
    }
    // Picks `day` in the date picker the day row opens.
    void pickDayFromRow(EntryForm* f, const QString& day)
    {
        QTest::mouseClick(f->findChild<ListRow*>(QStringLiteral("entryDay")), Qt::LeftButton);
        settle();
        // The dialog is searched for under the window, as it is not part of the form.
        auto* dialog = window->findChild<QDialog*>(QStringLiteral("dayPickerDialog"));
        ASSERT_TRUE(dialog);
        // Setting the date in the calendar is not enough; the form takes it over when OK is
        // clicked.
        dialog->findChild<QCalendarWidget*>()->setSelectedDate(QDate::fromString(day, Qt::ISODate));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("dayPickerOk")), Qt::LeftButton);
        settle();
    }
};

TEST_F(EntrySheetTest, QuantityFollowsTheTextAndSavesInPlace)
{
    const Shared<DiaryEntry> entry = logged(QStringLiteral("Rice"), MealType::lunch, 100, 2);
    const QString id = entry->id;
    EntryForm* f = open(entry);
    ASSERT_TRUE(f);
    EXPECT_EQ(quantityEdit(f)->text(), QStringLiteral("100"));
    EXPECT_TRUE(quantityEdit(f)->hasFocus());
    // 100 units at 2 kcal each give 200.
    EXPECT_EQ(tableKcal(f), kcalRow(200));

    // At 2 kcal per unit, "1,5" is read with a decimal comma and gives 3, and "0.005" gives 0.01.
    // Zero, empty and unreadable text count as 0 kcal and disable the button, while a very small
    // positive amount keeps it enabled.
    const struct {
        const char* typed;
        bool enabled;
        double kcal;
    } cases[] = {{"1,5", true, 3}, {"0", false, 0}, {"", false, 0}, {"abc", false, 0}, {"0.005", true, 0.01}};
    for (const auto& c : cases) {
        retype(quantityEdit(f), QString::fromLatin1(c.typed));
        EXPECT_EQ(f->saveButton()->isEnabled(), c.enabled) << c.typed;
        EXPECT_EQ(tableKcal(f), kcalRow(c.kcal)) << c.typed;
    }
    // Enter does nothing while the button is disabled.
    retype(quantityEdit(f), QStringLiteral("0"));
    QTest::keyClick(quantityEdit(f), Qt::Key_Return);
    settle();
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(entry->quantity, 100); // nothing written before saving

    // With a valid amount, Enter does the same as the Save button: it stores the value and closes
    // the sheet.
    retype(quantityEdit(f), QStringLiteral("1,5"));
    QTest::keyClick(quantityEdit(f), Qt::Key_Return);
    settle();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(BottomSheet::topOf(window.get()));
    const SharedList<DiaryEntry> lunch = state->entriesForMeal(today, MealType::lunch);
    ASSERT_EQ(lunch.size(), 1);
    // The same object is compared, not an equal one: saving changes the entry in place and keeps
    // its id, so no second entry appears.
    EXPECT_EQ(lunch.front(), entry);
    EXPECT_EQ(entry->id, id);
    EXPECT_EQ(entry->quantity, 1.5);
    EXPECT_EQ(toastShown(), QStringLiteral("Updated."));
}

TEST_F(EntrySheetTest, UneditedSaveStoresTheValueShown)
{
    // 0.333 is shown as 0.33. Saving without an edit stores what the field shows, so the quantity
    // changes to 0.33 and the diary agrees with what the user saw.
    const Shared<DiaryEntry> entry = logged(QStringLiteral("Rice"), MealType::lunch, 0.333);
    EntryForm* f = open(entry);
    ASSERT_TRUE(f);
    EXPECT_EQ(quantityEdit(f)->text(), QStringLiteral("0.33"));
    press(f, "entrySave");
    EXPECT_EQ(entry->quantity, 0.33);
}

TEST_F(EntrySheetTest, MovingToDinnerOfThePreviousDayRecomputesBothDays)
{
    logged(QStringLiteral("Soup"), MealType::lunch, 100, 1);
    const Shared<DiaryEntry> rice = logged(QStringLiteral("Rice"), MealType::lunch, 100, 2);
    logged(QStringLiteral("Fish"), MealType::dinner, 100, 3, yesterday);
    // Both days' totals are cached before the move.
    EXPECT_EQ(state->dayNutrients(today).kcal(), 300);
    // Today holds 100 x 1 + 100 x 2 = 300 kcal and yesterday 100 x 3 = 300. Reading both here
    // makes the later checks fail if a move leaves an old total in place.
    EXPECT_EQ(state->dayNutrients(yesterday).kcal(), 300);

    EntryForm* f = open(rice);
    ASSERT_TRUE(f);
    auto* dayRow = f->findChild<ListRow*>(QStringLiteral("entryDay"));
    EXPECT_EQ(dayRow->title(), QStringLiteral("Wed, Mar 5"));
    EXPECT_EQ(dayRow->subtitle(), QStringLiteral("Move to another day"));
    // The chip at index 2 is dinner, as the lists after the save show.
    chooseMeal(f, 2);
    pickDayFromRow(f, yesterday);
    EXPECT_EQ(dayRow->title(), QStringLiteral("Tue, Mar 4"));
    EXPECT_EQ(rice->date, today); // still nothing written
    press(f, "entrySave");

    EXPECT_EQ(namesIn(today, MealType::lunch), QStringList{QStringLiteral("Soup")});
    // It keeps its place in the diary: logged before the fish, it is listed before it.
    EXPECT_EQ(namesIn(yesterday, MealType::dinner), (QStringList{QStringLiteral("Rice"), QStringLiteral("Fish")}));
    // The rice takes its 200 kcal along: today drops from 300 to 100 and yesterday rises from 300
    // to 500.
    EXPECT_EQ(state->dayNutrients(today).kcal(), 100);
    EXPECT_EQ(state->dayNutrients(yesterday).kcal(), 500);
}

TEST_F(EntrySheetTest, DuplicateCopiesTheStoredEntryNotTheEdits)
{
    const Shared<DiaryEntry> entry = logged(QStringLiteral("Rice"), MealType::lunch, 100);
    EntryForm* f = open(entry);
    ASSERT_TRUE(f);
    // Quantity, meal and day are all edited, so that any of them leaking into the copy would be
    // seen.
    retype(quantityEdit(f), QStringLiteral("300"));
    chooseMeal(f, 2);
    pickDayFromRow(f, yesterday);
    press(f, "entryDuplicate");

    EXPECT_EQ(closed, 1);
    const SharedList<DiaryEntry> lunch = state->entriesForMeal(today, MealType::lunch);
    ASSERT_EQ(lunch.size(), 2);
    // The original stays first and the copy follows it with an id of its own.
    EXPECT_EQ(lunch[0], entry);
    EXPECT_NE(lunch[1]->id, entry->id);
    for (const Shared<DiaryEntry>& e : lunch)
        EXPECT_EQ(e->quantity, 100);
    // Neither the chosen day nor the chosen meal may have received anything.
    EXPECT_TRUE(state->entriesFor(yesterday).isEmpty());
    EXPECT_TRUE(state->entriesForMeal(today, MealType::dinner).isEmpty());
    EXPECT_EQ(toastShown(), QStringLiteral("Duplicated."));
}

TEST_F(EntrySheetTest, DeleteThenUndoBringsTheSameEntryBackLast)
{
    // The first of three entries is deleted, so its return at the end of the list can be told from
    // a return to its old place.
    const Shared<DiaryEntry> first = logged(QStringLiteral("Soup"));
    logged(QStringLiteral("Rice"));
    logged(QStringLiteral("Tea"));
    EntryForm* f = open(first);
    ASSERT_TRUE(f);
    retype(quantityEdit(f), QStringLiteral("5")); // an edit that the undo must not bring
    press(f, "entryDelete");

    EXPECT_EQ(closed, 1);
    EXPECT_EQ(namesIn(today, MealType::lunch), (QStringList{QStringLiteral("Rice"), QStringLiteral("Tea")}));
    EXPECT_EQ(toastShown(), QStringLiteral("Removed Soup."));
    // toastAction() is used right after this, so the test stops here if the toast offers no
    // action.
    ASSERT_TRUE(toastAction());
    EXPECT_EQ(toastAction()->text(), QStringLiteral("Undo"));
    QTest::mouseClick(toastAction(), Qt::LeftButton);
    settle();

    const SharedList<DiaryEntry> lunch = state->entriesForMeal(today, MealType::lunch);
    ASSERT_EQ(lunch.size(), 3);
    // Undo puts back the same object with its stored quantity of 100; the typed 5 was dropped with
    // the form.
    EXPECT_EQ(lunch.back(), first);
    EXPECT_EQ(first->quantity, 100);
    // The offer goes once it has been used, so the entry cannot be restored twice.
    EXPECT_FALSE(toastAction());
}

// Undo brings the entry back in the list, away from the focus: it is spoken.
TEST_F(EntrySheetTest, UndoIsSpoken)
{
    EntryForm* f = open(logged(QStringLiteral("Soup")));
    ASSERT_TRUE(f);
    press(f, "entryDelete");
    // The listener is created after the deletion, so the announcement of the removal is not among
    // the messages it hears.
    HeardNotifications heard;
    QTest::mouseClick(toastAction(), Qt::LeftButton);
    settle();
    EXPECT_EQ(heard.said(), QStringList{"Restored Soup."});
}

TEST_F(EntrySheetTest, OnlyTheLastOfTwoDeletionsCanBeUndone)
{
    const Shared<DiaryEntry> soup = logged(QStringLiteral("Soup"));
    const Shared<DiaryEntry> rice = logged(QStringLiteral("Rice"));
    press(open(soup), "entryDelete");
    press(open(rice), "entryDelete");

    EXPECT_EQ(toastShown(), QStringLiteral("Removed Rice."));
    // The second toast must replace the first. Two action buttons at once would leave an undo for
    // the soup as well.
    EXPECT_EQ(window->findChildren<QPushButton*>(QStringLiteral("toastAction")).size(), 1);
    QTest::mouseClick(toastAction(), Qt::LeftButton);
    settle();
    // The soup stays deleted, since its undo went with its toast.
    EXPECT_EQ(namesIn(today, MealType::lunch), QStringList{QStringLiteral("Rice")});
}

TEST_F(EntrySheetTest, DismissingSavesNothing)
{
    const Shared<DiaryEntry> entry = logged(QStringLiteral("Rice"));
    EntryForm* f = open(entry);
    ASSERT_TRUE(f);
    retype(quantityEdit(f), QStringLiteral("250"));
    chooseMeal(f, 0);
    // Escape closes the sheet and runs the callback, but the typed 250 and the chosen meal are
    // thrown away and no toast appears.
    QTest::keyClick(quantityEdit(f), Qt::Key_Escape);
    settle();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(entry->quantity, 100);
    EXPECT_EQ(entry->meal, MealType::lunch);
    EXPECT_TRUE(toastShown().isEmpty());

    // The same entry is opened a second time to try the other way out, so the counter goes on to
    // 2.
    f = open(entry);
    ASSERT_TRUE(f);
    QTest::mouseClick(BottomSheet::topOf(window.get()), Qt::LeftButton, {}, QPoint(5, 5)); // the scrim
    settle();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(state->entriesFor(today).size(), 1);
}

TEST_F(EntrySheetTest, GroupAndServingLinesOnlyWhereTheyApply)
{
    auto recipe = std::make_shared<Recipe>();
    recipe->id = QStringLiteral("r:stew");
    recipe->name = QStringLiteral("Lentil stew");
    recipe->servings = 4;
    recipe->nutrients = Nutrients({.kcal = 400, .protein = 20, .fat = 10, .carbs = 50});
    state->saveCustomRecipe(recipe);
    // Two servings are logged of a recipe that makes four, which is where "2 servings" and "1/4 of
    // the recipe" in the expected line come from.
    const Shared<DiaryEntry> stew = state->logRecipe(*recipe, MealType::dinner, today, 2);
    stew->group = QStringLiteral("Sunday dinner");
    const Shared<DiaryEntry> plain = logged(QStringLiteral("Rice"));
    auto grouped = logged(QStringLiteral("Bread"));
    // The group is set on an ordinary food, to show that the group line does not depend on the
    // entry being a recipe.
    grouped->group = QStringLiteral("Oat bowl");

    const struct {
        Shared<DiaryEntry> entry;
        const char* group;   // empty: no line
        const char* serving; // empty: no line
    } cases[] = {
        {stew, "Part of Sunday dinner", "2 servings \u00B7 1 serving = 1/4 of the recipe"},
        {plain, "", ""},
        {grouped, "Part of Oat bowl", ""},
    };
    for (const auto& c : cases) {
        EntryForm* f = open(c.entry);
        ASSERT_TRUE(f);
        auto* group = f->findChild<QLabel*>(QStringLiteral("entryGroup"));
        auto* serving = f->findChild<QLabel*>(QStringLiteral("entryServing"));
        // The label may cut its visible text to fit, so the full text is compared.
        EXPECT_EQ(group ? qobject_cast<ElidedLabel*>(group)->fullText() : QString(), QString::fromUtf8(c.group))
            << c.entry->name.toStdString();
        EXPECT_EQ(serving ? serving->text() : QString(), QString::fromUtf8(c.serving)) << c.entry->name.toStdString();
        EXPECT_EQ(f->quantityField()->findChild<QLabel*>(QStringLiteral("numFieldSuffix"))->text(), c.entry->unit);
        // Each sheet is closed before the next opens, so that open() finds the form of the entry
        // at hand.
        BottomSheet::topOf(window.get())->dismiss();
        settle();
    }
}

TEST_F(EntrySheetTest, PicturesOfAGroupedRecipeEntry)
{
    auto recipe = std::make_shared<Recipe>();
    recipe->id = QStringLiteral("r:stew");
    recipe->name = QStringLiteral("Red lentil and sweet potato stew with coconut milk");
    recipe->servings = 4;
    recipe->servingNote = QStringLiteral("about 1 1/2 cups");
    recipe->nutrients = Nutrients({.kcal = 412, .protein = 18.5, .fat = 14, .carbs = 55, .fibre = 12});
    state->saveCustomRecipe(recipe);
    const Shared<DiaryEntry> stew = state->logRecipe(*recipe, MealType::dinner, today, 1.5);
    stew->group = QStringLiteral("Sunday dinner with the neighbours and their two children");
    // The stew's long name and group test the layout. The last pair, 600 pixels at twice the text
    // size, leaves the least room.
    for (const auto& [width, scale] : {std::pair{1200, 1.0}, {600, 1.0}, {600, 2.0}}) {
        // The theme comes first, so that the sheet is built with the new text size.
        applyTheme(*qApp, buildTheme(false, scale));
        ASSERT_TRUE(open(stew));
        saveWindow(QStringLiteral("entry_sheet_%1_%2x").arg(width).arg(scale), width);
        BottomSheet::topOf(window.get())->dismiss();
        settle();
    }
}

// The longest unit label a catalog food offers when it is logged.
QString longestCatalogUnit()
{
    // This reads the real catalog and goes through the units of each food, so the test below
    // follows the catalog's data as it changes. Among labels of equal length the first one found
    // is kept.
    const Catalog catalog = Catalog::load();
    QString longest;
    for (const Catalog::FoodPtr& food : catalog.foods())
        for (const FoodUnit& unit : unitsFor(*food))
            if (unit.label.size() > longest.size())
                longest = unit.label;
    return longest;
}

// The number stays in sight beside the unit however long the unit, wide the window or large
// the text; a unit that does not fit is cut and the field's tooltip tells it whole.
TEST_F(EntrySheetTest, TheQuantityStaysInSightBesideTheCatalogsLongestUnit)
{
    const QString unit = longestCatalogUnit();
    // Guards the premise of the test: with a short unit nothing would need cutting and the checks
    // would prove little.
    ASSERT_GE(unit.size(), 40) << unit.toStdString();
    const Shared<DiaryEntry> entry = logged(QStringLiteral("Melon, honeydew, raw"), MealType::snack, 1.5);
    // The unit is replaced on the logged entry itself, before the form is opened and reads it.
    entry->unit = unit;
    // Counts the sizes at which the unit was cut, to make sure that branch was reached.
    int cut = 0;
    for (const auto& [width, scale] : {std::pair{1200, 1.0}, {600, 1.0}, {600, 2.0}, {1200, 2.0}}) {
        applyTheme(*qApp, buildTheme(false, scale));
        EntryForm* f = open(entry);
        ASSERT_TRUE(f);
        saveWindow(QStringLiteral("entry_sheet_long_unit_%1_%2x").arg(width).arg(scale), width);
        const QString at = QStringLiteral("%1 px at %2x").arg(width).arg(scale);
        QLineEdit* edit = quantityEdit(f);
        auto* suffix = f->quantityField()->findChild<QLabel*>(QStringLiteral("numFieldSuffix"));
        ASSERT_EQ(edit->text(), QStringLiteral("1.5"));

        // Both ends of the number lie in the box, before the unit begins.
        const auto cursorAt = [edit](int position) {
            // A line edit scrolls to keep its cursor in view, so the rectangle is read after the
            // move and gives the position on screen.
            edit->setCursorPosition(position);
            return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        };
        const QRect start = cursorAt(0);
        const QRect end = cursorAt(int(edit->text().size()));
        EXPECT_GE(start.left(), edit->contentsRect().left()) << at.toStdString();
        // In a box too narrow for the number, the text would scroll and the two cursor positions
        // would move closer together. For "1.5" they must lie further apart than the width of "1."
        // alone.
        EXPECT_GT(end.left() - start.left(), edit->fontMetrics().horizontalAdvance(QStringLiteral("1.")))
            << at.toStdString();
        EXPECT_LT(end.right(), suffix->geometry().left()) << at.toStdString();
        // At least 16 pixels must stay free between the unit and the right edge of the field.
        EXPECT_LE(suffix->geometry().right(), edit->width() - 16) << at.toStdString();
        // The label has to be as wide as the text it holds. Otherwise the unit would be clipped a
        // second time, beyond the cut marked by the ellipsis.
        EXPECT_GE(suffix->width(), suffix->fontMetrics().horizontalAdvance(suffix->text())) << at.toStdString();

        // A unit shown whole needs no tooltip. A shortened one must end in an ellipsis, and the
        // tooltip has to give the full unit.
        if (suffix->text() == unit) {
            EXPECT_TRUE(edit->toolTip().isEmpty()) << at.toStdString();
        } else {
            ++cut;
            EXPECT_TRUE(suffix->text().endsWith(QChar(0x2026))) << suffix->text().toStdString();
            // Without its last character, the ellipsis, the shown text must be the beginning of
            // the unit.
            EXPECT_TRUE(unit.startsWith(suffix->text().chopped(1))) << suffix->text().toStdString();
            EXPECT_EQ(edit->toolTip(), unit) << at.toStdString();
        }
        // At normal text size both widths have to show the unit in full, so a cut is accepted at
        // twice the size alone.
        if (scale == 1.0) {
            EXPECT_EQ(suffix->text(), unit) << "room enough at " << at.toStdString();
        }
        BottomSheet::topOf(window.get())->dismiss();
        settle();
    }
    // The checks on a shortened unit run just when a cut happens. Without this line the test would
    // pass even if they had been skipped at all four sizes.
    EXPECT_GT(cut, 0) << "twice the text cuts the unit";
    // The theme belongs to the application and would outlast this test, so it is set back to one
    // built without the enlarged text.
    applyTheme(*qApp, buildTheme(false));
}

} // namespace
