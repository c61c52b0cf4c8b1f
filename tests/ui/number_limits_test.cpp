// Every form that takes a typed number, at the edge of what that number measures: a value
// just past the limit is refused with the field's message (when the form has a field that
// shows one) and nothing is stored from it, while one just inside it is stored.
#include "check_in_fixture.h"
#include "retype.h"

#include "data/app_state/state_documents.h"
#include "ui/common/control/parse_number.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/exercise/exercise_form.h"
#include "ui/foods/custom_food_form.h"
#include "ui/foods/food_quantity_form.h"
#include "ui/foods/food_quantity_sheet.h"
#include "ui/meals/entry_form.h"
#include "ui/meals/entry_sheet.h"
#include "ui/recipes/add_recipe_sheet.h"
#include "ui/settings/settings_screen.h"
#include "ui/trackers/steps_prompt.h"
#include "ui/trackers/water_screen.h"
#include "ui/trackers/weight_form.h"

#include <functional>
#include <vector>

namespace {

// Over the check-in's setting (a metric profile of 80 kg), where the check-in suggests no
// change and so finishes with one button.
class NumberLimitsTest : public CheckInTest {
protected:
    void SetUp() override
    {
        CheckInTest::SetUp();
        targetsAsSuggested();
    }

    // A window for the sheets and prompts that open over a view of their own.
    void openWindow() { nav = std::make_unique<NavigatorWindow>(QSize(600, 900)); }
    template <class T>
    T* sheetContent() const
    {
        // Null when no sheet is up and also when the sheet holds another type of content. The
        // cases use the result at once, so they settle the window before asking.
        BottomSheet* sheet = BottomSheet::topOf(window());
        return sheet ? qobject_cast<T*>(sheet->content()) : nullptr;
    }
    QLineEdit* promptField() const
    {
        // Null when there is no dialog, which the test's check on the opened field then reports.
        auto* dialog = find<QDialog>(QStringLiteral("promptDialog"));
        return dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("promptField")) : nullptr;
    }
    QLineEdit* customFoodField(const char* key)
    {
        // Fills the form with acceptable values first, so that the number under test is the only
        // thing that can hold back the save.
        auto* form = push(new CustomFoodForm(nullptr, std::nullopt, std::nullopt));
        // A field is either a NumField wrapped around its line edit or a bare line edit, as for
        // text. Both come out as the line edit, and anything else as null.
        const auto editOf = [form](const char* name) {
            QWidget* field = form->field(QString::fromLatin1(name));
            auto* number = qobject_cast<NumField*>(field);
            return number ? number->lineEdit() : qobject_cast<QLineEdit*>(field);
        };
        retype(editOf("name"), QStringLiteral("Seed crackers"));
        // When the key is one of these five, the caller's retype replaces the 1. Other keys, such
        // as sodium or grams, are left as the form opened them.
        for (const char* required : {"kcal", "protein", "fat", "carbs", "fibre"})
            retype(editOf(required), QStringLiteral("1"));
        return editOf(key);
    }
    Shared<DiaryEntry> logged()
    {
        // The entry goes into the state before the sheet opens, so the sheet edits something
        // already stored. Its quantity of 100 differs from the numbers the cases search for, so
        // the extra entries from repeated openings do not disturb the counts.
        auto e = std::make_shared<DiaryEntry>();
        e->id = newId();
        e->date = today;
        e->name = QStringLiteral("Rice");
        e->quantity = 100;
        e->unit = QStringLiteral("g");
        e->unitNutrients = Nutrients({.kcal = 1.3, .carbs = 0.28});
        state->addEntry(e);
        return e;
    }

    // Every number the stored documents hold, as often as they hold it.
    qsizetype timesStored(double number) const
    {
        qsizetype times = 0;
        // A stack of values still to visit, starting with one root per document, takes the place
        // of recursion.
        std::vector<Json> pending;
        for (const QString& name : StateDocuments::names)
            pending.push_back(state->documentJson(name));
        while (!pending.empty()) {
            // Taken out before the pop, because the pop destroys the element and the insert below
            // may move the whole vector.
            const Json value = std::move(pending.back());
            pending.pop_back();
            // Compared exactly, and only where the JSON type is a number: digits inside a string
            // do not count. Objects and arrays add their values to the stack, object keys are not
            // looked at. Searching for 5 in {"a": [5, 5], "b": {"c": 5}} gives 3.
            if (value.is_number())
                times += value.get<double>() == number;
            else if (value.is_structured())
                pending.insert(pending.end(), value.begin(), value.end());
        }
        return times;
    }
};

// One row of the table. The test calls open, types a text, calls save, and may call open a second
// time in the same case, so open has to work from any state the first save leaves. The name also
// becomes part of the picture's file name.
struct LimitCase {
    const char* name;
    std::function<QLineEdit*()> open; // opens the form, gives the field's edit
    std::function<void()> save;
    const char* pastLimit;
    const char* message;     // the field's message for it; null for a prompt, which has none
    const char* withinLimit; // just inside the limit: stored
};

} // namespace

TEST_F(NumberLimitsTest, EachFieldRefusesANumberPastWhatItMeasuresAndStoresOneWithin)
{
    // These helpers return closures that run later, long after the helper has returned. They
    // therefore capture their arguments by value, and the names they keep as pointers are string
    // literals, which live as long as the program.
    const auto pressing = [this](const char* button) { return [this, button] { click(QString::fromLatin1(button)); }; };
    // The field is asked for only after the walk has reached the step that shows it.
    const auto checkInField = [this](const char* name, int step) {
        return [this, name, step] {
            open();
            walkTo(step);
            return edit(QString::fromLatin1(name));
        };
    };
    // Walks on from the field's step to the review before pressing the finish button, so a
    // check-in case goes through the remaining steps with the typed number in place.
    const auto finishingCheckIn = [this] {
        walkTo(CheckInFlow::reviewStep);
        click(QStringLiteral("checkInFinish"));
    };
    const auto customFood = [this](const char* key) { return [this, key] { return customFoodField(key); }; };
    const auto weightSheetField = [this](const char* name) {
        return [this, name] {
            openWindow();
            showWeightForm(window());
            settle();
            return edit(QString::fromLatin1(name));
        };
    };
    // Takes only the way to bring the prompt up; finding its field is the same for each prompt.
    // The window is settled in between so that the dialog is there to be found.
    const auto prompt = [this](std::function<void()> opening) {
        return [this, opening] {
            opening();
            settle();
            return promptField();
        };
    };

    // Building the table opens nothing: the windows and forms appear when the loop calls open.
    const LimitCase cases[] = {
        {"entry sheet quantity",
         [this] {
             // Replaces the window of an earlier opening, if there is one, along with any sheet
             // still on it.
             openWindow();
             showEntrySheet(nav->navigator, logged());
             settle();
             return sheetContent<EntryForm>()->quantityField()->lineEdit();
         },
         pressing("entrySave"), "10000.5", "Must be 10000 or less", "9999.5"},
        {"food quantity sheet",
         [this] {
             openWindow();
             Food oats;
             oats.id = QStringLiteral("c:oats");
             oats.name = QStringLiteral("Oats");
             oats.basis = Nutrients({.kcal = 380, .protein = 13, .fat = 7, .carbs = 60, .fibre = 10});
             // The sheet hands its result to the callback. Without the addEntry there, the number
             // within the limit would never reach the documents and the count below would not
             // rise.
             showFoodQuantitySheet(nav->navigator, oats, today, MealType::lunch, false, [this](DiaryResult e) {
                 if (e) // logged by the opener, as the food search does
                     state->addEntry(e);
             });
             settle();
             return sheetContent<FoodQuantityForm>()->quantityField()->lineEdit();
         },
         pressing("quantityConfirm"), "10000.5", "Must be 10000 or less", "9999.5"},
        {"custom food energy", customFood("kcal"), pressing("customFoodSave"), "10000.5", "Must be 10000 or less",
         "9999.5"},
        {"custom food fat", customFood("fat"), pressing("customFoodSave"), "10000.5", "Must be 10000 or less",
         "9999.5"},
        {"custom food sodium", customFood("sodium"), pressing("customFoodSave"), "100000.5", "Must be 100000 or less",
         "99999.5"},
        {"custom food weight", customFood("grams"), pressing("customFoodSave"), "10000.5", "Must be 10000 or less",
         "9999.5"},
        {"exercise distance",
         [this] {
             push(new ExerciseForm(today));
             return edit(QStringLiteral("exerciseDistance"));
         },
         pressing("exerciseSave"), "1000.5", "Must be 1000 or less", "999.5"},
        {"weight sheet body fat", weightSheetField("weightBodyFat"), pressing("weightSave"), "100.5",
         "Must be 70 or less", "99.5"},
        {"weight sheet waist", weightSheetField("weightWaist"), pressing("weightSave"), "500.5", "Must be 250 or less",
         "499.5"},
        {"check-in body fat", checkInField("checkInBodyFat", 0), finishingCheckIn, "100.5", "Must be 70 or less",
         "99.5"},
        {"check-in waist", checkInField("checkInWaist", 0), finishingCheckIn, "500.5", "Must be 250 or less", "499.5"},
        {"check-in exercise days", checkInField("checkInExerciseDays", 1), finishingCheckIn, "7.5", "Must be 7 or less",
         "6.5"},
        {"check-in steps", checkInField("checkInSteps", 1), finishingCheckIn, "200001", "Must be 100000 or less",
         "199999"},
        {"add-recipe servings",
         [this] {
             openWindow();
             Recipe stew;
             stew.id = QStringLiteral("stew");
             stew.nutrients = Nutrients({.kcal = 500, .protein = 30, .fat = 20, .carbs = 46, .fibre = 6});
             showAddRecipeSheet(window(), stew, std::nullopt, 1.0, false, [](DiaryResult) {});
             settle();
             return edit(QStringLiteral("addRecipeServings"));
         },
         pressing("addRecipeConfirm"), "10000.5", "Must be 20 or less", "9999.5"},
        {"custom water amount", prompt([this] {
             push(new WaterScreen);
             click(QStringLiteral("waterCustom"));
         }),
         pressing("promptSave"), "20000.5", nullptr, "19999.5"},
        {"daily water goal", prompt([this] { click(push(new SettingsScreen)->row(QStringLiteral("Water Goal"))); }),
         pressing("promptSave"), "20000.5", nullptr, "19999.5"},
        {"steps of a day", prompt([this] {
             openWindow();
             editSteps(window(), today);
         }),
         pressing("promptSave"), "200001", nullptr, "199999"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both texts are turned into numbers once, for the searches through the stored documents.
        const double past = parseNumber(QString::fromLatin1(c.pastLimit)).value();
        const double within = parseNumber(QString::fromLatin1(c.withinLimit)).value();
        // The state lasts through all the cases, and several share a number such as 9999.5, so a
        // save is recognised by the count going up and not by the number being present.
        const qsizetype withinBefore = timesStored(within); // an earlier case's

        // Saving can close the form and delete the edit. The QPointer then turns null, where a
        // plain pointer would dangle.
        QPointer<QLineEdit> edit = c.open();
        ASSERT_TRUE(edit);
        retype(edit, QString::fromLatin1(c.pastLimit));
        settle();
        if (c.message) {
            // The message belongs to the NumField, which is the direct parent of its line edit.
            auto* field = qobject_cast<NumField*>(edit->parentWidget());
            ASSERT_TRUE(field);
            EXPECT_EQ(field->errorText(), QString::fromLatin1(c.message));
            saveScreen(window(), QStringLiteral("number_limit_") + QString::fromLatin1(c.name).replace(' ', '_'));
        }
        c.save();
        settle();
        // Holds whether the save was held back or went through without this number. As the state
        // is shared, it also covers what earlier cases stored.
        EXPECT_EQ(timesStored(past), 0);

        // Hidden counts as closed too: a field on a check-in step is no longer visible once the
        // flow has moved to another step. A form that stayed open is simply typed into again.
        if (!edit || !edit->isVisible()) // the form closed, storing the rest
            edit = c.open();
        ASSERT_TRUE(edit);
        retype(edit, QString::fromLatin1(c.withinLimit));
        settle();
        c.save();
        settle();
        EXPECT_GT(timesStored(within), withinBefore);
        // Destroys the window with its sheets and prompts, so that the next case does not find
        // this one's widgets by name.
        nav.reset();
        settle();
    }
}
