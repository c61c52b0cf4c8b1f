// Fields that open holding a value: the quantity sheet, the entry sheet and the steps prompt
// open on their value selected, the weight sheet's weight selects its value when clicked, so
// that what is typed first replaces it.
#include "ui/common/control/weight_field.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/foods/food_quantity_form.h"
#include "ui/foods/food_quantity_sheet.h"
#include "ui/meals/entry_form.h"
#include "ui/meals/entry_sheet.h"
#include "ui/trackers/steps_prompt.h"
#include "ui/trackers/weight_form.h"

#include "meals_fixture.h"

#include <QDialog>

#include <functional>

namespace {

// Opens three sheets and a prompt that start with a value and types into whatever holds the focus,
// to show that the first key replaces the value and is not added to it. The first test loops over
// a table of openers and closers, one host at a time, because sheetField looks only at the topmost
// sheet. The second follows one sheet further, to the diary entry it stores.
class PrefilledFieldsTest : public MealsTest {
protected:
    // The field of the sheet on top, found by its object name.
    QLineEdit* sheetField(const char* name) const
    {
        BottomSheet* sheet = BottomSheet::topOf(window.get());
        QWidget* field = sheet ? sheet->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
        // A weight field is a composite: the line that takes the keys sits inside its number
        // field, so it is reached through numField() and not by lineEditOf.
        if (auto* weight = qobject_cast<WeightField*>(field))
            return weight->numField()->lineEdit();
        return lineEditOf(field);
    }
    QDialog* prompt() const { return window->findChild<QDialog*>(QStringLiteral("promptDialog")); }
};

TEST_F(PrefilledFieldsTest, TheFirstKeyTypedReplacesTheValueTheFieldOpensWith)
{
    const Shared<Food> bar = ownFood(QStringLiteral("c:bar"), QStringLiteral("Protein bar")); // "1 bar"
    const Shared<DiaryEntry> logged = MealsTest::logged(QStringLiteral("Rice"), MealType::lunch, 1);
    state->profile.currentWeightKg = 72.5;
    state->setSteps(today, 5000);

    const struct {
        const char* where;
        std::function<QLineEdit*()> open; // gives the field that should have the focus
        const char* before;
        std::function<void()> close;
    } hosts[] = {
        {"quantity sheet",
         [&] {
             showFoodQuantitySheet(navigator, *bar, today, MealType::lunch);
             settle();
             return sheetField("quantityField");
         },
         "1", [&] { BottomSheet::topOf(window.get())->dismiss(); }},
        {"entry sheet",
         [&] {
             showEntrySheet(navigator, logged);
             settle();
             return sheetField("entryQuantity");
         },
         "1", [&] { BottomSheet::topOf(window.get())->dismiss(); }},
        {"weight sheet",
         [&] {
             showWeightForm(navigator);
             settle();
             return sheetField("weightKg");
         },
         "72.5", [&] { BottomSheet::topOf(window.get())->dismiss(); }},
        {"steps prompt",
         [&] {
             editSteps(navigator, today);
             settle();
             QDialog* dialog = prompt();
             // The dialog's window becomes active after it has put the focus on its field.
             QApplication::setActiveWindow(dialog);
             settle();
             return dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("promptField")) : nullptr;
         },
         "5000", [&] { prompt()->reject(); }},
    };
    for (const auto& host : hosts) {
        QLineEdit* field = host.open();
        // The checks below dereference the field, so a host that did not open ends the test here,
        // with its name.
        ASSERT_TRUE(field) << host.where;
        EXPECT_EQ(field->text(), QString::fromLatin1(host.before)) << host.where;
        EXPECT_EQ(QApplication::focusWidget(), field) << host.where;
        // Keys go to the focused widget, as from a keyboard. With "72.5" selected the result is
        // "2"; with the caret merely at its end it would be "72.52".
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        EXPECT_EQ(field->text(), QStringLiteral("2")) << host.where;
        host.close();
        // The steps prompt takes the activation to its own window; handing it back after each host
        // means the table does not depend on its order.
        QApplication::setActiveWindow(window.get());
        settle();
    }
}

TEST_F(PrefilledFieldsTest, TypingTwoOverOneBarLogsTwoBars)
{
    const Shared<Food> bar = ownFood(QStringLiteral("c:bar"), QStringLiteral("Protein bar"));
    showFoodQuantitySheet(navigator, *bar, today, MealType::snack);
    settle();
    // The sheet opens on "1". Replaced, it reads "2"; typed beside the old digit, it would log 12
    // or 21 bars.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    const SharedList<DiaryEntry> snacks = state->entriesForMeal(today, MealType::snack);
    ASSERT_EQ(snacks.size(), 1);
    EXPECT_EQ(snacks.front()->quantity, 2);
    EXPECT_EQ(snacks.front()->unit, QStringLiteral("1 bar"));
    // The calories are those of the whole entry: 420 for two bars, so 210 for each.
    EXPECT_EQ(snacks.front()->nutrients().kcal(), 420);
}

} // namespace
