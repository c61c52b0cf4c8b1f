// The exercise form: what it opens with, the estimate and its explanation, what Save stores
// and refuses, custom types, favourites, the day and deletion.
#include "ui/exercise/exercise_form.h"

#include "ui/common/control/chip_choice.h"
#include "ui/common/control/drop_down_field.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/weight_field.h"
#include "ui/trackers/day_change_row.h"
#include "ui/trackers_fixture.h"

#include <QComboBox>

#include <cmath>

namespace {

// Drives the exercise form as a user would, typing, choosing and clicking, then compares what it
// shows with what ends up in the application state. Each test opens a form for a day, either blank
// or on an existing entry, and the helpers look up its controls by object name. The form last
// opened is kept in a guarded pointer, which is how the tests tell a save that closed it from one
// that was refused. Entries needed beforehand are written directly to the state, so they must be
// stored before the form that is to see them opens.
class ExerciseFormTest : public TrackersTest {
protected:
    void SetUp() override
    {
        TrackersTest::SetUp();
        // A round body weight keeps the expected energy easy to check: METs × 80 kg × hours.
        state->updateProfile([](Profile& p) { p.currentWeightKg = 80; });
    }

    // A null entry gives the form for adding; otherwise the given entry is edited and its own date
    // wins over the day passed in. Opening again points the helpers' form at the new one.
    ExerciseForm* open(const QString& day = today, Shared<ExerciseEntry> entry = nullptr, QSize size = {600, 900})
    {
        form = push(new ExerciseForm(day, std::move(entry)), size);
        return form;
    }
    // Saves past the form. The 45 minutes, vigorous intensity and 75 kg differ from the 30
    // minutes, moderate and 80 kg a blank form starts with, so a test can tell loaded values from
    // defaults. No energy or MET figure is set.
    Shared<ExerciseEntry> stored(const QString& type = QStringLiteral("Walking"), const QString& day = today)
    {
        auto e = std::make_shared<ExerciseEntry>();
        e->id = newId();
        e->date = day;
        e->type = type;
        e->minutes = 45;
        e->intensity = Intensity::vigorous;
        e->kg = 75;
        state->saveExercise(e);
        return e;
    }

    NumField* field(const char* name) const { return find<NumField>(QString::fromLatin1(name)); }
    // Select all and Backspace come first so that an empty text really leaves the field empty;
    // typing nothing over a selection would keep the old value. Settling lets the estimate catch
    // up before it is read.
    void retype(const char* name, const QString& text)
    {
        QLineEdit* edit = field(name)->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        settle();
    }
    void chooseType(const QString& type)
    {
        QComboBox* combo = find<DropDownField>(QStringLiteral("exerciseType"))->comboBox();
        const int index = combo->findText(type);
        // A failed assertion leaves only this helper, not the calling test, which carries on with
        // the old type.
        ASSERT_GE(index, 0) << type.toStdString();
        combo->setCurrentIndex(index);
        // QComboBox emits activated only when a user picks an item, not on setCurrentIndex, so the
        // signal is sent by hand to imitate the pick.
        Q_EMIT combo->activated(index);
        settle();
    }
    void chooseIntensity(Intensity intensity)
    {
        // The enum value serves as the chip's index, so the chips must stand in the order of the
        // Intensity values.
        click(find<ChipChoice>(QStringLiteral("exerciseIntensity"))->chip(int(intensity)));
    }
    QString shownType() const { return find<DropDownField>(QStringLiteral("exerciseType"))->value(); }
    // isVisible also depends on the parents, so this is true only while the form itself is on
    // screen.
    bool distanceShown() const { return field("exerciseDistance")->isVisible(); }
    QStringList quickChips() const
    {
        QStringList labels;
        // Without a chips control the list is simply empty, which lets tests compare before any
        // quick choice exists.
        if (const auto* chips = find<ChipChoice>(QStringLiteral("exerciseQuickChips")))
            for (int i = 0; i < chips->count(); ++i)
                labels.append(chips->chip(i)->text());
        return labels;
    }
    void save() { click(QStringLiteral("exerciseSave")); }
    bool formOpen() const { return form; }

    // Becomes null by itself once the form is destroyed; formOpen() relies on this, and helpers
    // must not use the form after a successful save.
    QPointer<ExerciseForm> form;
};

TEST_F(ExerciseFormTest, ANewEntryWithoutHistoryOpensOnModerateWalkingForHalfAnHour)
{
    open();
    EXPECT_EQ(form->title(), QStringLiteral("Add Exercise"));
    EXPECT_FALSE(find(QStringLiteral("exerciseDelete")));
    EXPECT_EQ(shownType(), QStringLiteral("Walking"));
    EXPECT_EQ(form->intensity(), Intensity::moderate);
    EXPECT_EQ(field("exerciseDuration")->text(), QStringLiteral("30"));
    EXPECT_TRUE(field("exerciseDistance")->text().isEmpty());
    EXPECT_EQ(find<WeightField>(QStringLiteral("exerciseWeight"))->numField()->text(), QStringLiteral("80"));
    EXPECT_EQ(find<DayChangeRow>(QStringLiteral("exerciseDay"))->dayText(), QStringLiteral("Today"));
    EXPECT_FALSE(find(QStringLiteral("exerciseQuickChoices"))->isVisible()); // nothing to offer yet
    // 3.5 METs × 80 kg × 0.5 h = 140 kcal.
    EXPECT_EQ(text(QStringLiteral("exerciseKcal")), QStringLiteral("140 kcal"));
    EXPECT_TRUE(
        text(QStringLiteral("exerciseExplanation"))
            .startsWith(QStringLiteral("An estimate from 3.5 METs (moderate intensity) × 80 kg × 30 min. Actual "
                                       "energy use varies from person to person.")));

    save();
    EXPECT_FALSE(formOpen());
    EXPECT_EQ(toastShown(), QStringLiteral("Exercise saved."));
    const auto saved = state->exerciseFor(today);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0]->type, QStringLiteral("Walking"));
    EXPECT_DOUBLE_EQ(saved[0]->kcal, 140);
    EXPECT_DOUBLE_EQ(saved[0]->met, 3.5);
    EXPECT_DOUBLE_EQ(saved[0]->kg, 80);
    // Fields left blank are stored as absent, not as zero or empty text.
    EXPECT_FALSE(saved[0]->km);
    EXPECT_FALSE(saved[0]->heartRate);
    EXPECT_FALSE(saved[0]->notes);
}

TEST_F(ExerciseFormTest, ADistanceForWalkingGivesThePaceMetAndSaysSo)
{
    open(yesterday);
    EXPECT_EQ(find<DayChangeRow>(QStringLiteral("exerciseDay"))->dayText(), QStringLiteral("Yesterday"));
    retype("exerciseDuration", QStringLiteral("60"));
    retype("exerciseDistance", QStringLiteral("5"));
    // 5 km in 60 minutes is a pace of 5 km/h, which replaces the 3.5 METs of moderate walking with
    // 4.3: 4.3 × 80 kg × 1 h = 344 kcal.
    EXPECT_EQ(text(QStringLiteral("exerciseKcal")), QStringLiteral("344 kcal"));
    EXPECT_TRUE(text(QStringLiteral("exerciseExplanation"))
                    .startsWith(QStringLiteral("An estimate from 4.3 METs (based on your pace) × 80 kg × 1 h.")));
    // The comma is accepted as a decimal sign, and 121.6 is rounded to a whole 122 when saved. The
    // spaces around the notes below are trimmed.
    retype("exerciseHeartRate", QStringLiteral("121,6"));
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("exerciseNotes")), QStringLiteral("  easy loop "));
    save();
    const auto saved = state->exerciseFor(yesterday);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_DOUBLE_EQ(saved[0]->met, 4.3);
    EXPECT_DOUBLE_EQ(saved[0]->kcal, 344);
    EXPECT_DOUBLE_EQ(*saved[0]->km, 5);
    EXPECT_EQ(saved[0]->heartRate, 122);
    EXPECT_EQ(saved[0]->notes, QStringLiteral("easy loop"));
}

TEST_F(ExerciseFormTest, AnImperialDistanceIsStoredInKilometresAndShownAgainInMiles)
{
    setUnits(UnitSystem::imperial);
    open();
    // Cutting at a full stop followed by a space keeps the first sentence whole, since the points
    // inside 3.5 and 176.4 have no space after them. The 80 kg appear as 176.4 lb.
    EXPECT_EQ(text(QStringLiteral("exerciseExplanation")).section(QStringLiteral(". "), 0, 0),
              QStringLiteral("An estimate from 3.5 METs (moderate intensity) × 176.4 lb × 30 min"));
    retype("exerciseDistance", QStringLiteral("3.1"));
    save();
    const auto saved = state->exerciseFor(today);
    ASSERT_EQ(saved.size(), 1);
    // 3.1 miles are stored as 4.9889664 km.
    EXPECT_DOUBLE_EQ(*saved[0]->km, 3.1 * 1.609344);

    open(today, saved[0]);
    EXPECT_EQ(form->title(), QStringLiteral("Edit Exercise"));
    EXPECT_EQ(field("exerciseDistance")->text(), QStringLiteral("3.1"));
    // Saving the reopened form untouched must give the same kilometres, so going to miles and back
    // may not make the distance drift.
    save();
    EXPECT_DOUBLE_EQ(*state->exerciseFor(today)[0]->km, 3.1 * 1.609344);
}

TEST_F(ExerciseFormTest, MilesWhoseKilometresOverflowADoubleAreRefused)
{
    setUnits(UnitSystem::imperial);
    open();
    // 1.5e308 still fits a double, whose largest value is about 1.8e308, but multiplied by
    // 1.609344 it becomes infinite. The form has to answer with its ordinary upper-limit message
    // and store nothing.
    retype("exerciseDistance", QStringLiteral("15") + QString(307, QLatin1Char('0'))); // 1.5e308 miles
    save();
    EXPECT_TRUE(state->exerciseFor(today).isEmpty());
    EXPECT_EQ(field("exerciseDistance")->errorText(), QStringLiteral("Must be 1000 or less"));
}

TEST_F(ExerciseFormTest, TheDistanceFieldAndThePaceFollowTheType)
{
    struct Case {
        QString type;
        bool distance;
        double moderateMet; // 2 km in 60 min, where the type has no pace bands
    };
    open();
    // Typed once while Walking is chosen; the values stay in place as the loop switches types.
    retype("exerciseDuration", QStringLiteral("60"));
    retype("exerciseDistance", QStringLiteral("2"));
    // Yoga comes last on purpose: the steps after the loop go on with it, its distance field
    // hidden.
    for (const Case& c : {Case{QStringLiteral("Swimming"), true, 5.8}, Case{QStringLiteral("Rowing"), true, 4.8},
                          Case{QStringLiteral("Yoga"), false, 2.5}}) {
        SCOPED_TRACE(c.type.toStdString());
        chooseType(c.type);
        EXPECT_EQ(distanceShown(), c.distance);
        EXPECT_TRUE(
            text(QStringLiteral("exerciseExplanation"))
                .startsWith(QStringLiteral("An estimate from %1 METs (moderate intensity)").arg(c.moderateMet)));
    }
    chooseIntensity(Intensity::vigorous);
    EXPECT_TRUE(
        text(QStringLiteral("exerciseExplanation")).startsWith(QStringLiteral("An estimate from 4 METs (vigorous")));
    // The distance typed for the earlier type still counts and goes with the Yoga entry.
    save();
    // Hiding the distance field does not clear it, so the 2 km are saved with Yoga.
    const auto saved = state->exerciseFor(today);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0]->type, QStringLiteral("Yoga"));
    EXPECT_EQ(saved[0]->intensity, Intensity::vigorous);
    EXPECT_DOUBLE_EQ(*saved[0]->km, 2);
}

TEST_F(ExerciseFormTest, ANewEntryOpensOnTheTypeSavedLastAndTheChipsOfferFavouritesThenRecent)
{
    // The order of saving matters: Swimming is the newest and so becomes the opening type, while
    // Cycling is the oldest.
    for (const char* type : {"Cycling", "Running", "Yoga", "Hiking", "Swimming"})
        stored(QString::fromLatin1(type));
    state->toggleFavExercise(QStringLiteral("Yoga"));
    state->toggleFavExercise(QStringLiteral("Gone")); // not listed: never offered
    open();
    EXPECT_EQ(shownType(), QStringLiteral("Swimming"));
    // The favourite leads, then the other types follow from the newest back. Yoga is not repeated
    // among the recent ones, and Cycling, fifth in line, is left out.
    EXPECT_EQ(quickChips(), (QStringList{"Yoga", "Swimming", "Hiking", "Running"}));
    auto* heart = find<IconButton>(QStringLiteral("exerciseFavourite"));
    EXPECT_EQ(heart->toolTip(), QStringLiteral("Favourite this exercise"));

    click(find<ChipChoice>(QStringLiteral("exerciseQuickChips"))->chip(0));
    EXPECT_EQ(shownType(), QStringLiteral("Yoga"));
    EXPECT_EQ(heart->toolTip(), QStringLiteral("Remove from favourites"));
    EXPECT_EQ(heart->icon(), MaterialIcon::favoriteFilled);
    click(heart);
    EXPECT_FALSE(state->favExercises.contains(QStringLiteral("Yoga")));
    EXPECT_EQ(heart->toolTip(), QStringLiteral("Favourite this exercise"));
    // No longer a favourite, Yoga falls back to its place by date, between Hiking and Running.
    // There are again four chips, so Cycling stays out.
    EXPECT_EQ(quickChips(), (QStringList{"Swimming", "Hiking", "Yoga", "Running"}));
}

TEST_F(ExerciseFormTest, QuickChipsMadeWhileOpenStayFirstInTabOrder)
{
    open();
    ASSERT_TRUE(quickChips().isEmpty());
    // The chip is created after the rest of the form, and Qt puts new widgets at the end of the
    // focus chain. Unless the form reorders them, Tab from the chip would not reach the type
    // field.
    click(find<IconButton>(QStringLiteral("exerciseFavourite"))); // Walking becomes a quick choice
    ASSERT_EQ(quickChips(), QStringList{"Walking"});
    QWidget* chip = find<ChipChoice>(QStringLiteral("exerciseQuickChips"))->chip(0);
    QWidget* type = find<DropDownField>(QStringLiteral("exerciseType"))->comboBox();
    chip->setFocus(Qt::TabFocusReason);
    QTest::keyClick(chip, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), type);
    // Going back as well proves that the two are direct neighbours in both directions.
    QTest::keyClick(type, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), chip);
}

TEST_F(ExerciseFormTest, CustomTypesAreAddedOnceAndCountAsOther)
{
    open();
    click(QStringLiteral("exerciseAddCustom"));
    EXPECT_EQ(promptTitle(), QStringLiteral("Custom exercise"));
    EXPECT_TRUE(promptShows(QStringLiteral("Name")));
    // The spaces around the name must be trimmed, as the next checks expect the bare word.
    answerPrompt(QStringLiteral("  Trampoline "));
    EXPECT_EQ(form->type(), QStringLiteral("Trampoline"));
    EXPECT_EQ(shownType(), QStringLiteral("Trampoline"));
    EXPECT_TRUE(distanceShown());
    EXPECT_TRUE(text(QStringLiteral("exerciseExplanation")).startsWith(QStringLiteral("An estimate from 4.5 METs")));

    const qsizetype listed = state->exerciseTypeNames().size();
    // The order of the answers matters: Running selects a listed type, Trampoline selects the
    // custom one again without adding it twice, and the blank one must leave that choice alone.
    // The check on the type after the loop depends on all three.
    for (const QString& answer : {QStringLiteral("Running"), QStringLiteral("Trampoline"), QStringLiteral("   ")}) {
        click(QStringLiteral("exerciseAddCustom"));
        answerPrompt(answer);
    }
    EXPECT_EQ(state->exerciseTypeNames().size(), listed);
    EXPECT_EQ(form->type(), QStringLiteral("Trampoline")); // the blank answer did nothing
    click(QStringLiteral("exerciseAddCustom"));
    answerPrompt(QStringLiteral("Running"));
    EXPECT_EQ(shownType(), QStringLiteral("Running"));

    // A stored type that is no longer listed shows as "Other" and keeps its name.
    Shared<ExerciseEntry> old = stored(QStringLiteral("Unicycle"));
    // The entry is written straight to the state, so its type never joins the list. The drop-down
    // can only show "Other", yet saving has to keep "Unicycle" and not overwrite it with the
    // label.
    open(today, old);
    EXPECT_EQ(shownType(), QStringLiteral("Other"));
    save();
    EXPECT_EQ(state->exerciseFor(today)[0]->type, QStringLiteral("Unicycle"));
}

TEST_F(ExerciseFormTest, OutOfRangeFiguresAreRefusedOnTheirFields)
{
    struct Case {
        const char* field;
        QString text;
        QString message;
    };
    open();
    // Values just outside the limits: a duration may run from 1 to 1440 minutes, the length of a
    // day, and a heart rate from 40 to 230.
    for (const Case& c : {Case{"exerciseDuration", QStringLiteral("1441"), QStringLiteral("Must be 1440 or less")},
                          Case{"exerciseDuration", QStringLiteral("0.5"), QStringLiteral("Must be at least 1")},
                          Case{"exerciseHeartRate", QStringLiteral("35"), QStringLiteral("Must be at least 40")},
                          Case{"exerciseHeartRate", QStringLiteral("231"), QStringLiteral("Must be 230 or less")}}) {
        SCOPED_TRACE(c.text.toStdString());
        // Both fields return to acceptable values first, so a figure left over from the previous
        // case cannot be what blocks the save.
        retype("exerciseDuration", QStringLiteral("30"));
        retype("exerciseHeartRate", QString());
        retype(c.field, c.text);
        save();
        EXPECT_TRUE(formOpen());
        EXPECT_EQ(field(c.field)->errorText(), c.message);
        EXPECT_TRUE(state->exercise.isEmpty());
    }

    // An empty heart rate is fine, but an empty duration is not: the estimate drops to 0 kcal, the
    // explanation shows a dash for the time, and Save is refused.
    retype("exerciseHeartRate", QString());
    retype("exerciseDuration", QString());
    EXPECT_EQ(text(QStringLiteral("exerciseKcal")), QStringLiteral("0 kcal"));
    EXPECT_TRUE(text(QStringLiteral("exerciseExplanation")).contains(QStringLiteral(" × 80 kg × —. ")));
    save();
    EXPECT_TRUE(formOpen());
    EXPECT_FALSE(field("exerciseDuration")->errorText().isEmpty());
    EXPECT_TRUE(state->exercise.isEmpty());
}

TEST_F(ExerciseFormTest, EditingKeepsTheIdMovesTheDayAndDeletingAsksNothing)
{
    Shared<ExerciseEntry> entry = stored(QStringLiteral("Running"), yesterday);
    // Set on the object after it was saved; the form is handed this same object, so it shows the
    // 150.
    entry->heartRate = 150;
    // Today is passed, but the entry is dated yesterday, and the form must open on the entry's
    // day.
    open(today, entry);
    EXPECT_EQ(shownType(), QStringLiteral("Running"));
    EXPECT_EQ(form->intensity(), Intensity::vigorous);
    EXPECT_EQ(field("exerciseDuration")->text(), QStringLiteral("45"));
    EXPECT_EQ(field("exerciseHeartRate")->text(), QStringLiteral("150"));
    EXPECT_EQ(find<WeightField>(QStringLiteral("exerciseWeight"))->numField()->text(), QStringLiteral("75"));
    EXPECT_EQ(find<DayChangeRow>(QStringLiteral("exerciseDay"))->dayText(), QStringLiteral("Yesterday"));

    click(QStringLiteral("exerciseDay"));
    answerDayPicker(QStringLiteral("2025-03-01"));
    EXPECT_EQ(find<DayChangeRow>(QStringLiteral("exerciseDay"))->dayText(), QStringLiteral("Sat, Mar 1"));
    save();
    // A single entry with the same id shows that changing the day moves the entry instead of
    // leaving a copy on the old day.
    ASSERT_EQ(state->exercise.size(), 1);
    EXPECT_EQ(state->exercise[0]->id, entry->id);
    EXPECT_EQ(state->exercise[0]->date, QStringLiteral("2025-03-01"));
    EXPECT_DOUBLE_EQ(state->exercise[0]->kg, 75);

    open(today, state->exercise[0]);
    auto* remove = find<IconButton>(QStringLiteral("exerciseDelete"));
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->toolTip(), QStringLiteral("Delete"));
    click(remove);
    EXPECT_TRUE(state->exercise.isEmpty());
    EXPECT_FALSE(formOpen());
    // Deletion takes effect at once: the entry and the form are gone with no confirmation dialog,
    // and only the toast reports it.
    EXPECT_FALSE(find<QDialog>(QStringLiteral("confirmDialog")));
    EXPECT_EQ(toastShown(), QStringLiteral("Exercise removed."));
}

TEST_F(ExerciseFormTest, Pictures)
{
    // A recent type and a favourite give the quick choices something to show in the pictures.
    stored(QStringLiteral("Running"));
    state->toggleFavExercise(QStringLiteral("Yoga"));
    for (const int width : {1200, 600}) {
        open(today, nullptr, {width, 1100});
        saveScreen(window(), QStringLiteral("exercise_form_%1").arg(width));
    }
    // The theme belongs to the whole application, so it is changed only after the two normal
    // pictures and before the form for the large-text one is opened.
    applyTheme(*qApp, buildTheme(false, 2.0));
    open(today, state->exercise[0], {600, 1100});
    saveScreen(window(), QStringLiteral("exercise_form_600_large_text"));
}

} // namespace
