/*
 * Exercises the CSV text built from a StateData and the file save that carries it out, comparing
 * whole strings so that a change in column order, rounding, quoting or line ending shows up. Small
 * fixtures supply unsorted days, absent values and awkward names. The cell rules are checked
 * first, then the four exports that rely on them, and last the save step, which takes finished
 * text, adds a byte order mark and hands the bytes to a file dialog. Save results arrive through a
 * callback that must have run by the time the call returns, since the tests read the captured
 * outcome straight away.
 */
#include "data/app_state/state_data.h"
#include "data/services/csv_export.h"
#include "data/services/export_service.h"
#include "support/fake_file_dialogs.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

Shared<DiaryEntry> entry(const QString& day, MealType meal, const QString& name, double quantity, const QString& unit,
                         NutrientAmounts perUnit, DataSource source)
{
    auto e = std::make_shared<DiaryEntry>();
    e->id = name;
    e->date = day;
    e->meal = meal;
    e->name = name;
    e->quantity = quantity;
    e->unit = unit;
    e->unitNutrients = Nutrients(perUnit);
    e->source = source;
    return e;
}

// Three entries out of day order, each name needing a different quoting.
StateData diaryFixture()
{
    StateData s;
    // The dinner entry has sugar alcohols of which only part is erythritol, so its net carbs
    // depend on this policy, and another setting would change the expected row.
    s.profile.sugarAlcohol = SugarAlcoholPolicy::erythritolOnly;
    s.entries = {
        entry("2025-03-06", MealType::breakfast, "Oats, rolled", 40, "g",
              {.kcal = 3.8, .protein = 0.13, .fat = 0.07, .carbs = 0.66, .fibre = 0.1}, DataSource::verified),
        entry("2025-03-05", MealType::snack, "Tea\nwith milk", 1, "cup",
              {.kcal = 30.5, .protein = 12.25, .fat = 1, .carbs = 3}, DataSource::userEntered),
        entry("2025-03-04", MealType::dinner, "a\"b", 1.5, "serving",
              {.kcal = 210.4, .protein = 10, .fat = 4, .carbs = 20, .fibre = 5, .sugarAlcohols = 4, .erythritol = 2},
              DataSource::calculated),
    };
    return s;
}

// One entry leaves waist, body fat and notes unset and the other sets them all, so both the empty
// and the filled form of each optional column are covered. The values 79.5 and 90.25 also bring
// rounding into play.
StateData weightFixture()
{
    StateData s;
    auto plain = std::make_shared<WeightEntry>();
    plain->id = "w1";
    plain->date = "2025-03-01";
    plain->kg = 80;
    auto full = std::make_shared<WeightEntry>();
    full->id = "w2";
    full->date = "2025-03-08";
    full->kg = 79.5;
    full->waist = 90.25;
    full->bodyFat = 25;
    full->notes = "after run, tired";
    s.weights = {plain, full};
    return s;
}

// The later day comes first, so the export has to reorder the rows. The walk sets no intensity,
// distance or heart rate: the last two become empty cells, while intensity has a default and
// prints as Moderate.
StateData exerciseFixture()
{
    StateData s;
    auto walk = std::make_shared<ExerciseEntry>();
    walk->id = "x1";
    walk->date = "2025-03-03";
    walk->type = "Walking";
    walk->minutes = 30.25;
    walk->kcal = 149.5;
    auto run = std::make_shared<ExerciseEntry>();
    run->id = "x2";
    run->date = "2025-03-02";
    run->type = "Running";
    run->minutes = 45;
    run->intensity = Intensity::vigorous;
    run->km = 5.25;
    run->heartRate = 142;
    run->kcal = 420.4;
    run->notes = "felt \"great\"";
    s.exercise = {walk, run};
    return s;
}

StateData checkInFixture()
{
    StateData s;
    auto c = std::make_shared<CheckIn>();
    c->id = "c1";
    c->date = "2025-03-01";
    c->kg = 82;
    c->activity = ActivityLevel::moderate;
    c->goal = Goal::lose;
    c->decision = CheckInDecision::accepted;
    // Only the calories of the earlier and suggested targets are set because the export has no
    // other column for them; the accepted targets also fill the protein, fat and net carb columns.
    c->before.kcal = 2000;
    c->suggested.kcal = 1850.5;
    c->after = {.kcal = 1800, .protein = 130.4, .fat = 99.5, .netCarbs = 50};
    c->reasons = {"Weight is steady.", "You ate less, mostly"};
    s.checkIns = {c};
    return s;
}

} // namespace

TEST(CsvExport, CellsAreQuotedOnlyForQuoteCommaAndLineBreaks)
{
    // The semicolon and the single quote are here to show that they do not trigger quoting. A
    // quote inside a cell is doubled, and line breaks stay in the cell unchanged.
    const QList<std::pair<QString, QString>> cases{
        {"plain text", "plain text"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"a\"b", "\"a\"\"b\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"semi;colon 'x'", "semi;colon 'x'"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(CsvExport::csvCell(value), expected) << value.toStdString();
    // Rows are joined by CRLF with none after the last, and an empty cell is written as nothing
    // between its separators.
    EXPECT_EQ(CsvExport::csv({{"a", "b"}, {"", "c,d"}}), "a,b\r\n,\"c,d\"");
}

// A spreadsheet may evaluate text that starts with =, +, -, @, tab or carriage return, so a
// leading apostrophe is added to keep it as text. The mark goes on before the CSV quoting: "=1,2"
// becomes '=1,2 and is then wrapped for its comma. The other order would leave the apostrophe
// outside the quotes and break the cell.
TEST(CsvExport, TextCellsThatASpreadsheetWouldRunGetAQuoteMarkInsideTheirQuoting)
{
    const QList<std::pair<CsvExport::Cell, QString>> cases{
        {"=SUM(A1)", "'=SUM(A1)"},
        {"+1+1", "'+1+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tcmd", "'\tcmd"},
        {"\rcmd", "\"'\rcmd\""},
        {"=HYPERLINK(\"http://example.invalid/\")", "\"'=HYPERLINK(\"\"http://example.invalid/\"\")\""},
        {"=1,2", "\"'=1,2\""},
        // Only the first character counts.
        {"a=b+c-d@e", "a=b+c-d@e"},
        {"Tea\t=1", "Tea\t=1"},
        {"'=x", "'=x"},
        {"", ""},
        // Numbers formatted by the export stay numbers.
        {CsvExport::Cell::number("-2"), "-2"},
        {CsvExport::Cell::number("-0.5"), "-0.5"},
        {CsvExport::Cell::number(""), ""},
    };
    // The failure message prints the raw value, before any mark or quoting, so the failing case
    // can be found in the list.
    for (const auto& [cell, expected] : cases)
        EXPECT_EQ(CsvExport::csvCell(cell), expected) << cell.value.toStdString();
}

TEST(CsvExport, ExportsGuardTheTextsTheUserAndTheBarcodeDatabaseWroteButNotTheNumbers)
{
    // The item name and the unit both need the mark, while the energy of -2 must stay a plain
    // number although it starts with the same minus sign.
    StateData diary;
    diary.entries = {entry("2025-03-05", MealType::lunch, "=HYPERLINK(\"http://example.invalid/\")", 1, "@serving",
                           {.kcal = -2}, DataSource::verified)};
    // Section 1 onwards drops the header and keeps the single data row.
    EXPECT_EQ(CsvExport::diaryCsv(diary).section("\r\n", 1),
              "2025-03-05,Lunch,\"'=HYPERLINK(\"\"http://example.invalid/\"\")\",1,'@serving,-2,0,0,0,0,0,Verified");

    StateData weights = weightFixture();
    weights.weights.first()->notes = "-2 kg since Monday";
    EXPECT_EQ(CsvExport::weightCsv(weights).section("\r\n", 1, 1), "2025-03-01,80,176.4,,,'-2 kg since Monday");

    StateData exercise = exerciseFixture();
    // The first stored entry is the walk on the 3rd, which sorts after the run on the 2nd, so its
    // row is section 2 of the output.
    exercise.exercise.first()->type = "+Stairs";
    exercise.exercise.first()->notes = "=1+1";
    EXPECT_EQ(CsvExport::exerciseCsv(exercise).section("\r\n", 2), "2025-03-03,'+Stairs,30.3,,Moderate,,150,'=1+1");

    StateData checkIns = checkInFixture();
    // The reasons are joined with a space before the cell is guarded, so one mark at the front
    // covers the whole text and the @ in the middle needs none.
    checkIns.checkIns.first()->reasons = {"-5 kg to go", "@home"};
    EXPECT_TRUE(CsvExport::checkInCsv(checkIns).endsWith(",50,'-5 kg to go @home"));
}

TEST(CsvExport, DiaryIsSortedByDayWithScaledNutrientsAndNetCarbsUnderThePolicy)
{
    // The dinner row scales by 1.5: 210.4 kcal becomes 315.6 and prints as 316, carbs become 30,
    // fibre 7.5 and erythritol 3, so net carbs are 30 - 7.5 - 3 = 19.5. Calories are rounded to
    // whole numbers and grams to one decimal, with halves going up, as in 30.5 to 31 and 12.25 to
    // 12.3.
    EXPECT_EQ(CsvExport::diaryCsv(diaryFixture()),
              "Date,Meal,Item,Quantity,Unit,Calories (kcal),Protein (g),Fat (g),Total carbs (g),Fibre (g),"
              "Net carbs (g),Source\r\n"
              "2025-03-04,Dinner,\"a\"\"b\",1.5,serving,316,15,6,30,7.5,19.5,Calculated\r\n"
              "2025-03-05,Snacks,\"Tea\nwith milk\",1,cup,31,12.3,1,3,0,3,User entered\r\n"
              "2025-03-06,Breakfast,\"Oats, rolled\",40,g,152,5.2,2.8,26.4,4,22.4,Verified");
}

TEST(CsvExport, WeightHistoryAddsPoundsAndLeavesAbsentMeasuresEmpty)
{
    // Pounds come from the kilograms, with 80 kg giving 176.37 and so 176.4. Whole results drop
    // the decimal, which is why 80 and 25 have no ".0".
    EXPECT_EQ(CsvExport::weightCsv(weightFixture()), "Date,Weight (kg),Weight (lb),Waist (cm),Body fat (%),Notes\r\n"
                                                     "2025-03-01,80,176.4,,,\r\n"
                                                     "2025-03-08,79.5,175.3,90.3,25,\"after run, tired\"");
}

TEST(CsvExport, ExerciseHistoryIsSortedByDayWithEmptyCellsForAbsentValues)
{
    EXPECT_EQ(CsvExport::exerciseCsv(exerciseFixture()),
              "Date,Exercise,Minutes,Distance (km),Intensity,Average heart rate,Estimated energy (kcal),Notes\r\n"
              "2025-03-02,Running,45,5.3,Vigorous,142,420,\"felt \"\"great\"\"\"\r\n"
              "2025-03-03,Walking,30.3,,Moderate,,150,");
}

TEST(CsvExport, CheckInHistoryJoinsReasonsInOneQuotedCell)
{
    // Targets are rounded to whole numbers here, grams included: 1850.5 becomes 1851, 130.4
    // becomes 130 and 99.5 becomes 100. The comma in the second reason makes the joined cell
    // quoted.
    EXPECT_EQ(CsvExport::checkInCsv(checkInFixture()),
              "Date,Weight (kg),Activity,Goal,Decision,Calories before,Calories suggested,Calories after,"
              "Protein after (g),Fat after (g),Net carbs after (g),Reasons\r\n"
              "2025-03-01,82,Moderately Active,Lose Weight,Targets Recalculated,2000,1851,1800,130,100,50,"
              "\"Weight is steady. You ate less, mostly\"");
}

TEST(CsvExport, AnEmptyListExportsTheHeaderAlone)
{
    const StateData empty;
    const QList<std::pair<std::function<QString(const StateData&)>, QString>> exports{
        {CsvExport::diaryCsv, "Date,Meal,Item,Quantity,Unit,Calories (kcal),Protein (g),Fat (g),Total carbs (g),"
                              "Fibre (g),Net carbs (g),Source"},
        {CsvExport::weightCsv, "Date,Weight (kg),Weight (lb),Waist (cm),Body fat (%),Notes"},
        {CsvExport::exerciseCsv, "Date,Exercise,Minutes,Distance (km),Intensity,Average heart rate,"
                                 "Estimated energy (kcal),Notes"},
        {CsvExport::checkInCsv, "Date,Weight (kg),Activity,Goal,Decision,Calories before,Calories suggested,"
                                "Calories after,Protein after (g),Fat after (g),Net carbs after (g),Reasons"},
    };
    for (const auto& [build, header] : exports)
        EXPECT_EQ(build(empty), header);
}

TEST(CsvExport, SaveCsvOffersTheStampedNameAndTheBomPrefixedUtf8Bytes)
{
    ScopedFileDialogs dialogs;
    StateData s = diaryFixture();
    // Accented letters take two bytes each in UTF-8, so a save in another encoding would fail the
    // byte comparison below.
    s.entries.first()->name = QStringLiteral("Crème brûlée");
    const QString text = CsvExport::diaryCsv(s);
    std::optional<SaveOutcome> outcome;
    ExportService::saveCsv(CsvExport::foodDiaryKind, text, QDateTime(QDate(2025, 3, 9), QTime(9, 7)),
                           [&](SaveOutcome o) { outcome = o; });

    // The optional tells a callback that never ran from one that reported a failure.
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->saved);
    ASSERT_EQ(dialogs.fake().saves.size(), 1);
    const auto& request = dialogs.fake().saves.first();
    EXPECT_EQ(request.suggestedName, "Tandelo-food-diary-2025-03-09-0907.csv");
    EXPECT_EQ(request.bytes.left(3), QByteArray("\xEF\xBB\xBF"));
    EXPECT_EQ(request.bytes.mid(3), text.toUtf8());
    // The literal is split before the final "e" because a hex escape takes in every hex digit that
    // follows, and "\xA9e" would be read as one escape.
    EXPECT_TRUE(request.bytes.contains("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                       "e"));
    EXPECT_FALSE(request.bytes.endsWith("\r\n"));
}

TEST(CsvExport, SaveBytesReportsCancelAndFailureApart)
{
    // Each call starts with an empty outcome, so a result from an earlier case cannot pass for the
    // current one.
    const auto save = [] {
        std::optional<SaveOutcome> outcome;
        ExportService::saveBytes("x.csv", "a", [&](SaveOutcome o) { outcome = o; });
        return outcome;
    };
    {
        ScopedFileDialogs dialogs;
        dialogs.fake().saveAnswer = FakeFileDialogs::SaveAnswer::cancel;
        const auto cancelled = save();
        ASSERT_TRUE(cancelled);
        EXPECT_FALSE(cancelled->saved);
        // A cancel is neither saved nor failed, so code that reports errors has to check failed()
        // and not just the absence of saved.
        EXPECT_FALSE(cancelled->failed());

        dialogs.fake().saveAnswer = FakeFileDialogs::SaveAnswer::fail;
        const auto failed = save();
        ASSERT_TRUE(failed);
        EXPECT_FALSE(failed->saved);
        EXPECT_TRUE(failed->failed());
    }
    // With no dialog installed nothing can be saved, and that is a failure, not a cancel.
    const auto previous = FileDialogs::install(nullptr);
    const auto none = save();
    // The earlier dialogs go back before the assertions, because a failing ASSERT leaves the test
    // at once and would keep later tests without any.
    FileDialogs::install(previous);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->failed());
}

TEST(CsvExport, StampPadsHourAndMinute)
{
    // A single-digit minute and midnight cover the padding: 14:05 gives 1405 and 0:00 gives 0000,
    // so stamps keep one width.
    EXPECT_EQ(ExportService::stamp(QDateTime(QDate(2025, 3, 9), QTime(14, 5))), "2025-03-09-1405");
    EXPECT_EQ(ExportService::stamp(QDateTime(QDate(2025, 3, 9), QTime(0, 0))), "2025-03-09-0000");
}
