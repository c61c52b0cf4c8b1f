// The weight sheet: what it opens with, what Save stores and what it refuses.
#include "ui/trackers/weight_form.h"

#include "data/app_state/app_state.h"
#include "support/state_fixture.h"
#include "support/ui_fixture.h"
#include "support/weighing.h"
#include "ui/common/control/length_field.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/trackers/day_change_row.h"
#include "ui/trackers/weight_form_view.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <span>

namespace {

// Opens the weight sheet over a small window, works it by keys and clicks, and compares what
// reaches the state's weight list and the profile's current weight. Two separate checks run
// through the tests: the fields warn while typing, each by its own range, and Save decides by the
// record's rule alone, so a warned value can be stored and an unwarned one refused. A successful
// save closes the sheet, and a refusal leaves it open with a toast. Tests that open several sheets
// clear away the closed one first, because the helpers find the sheet by its type.
const QString weightToday = QStringLiteral("2025-03-05"); // the fixture's clock

// Gives each test its own state, window and toast host, and looks up the sheet's controls by
// object name. `closed` counts the runs of the sheet's closing callback.
class WeightFormTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        state = fixture.makeState();
        // A new record is filled in with this weight, so saving an untouched form stores 72.5.
        state->profile.currentWeightKg = 72.5;
        AppScope::install(state.get());
        window = std::make_unique<QWidget>();
        window->resize(480, 820);
        // The window owns the host. It has to exist before anything is saved, since toastShown()
        // uses what ToastHost::of() returns without a check.
        new ToastHost(window.get());
        window->show();
    }
    void TearDown() override
    {
        // The sheet and its form go with the window, before the state they work on is disposed of.
        window.reset();
        state->dispose();
        AppScope::install(nullptr);
        UiTest::TearDown();
    }

    // Without an entry the sheet starts a new record; with one it edits that record and keeps its
    // id.
    void open(std::shared_ptr<WeightEntry> entry = nullptr)
    {
        showWeightForm(window.get(), std::move(entry), [this] { ++closed; });
        // Takes the first sheet found under the window, so one that is closed but not yet deleted
        // could be returned in place of the new one.
        sheet = window->findChild<BottomSheet*>();
        ASSERT_TRUE(sheet);
        form = sheet->findChild<WeightForm*>(QStringLiteral("weightForm"));
        ASSERT_TRUE(form);
    }
    template <class T>
    T* child(const char* name) const
    {
        return sheet->findChild<T*>(QString::fromLatin1(name)); // Save sits in the sheet's actions
    }
    // The weight and waist controls wrap a number field that holds the text and the error; body
    // fat is a plain number field, so it needs no such step.
    NumField* weightField() const { return child<WeightField>("weightKg")->numField(); }
    NumField* waistField() const { return child<LengthField>("weightWaist")->numField(); }
    NumField* bodyFatField() const { return child<NumField>("weightBodyFat"); }
    QLineEdit* notesField() const { return child<QLineEdit>("weightNotes"); }
    DayChangeRow* dayRow() const { return child<DayChangeRow>("weightDay"); }

    static void retype(NumField* field, const QString& text) { retype(field->lineEdit(), text); }
    static void retype(QLineEdit* edit, const QString& text)
    {
        // Real key presses run the same path as a user's typing. The backspace also covers an
        // empty `text`, which sends no keys of its own and has to leave the field empty.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void pressSave() { QTest::mouseClick(child<QPushButton>("weightSave"), Qt::LeftButton); }
    QString toastShown() const { return ToastHost::of(window.get())->currentMessage(); }
    // The pointer turns null once the sheet is deleted, so a closed sheet reads as not open
    // whether it is only hidden or already gone.
    bool sheetOpen() const { return sheet && sheet->isVisible(); }

    // Picks `day` in the date picker that the day row opens, or cancels it.
    void pickDay(const std::optional<QString>& day)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // an earlier picker
        // The day row is opened by keyboard, which also shows that it takes Space like a button.
        QTest::keyClick(dayRow(), Qt::Key_Space);
        QPointer<QDialog> dialog = window->findChild<QDialog*>(QStringLiteral("dayPickerDialog"));
        ASSERT_TRUE(dialog);
        if (day) {
            // Selecting a date does not finish the pick; OK does.
            dialog->findChild<QCalendarWidget*>(QStringLiteral("dayPickerCalendar"))->setSelectedDate(Day::parse(*day));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("dayPickerOk")), Qt::LeftButton);
        } else {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("dayPickerCancel")), Qt::LeftButton);
        }
        QApplication::processEvents(); // the refresh after the pick
    }

    StateFixture fixture;
    std::unique_ptr<AppState> state;
    std::unique_ptr<QWidget> window;
    QPointer<BottomSheet> sheet;
    QPointer<WeightForm> form;
    int closed = 0;
};

TEST_F(WeightFormTest, ANewRecordOpensOnTodayWithTheCurrentWeightAndSavesItAgain)
{
    // An earlier record with the same weight shows that saving adds a second one with a new id,
    // even when nothing has changed but the day.
    state->saveWeight(weighing(QStringLiteral("w1"), QStringLiteral("2025-03-01"), 72.5));
    open();
    EXPECT_EQ(child<QLabel>("weightFormTitle")->text(), QStringLiteral("Log Weight"));
    EXPECT_EQ(dayRow()->dayText(), QStringLiteral("Today"));
    EXPECT_EQ(weightField()->text(), QStringLiteral("72.5"));
    EXPECT_TRUE(waistField()->text().isEmpty());
    EXPECT_TRUE(bodyFatField()->text().isEmpty());
    saveScreen(window.get(), QStringLiteral("weight_form_metric"));

    pressSave();
    ASSERT_EQ(state->weights.size(), 2);
    // The list is in day order, so the record for today comes last.
    const WeightEntry& added = *state->weights.last();
    EXPECT_EQ(added.date, weightToday);
    EXPECT_DOUBLE_EQ(added.kg, 72.5);
    EXPECT_NE(added.id, QStringLiteral("w1"));
    EXPECT_FALSE(added.id.isEmpty());
    // Fields left empty are stored as absent, not as 0 or an empty string.
    EXPECT_FALSE(added.waist || added.bodyFat || added.notes);
    EXPECT_EQ(toastShown(), QStringLiteral("Weight saved."));
    EXPECT_FALSE(sheetOpen());
    EXPECT_EQ(closed, 1);
}

// One typed weight with both verdicts on it: the field's message and whether Save accepts it. The
// two can disagree.
struct WeightCase {
    UnitSystem units;
    QString typed;
    std::optional<double> savedKg; // none: refused
    QString fieldMessage;          // what the field shows while typing
};

void PrintTo(const WeightCase& c, std::ostream* os)
{
    *os << (c.units == UnitSystem::metric ? "metric " : "imperial ") << '"' << c.typed.toStdString() << '"';
}

class WeightRangeTest : public WeightFormTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(WeightRangeTest, SaveAppliesThirtyToThreeHundredFiftyKgWhateverTheFieldSays)
{
    const WeightCase& c = GetParam();
    // Set straight in the profile, which is enough because the form is built afterwards and reads
    // the units then.
    state->profile.units = c.units;
    open();
    retype(weightField(), c.typed);
    // Read before Save is pressed, so this is the field's own warning.
    EXPECT_EQ(weightField()->errorText(), c.fieldMessage);
    pressSave();
    if (c.savedKg) {
        ASSERT_EQ(state->weights.size(), 1);
        // The weight may have gone through pounds and back, so a tiny rounding error is allowed.
        EXPECT_NEAR(state->weights[0]->kg, *c.savedKg, 1e-9);
        EXPECT_EQ(toastShown(), QStringLiteral("Weight saved."));
        EXPECT_FALSE(sheetOpen());
        EXPECT_EQ(closed, 1);
    } else {
        EXPECT_TRUE(state->weights.isEmpty());
        EXPECT_EQ(toastShown(), QStringLiteral("Please enter a valid weight."));
        EXPECT_TRUE(sheetOpen());
        EXPECT_EQ(closed, 0);
        EXPECT_EQ(weightField()->text(), c.typed); // everything typed stays
    }
}

// The metric rows test both ends of the range, 30 and 350 included, 29.9 and 350.1 not. In the
// imperial rows the field's limits are whole pounds and do not fall exactly on those kilograms,
// which is where warning and verdict part.
INSTANTIATE_TEST_SUITE_P(Weights, WeightRangeTest,
                         ::testing::Values(WeightCase{UnitSystem::metric, QStringLiteral("30"), 30.0, {}},
                                           WeightCase{UnitSystem::metric, QStringLiteral("350"), 350.0, {}},
                                           WeightCase{UnitSystem::metric, QStringLiteral("70,5"), 70.5, {}},
                                           WeightCase{UnitSystem::metric, QStringLiteral("29.9"), std::nullopt,
                                                      QStringLiteral("Must be at least 30")},
                                           WeightCase{UnitSystem::metric, QStringLiteral("350.1"), std::nullopt,
                                                      QStringLiteral("Must be 350 or less")},
                                           // 66 lb is 29.94 kg: inside the field's range, outside the record's.
                                           WeightCase{UnitSystem::imperial, QStringLiteral("66"), std::nullopt, {}},
                                           // 771 lb is 349.7 kg: over the field's maximum, yet a valid record.
                                           WeightCase{UnitSystem::imperial, QStringLiteral("771"),
                                                      771 / UnitConstants::lbPerKg,
                                                      QStringLiteral("Must be 770 or less")},
                                           // No number in the field: the weight it was filled with.
                                           WeightCase{UnitSystem::metric, QString(), 72.5, {}}));

TEST_F(WeightFormTest, WithoutAValidWeightToFallBackOnNothingIsStored)
{
    // The form falls back on the weight it was filled with when the field gives no number, and 0
    // lies below the 30 kg that Save demands, so there is nothing to fall back on.
    state->profile.currentWeightKg = 0; // a profile without a usable weight
    open();
    pressSave();
    EXPECT_TRUE(state->weights.isEmpty());
    EXPECT_EQ(toastShown(), QStringLiteral("Please enter a valid weight."));
    EXPECT_TRUE(sheetOpen());
}

// What is typed into the three optional fields, and what the record holds afterwards; an absent
// value means that the field is left out of the record.
struct ExtrasCase {
    UnitSystem units;
    QString waist;
    QString bodyFat;
    QString notes;
    std::optional<double> savedWaistCm;
    std::optional<double> savedBodyFat;
    std::optional<QString> savedNotes;
};

void PrintTo(const ExtrasCase& c, std::ostream* os)
{
    *os << "waist \"" << c.waist.toStdString() << "\" fat \"" << c.bodyFat.toStdString() << "\" notes \""
        << c.notes.toStdString() << '"';
}

class WeightExtrasTest : public WeightFormTest, public ::testing::WithParamInterface<ExtrasCase> {};

TEST_P(WeightExtrasTest, OptionalFieldsAreStoredAsTypedOrLeftOut)
{
    const ExtrasCase& c = GetParam();
    state->profile.units = c.units;
    open();
    retype(waistField(), c.waist);
    retype(bodyFatField(), c.bodyFat);
    retype(notesField(), c.notes);
    // The weight is not touched, so the 72.5 it was filled with passes and only the optional
    // fields decide the outcome.
    pressSave();
    ASSERT_EQ(state->weights.size(), 1);
    const WeightEntry& saved = *state->weights[0];
    // Both sides must agree on whether there is a waist before either is dereferenced below.
    ASSERT_EQ(saved.waist.has_value(), c.savedWaistCm.has_value());
    if (c.savedWaistCm) {
        EXPECT_NEAR(*saved.waist, *c.savedWaistCm, 1e-9);
    }
    // These compare the optionals as a whole, so an absent value matches only an absent one.
    EXPECT_EQ(saved.bodyFat, c.savedBodyFat);
    EXPECT_EQ(saved.notes, c.savedNotes);
}

// Notes lose the blanks at both ends, and notes of blanks alone count as none. 35 inches times
// 2.54 is 88.9 cm. The 308 nines are just under 1e308, which a double holds, but times 2.54 they
// pass its maximum of about 1.8e308, so the result is no finite number and the waist is left out.
INSTANTIATE_TEST_SUITE_P(Extras, WeightExtrasTest,
                         ::testing::Values(ExtrasCase{UnitSystem::metric, QStringLiteral("84.5"),
                                                      QStringLiteral("22,5"), QStringLiteral("  after the run \t"),
                                                      84.5, 22.5, QStringLiteral("after the run")},
                                           // Out of the fields' ranges: stored as typed, the fields only warn.
                                           ExtrasCase{UnitSystem::metric, QStringLiteral("20"), QStringLiteral("80"),
                                                      QString(), 20.0, 80.0, std::nullopt},
                                           ExtrasCase{UnitSystem::imperial, QStringLiteral("35"), QString(),
                                                      QStringLiteral("   "), 88.9, std::nullopt, std::nullopt},
                                           // Text that is no number leaves the value out.
                                           ExtrasCase{UnitSystem::metric, QStringLiteral(","), QStringLiteral("1.2.3"),
                                                      QString(), std::nullopt, std::nullopt, std::nullopt},
                                           // Inches a double holds whose centimetres it does not.
                                           ExtrasCase{UnitSystem::imperial, QString(308, QLatin1Char('9')), QString(),
                                                      QString(), std::nullopt, std::nullopt, std::nullopt}));

TEST_F(WeightFormTest, ABodyFatOverSeventyWarnsInTheFieldButIsSaved)
{
    open();
    retype(bodyFatField(), QStringLiteral("80"));
    // The warning is there before Save, and Save goes through all the same: only the weight can
    // stop it.
    EXPECT_EQ(bodyFatField()->errorText(), QStringLiteral("Must be 70 or less"));
    pressSave();
    ASSERT_EQ(state->weights.size(), 1);
    EXPECT_EQ(state->weights[0]->bodyFat, 80.0);
}

TEST_F(WeightFormTest, EditingKeepsTheIdAndTheListStaysInDayOrder)
{
    auto first = weighing(QStringLiteral("a"), QStringLiteral("2025-03-01"), 80);
    // The optional values are filled in so that the edit can show that they are carried over and
    // not dropped.
    first->waist = 91;
    first->bodyFat = 22.25;
    first->notes = QStringLiteral("morning");
    state->saveWeight(first);
    state->saveWeight(weighing(QStringLiteral("b"), QStringLiteral("2025-03-03"), 79));
    state->saveWeight(weighing(QStringLiteral("c"), QStringLiteral("2025-03-04"), 78));

    // The form gets a copy, so the assertions cannot pass merely because the test and the form
    // share one object.
    open(std::make_shared<WeightEntry>(*first));
    EXPECT_EQ(child<QLabel>("weightFormTitle")->text(), QStringLiteral("Edit Weight"));
    EXPECT_EQ(dayRow()->dayText(), QStringLiteral("Sat, Mar 1"));
    EXPECT_EQ(weightField()->text(), QStringLiteral("80"));
    EXPECT_EQ(waistField()->text(), QStringLiteral("91"));
    // The field shows one decimal, so 22.25 appears as 22.3.
    EXPECT_EQ(bodyFatField()->text(), QStringLiteral("22.3"));
    EXPECT_EQ(notesField()->text(), QStringLiteral("morning"));

    // Moves the earliest record past the two others.
    pickDay(QStringLiteral("2025-03-05"));
    EXPECT_EQ(dayRow()->dayText(), QStringLiteral("Today"));
    retype(weightField(), QStringLiteral("77"));
    pressSave();

    ASSERT_EQ(state->weights.size(), 3);
    // With its new day, "a" goes from the front of the list to the end. The size of 3 above shows
    // that it was moved, not copied.
    EXPECT_EQ(state->weights[0]->id, QStringLiteral("b"));
    EXPECT_EQ(state->weights[1]->id, QStringLiteral("c"));
    const WeightEntry& moved = *state->weights[2];
    EXPECT_EQ(moved.id, QStringLiteral("a"));
    EXPECT_EQ(moved.date, weightToday);
    EXPECT_DOUBLE_EQ(moved.kg, 77);
    EXPECT_EQ(moved.waist, 91.0);
    EXPECT_EQ(moved.notes, QStringLiteral("morning"));
    // The current weight follows the record with the latest day, which is now the edited one.
    EXPECT_DOUBLE_EQ(state->profile.currentWeightKg, 77); // now the latest record
}

TEST_F(WeightFormTest, EditingAnEarlierRecordLeavesTheCurrentWeightWithTheLatest)
{
    auto earlier = weighing(QStringLiteral("a"), QStringLiteral("2025-03-01"), 80);
    state->saveWeight(earlier);
    // The later record sets the current weight to 78.
    state->saveWeight(weighing(QStringLiteral("b"), QStringLiteral("2025-03-04"), 78));
    open(std::make_shared<WeightEntry>(*earlier));
    retype(weightField(), QStringLiteral("81"));
    pressSave();
    ASSERT_EQ(state->weights.size(), 2);
    EXPECT_EQ(state->weights[0]->id, QStringLiteral("a"));
    EXPECT_DOUBLE_EQ(state->weights[0]->kg, 81);
    // The edit to 81 changes an older day, so it must not reach the profile, even though it was
    // the last thing saved.
    EXPECT_DOUBLE_EQ(state->profile.currentWeightKg, 78);
}

TEST_F(WeightFormTest, APickedDayIsTheRecordsDayAndACancelledPickChangesNothing)
{
    open();
    // Cancelling before anything was picked leaves today.
    pickDay(std::nullopt);
    EXPECT_EQ(dayRow()->dayText(), QStringLiteral("Today"));
    pickDay(QStringLiteral("2025-03-04"));
    EXPECT_EQ(dayRow()->dayText(), QStringLiteral("Yesterday"));
    pickDay(QStringLiteral("2025-03-02"));
    EXPECT_EQ(dayRow()->dayText(), QStringLiteral("Sun, Mar 2"));
    // Cancelling after a pick keeps that pick and does not go back to today: the record is saved
    // on March 2.
    pickDay(std::nullopt);
    pressSave();
    ASSERT_EQ(state->weights.size(), 1);
    EXPECT_EQ(state->weights[0]->date, QStringLiteral("2025-03-02"));
}

TEST_F(WeightFormTest, DismissingStoresNothing)
{
    auto entry = weighing(QStringLiteral("a"), QStringLiteral("2025-03-01"), 80);
    state->saveWeight(entry);
    open(std::make_shared<WeightEntry>(*entry));
    // There is an unsaved change, and Escape has to drop it without asking.
    retype(weightField(), QStringLiteral("90"));
    QTest::keyClick(weightField()->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(sheetOpen());
    // The callback also runs when the sheet closes without a save.
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(state->weights.size(), 1);
    EXPECT_DOUBLE_EQ(state->weights[0]->kg, 80);
    EXPECT_DOUBLE_EQ(state->profile.currentWeightKg, 80);
}

TEST_F(WeightFormTest, ASwitchOfUnitsRewritesTheWeightFromWhatWasTyped)
{
    open();
    retype(weightField(), QStringLiteral("80"));
    // updateProfile() is used here because the open form has to hear of the change, unlike the
    // tests that set the units before opening.
    state->updateProfile([](Profile& p) { p.units = UnitSystem::imperial; });
    // The form takes up the new units when events are processed, not inside the update.
    QApplication::processEvents();
    // 80 kg is 176.37 lb, shown with one decimal. Reading 176.4 back would give about 80.01 kg, so
    // the form has to remember the exact value for as long as the text is not retyped.
    EXPECT_EQ(weightField()->text(), QStringLiteral("176.4"));
    saveScreen(window.get(), QStringLiteral("weight_form_imperial"));
    pressSave();
    ASSERT_EQ(state->weights.size(), 1);
    EXPECT_DOUBLE_EQ(state->weights[0]->kg, 80); // the typed kg, not the rounded pounds
}

// The weight is what the sheet is for: it opens there, its value selected to type over,
// rather than on the day above it.
TEST_F(WeightFormTest, TheSheetOpensWithTheFocusInTheWeight)
{
    // Keyboard focus depends on the active window, so the window is made active before the sheet
    // asks for it.
    QApplication::setActiveWindow(window.get());
    open();
    QLineEdit* weight = weightField()->lineEdit();
    EXPECT_EQ(window->focusWidget(), weight);
    // The whole value is selected, so the first digit typed replaces it.
    EXPECT_TRUE(weight->hasSelectedText());
    EXPECT_EQ(weight->selectedText(), weight->text());
}

TEST_F(WeightFormTest, EveryControlIsReachableByTabAndEnterSaves)
{
    open();
    // The expected tab order, from top to bottom, with Save last. A control added to the sheet
    // needs its place here.
    QWidget* stops[] = {
        dayRow(),     weightField()->lineEdit(),       waistField()->lineEdit(), bodyFatField()->lineEdit(),
        notesField(), child<QPushButton>("weightSave")};
    stops[0]->setFocus(Qt::TabFocusReason);
    for (QWidget* next : std::span(stops).subspan(1)) {
        // Tab goes to whatever has the focus now, so one wrong stop shifts the ones after it as
        // well.
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window->focusWidget(), next) << next->objectName().toStdString();
    }
    // The focus is on Save by now, so this presses the button by keyboard.
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(state->weights.size(), 1);
    EXPECT_FALSE(sheetOpen());
}

TEST_F(WeightFormTest, AtTwiceTheTextSizeTheFieldsScrollAndSaveStaysInView)
{
    // The text size, the small window and the units are all set before opening, so the sheet is
    // first laid out under the tightest conditions.
    applyTheme(*qApp, buildTheme(false, 2.0));
    window->resize(420, 560);
    state->profile.units = UnitSystem::imperial;
    open();
    QApplication::processEvents();
    saveScreen(window.get(), QStringLiteral("weight_form_large_text"));
    auto* scroll = sheet->scrollArea();
    ASSERT_TRUE(scroll);
    EXPECT_LE(sheet->panel()->height(), window->height());
    // A maximum above 0 means that the fields are taller than the space they have, so they really
    // scroll in this window.
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    const QPushButton* save = child<QPushButton>("weightSave");
    // Save is outside the scrolled part and has to be visible whole without scrolling.
    EXPECT_TRUE(window->rect().contains(QRect(save->mapTo(window.get(), QPoint(0, 0)), save->size())));
    // Tabbing from the last field reaches Save.
    notesField()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(notesField(), Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), save);
}

TEST_F(WeightFormTest, InALowWindowAnErrorLeavesSaveInViewAboveTheToastAndEnterSaves)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        // The second round starts with the record of the first, so the refusal is checked against
        // the count at its own start.
        const auto before = state->weights.size();
        // Gives 71 and 72, a different weight for each round, so the record left by the first
        // cannot pass for the second.
        const double kg = 70 + scale;
        applyTheme(*qApp, buildTheme(false, scale));
        window->resize(600, 500);
        open();
        retype(weightField(), QStringLiteral("12"));
        pressSave();
        QApplication::processEvents();
        EXPECT_EQ(state->weights.size(), before);
        EXPECT_EQ(weightField()->errorText(), QStringLiteral("Must be at least 30"));
        EXPECT_EQ(toastShown(), QStringLiteral("Please enter a valid weight."));
        const QPushButton* save = child<QPushButton>("weightSave");
        const QRect saveRect(save->mapTo(window.get(), QPoint(0, 0)), save->size());
        EXPECT_TRUE(window->rect().contains(saveRect));
        // geometry() is in the coordinates of the panel's parent, so this comparison relies on
        // that parent starting at the window's top left corner.
        EXPECT_TRUE(sheet->panel()->geometry().contains(saveRect));
        const QWidget* bar = ToastHost::of(window.get())->currentBar();
        ASSERT_TRUE(bar);
        const QRect toastRect(bar->mapTo(window.get(), QPoint(0, 0)), bar->size());
        // Save must stay within reach while the error is still shown, since the next step is to
        // correct the weight and save again.
        EXPECT_FALSE(toastRect.intersects(saveRect));
        EXPECT_TRUE(window->rect().contains(toastRect));
        saveScreen(window.get(), scale == 1 ? QStringLiteral("weight_form_error_600x500")
                                            : QStringLiteral("weight_form_error_600x500_large_text"));

        // Enter in the weight field saves once the weight is right.
        retype(weightField(), QString::number(kg));
        // Puts the cursor back in the weight after the click on Save, so that Enter arrives from
        // the field.
        weightField()->lineEdit()->setFocus();
        QTest::keyClick(weightField()->lineEdit(), Qt::Key_Return);
        const Shared<WeightEntry> stored = state->weightOn(weightToday);
        ASSERT_TRUE(stored);
        EXPECT_DOUBLE_EQ(stored->kg, kg);
        EXPECT_FALSE(sheetOpen());
        // Deletes the closed sheet, so that the next round's open() finds the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WeightFormTest, EnterInAnyFieldSavesByTheSameRule)
{
    struct Case {
        const char* field;
        QString text;
    };
    for (const Case& c : {Case{"weightKg", QStringLiteral("71")}, Case{"weightWaist", QStringLiteral("80")},
                          Case{"weightBodyFat", QStringLiteral("22")}, Case{"weightNotes", QStringLiteral("note")}}) {
        SCOPED_TRACE(c.field);
        // Empties the list for each field, so a count of 1 means that this very Enter saved.
        state->weights.clear();
        open();
        QApplication::processEvents(); // the sheet in view, so that its field can take the focus
        QLineEdit* edit = nullptr;
        // findChild() also checks the type, so a name that belongs to another kind of control
        // gives null and the next kind is tried. The plain line edit comes last, for the notes.
        if (auto* weight = child<WeightField>(c.field))
            edit = weight->numField()->lineEdit();
        else if (auto* length = child<LengthField>(c.field))
            edit = length->numField()->lineEdit();
        else if (auto* number = child<NumField>(c.field))
            edit = number->lineEdit();
        else
            edit = child<QLineEdit>(c.field);
        ASSERT_TRUE(edit);
        retype(edit, c.text);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        // Where another field is edited, the untouched weight of 72.5 is what makes the save
        // valid.
        ASSERT_EQ(state->weights.size(), 1);
        EXPECT_FALSE(sheetOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The same rule as Save: an out-of-range weight is refused and the sheet stays.
    state->weights.clear();
    open();
    retype(weightField(), QStringLiteral("12"));
    bodyFatField()->lineEdit()->setFocus();
    // This is the Enter of the number pad, a different key code from the Return used above; both
    // have to save. It is pressed in the body fat field, so the bad weight is found although the
    // focus is elsewhere.
    QTest::keyClick(bodyFatField()->lineEdit(), Qt::Key_Enter);
    EXPECT_TRUE(state->weights.isEmpty());
    EXPECT_TRUE(sheetOpen());
    EXPECT_EQ(toastShown(), QStringLiteral("Please enter a valid weight."));
}

TEST_F(WeightFormTest, PicturesOfTheNewAndTheEditSheet)
{
    for (const int width : {1200, 600}) {
        window->resize(width, 820);
        open();
        saveScreen(window.get(), QStringLiteral("weight_form_new_%1").arg(width));
        sheet->dismiss();
        QApplication::processEvents();
        // The entry is only handed to the form and not stored, which is enough to fill the edit
        // sheet for its picture.
        auto entry = weighing(QStringLiteral("w1"), QStringLiteral("2025-03-01"), 72.5);
        entry->waist = 82;
        entry->bodyFat = 24.5;
        entry->notes = QStringLiteral("morning");
        open(entry);
        saveScreen(window.get(), QStringLiteral("weight_form_edit_%1").arg(width));
        sheet->dismiss();
        QApplication::processEvents();
        // Clears away the dismissed sheets before the window is resized and the next pair opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
