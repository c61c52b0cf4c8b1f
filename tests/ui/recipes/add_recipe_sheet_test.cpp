// The add-recipe sheet: what it opens with, the forecast, fitting the portion, and what
// confirming or dismissing hands back.
#include "ui/recipes/add_recipe_sheet.h"

#include "data/app_state/app_state.h"
#include "support/state_fixture.h"
#include "support/ui_fixture.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/num_field.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/recipes/forecast_line.h"
#include "ui/trackers/day_change_row.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {

// The state's clock stands on this day, so the sheet calls it Today.
const QString today = QStringLiteral("2025-03-05");
const QString yesterday = QStringLiteral("2025-03-04");

// The nutrients count for one serving, whatever `servings` says: one portion adds 500 kcal. Net
// carbs are carbs less fibre, 46 - 6 = 40 g.
Recipe stew()
{
    Recipe recipe;
    recipe.id = QStringLiteral("stew");
    recipe.name = QStringLiteral("Lentil Stew");
    recipe.servings = 4;
    recipe.nutrients = Nutrients({.kcal = 500, .protein = 30, .fat = 20, .carbs = 46, .fibre = 6});
    return recipe;
}

class AddRecipeSheetTest : public UiTest {
protected:
    void SetUp() override
    {
        // The state is installed in AppScope before any widget is made, so the sheet can find it
        // there.
        UiTest::SetUp();
        state = fixture.makeState();
        AppScope::install(state.get());
        // The first number is the calorie target, the 2,000 kcal that the forecasts are measured
        // against.
        state->setTargets(Targets{2000, 150, 70, 220, 25, 195, {QStringLiteral("kcal")}});
        window = std::make_unique<QWidget>();
        window->resize(600, 900);
        // The window owns the toast host, and toastShown() finds it again through the window.
        new ToastHost(window.get());
        window->show();
        // The tests ask for the window's focus widget and type into it, so it is made the active
        // window.
        QApplication::setActiveWindow(window.get());
    }
    void TearDown() override
    {
        // The window goes first, taking the sheet with it, while the state it shows is still
        // there. The scope is cleared before the state itself is destroyed with the test object.
        window.reset();
        state->dispose();
        AppScope::install(nullptr);
        UiTest::TearDown();
    }

    // Opens the stew's sheet and keeps hold of it and its form. An ASSERT here ends only this
    // helper, not the test that called it. `results` is not reset, so it counts the callbacks of
    // all sheets a test opens.
    void open(std::optional<LogTarget> target = std::nullopt, std::optional<double> servings = std::nullopt,
              bool returnOnly = false)
    {
        showAddRecipeSheet(window.get(), stew(), std::move(target), servings, returnOnly, [this](DiaryResult entry) {
            ++results;
            result = std::move(entry);
        });
        // The newest sheet is taken to be the one just opened, which is why tests that open
        // several dismiss each one before the next.
        sheet = BottomSheet::topOf(window.get());
        ASSERT_TRUE(sheet);
        form = sheet->findChild<AddRecipeSheet*>();
        ASSERT_TRUE(form);
        QApplication::processEvents();
    }
    // Something eaten on `day`, as a recipe entry of `kcal`.
    void eat(const QString& day, double kcal)
    {
        Recipe r;
        r.id = QStringLiteral("eaten");
        r.name = QStringLiteral("Eaten");
        r.nutrients = Nutrients({.kcal = kcal, .protein = 10});
        // One serving at breakfast, so the day's calories grow by exactly `kcal`.
        state->addEntry(state->makeRecipeEntry(r, MealType::breakfast, day, 1));
    }
    // Replaces the text by key presses, as a user would, so the field's own handling of typing
    // runs. An empty `text` types nothing after the Backspace and leaves the field empty.
    void retype(const QString& text)
    {
        QLineEdit* edit = form->servingsField()->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    QString buttonText() const { return form->confirmButton()->text(); }
    // Empty both when there is no banner and when it is hidden, so a test need not tell the two
    // apart.
    QString bannerText() const
    {
        return form->banner() && form->banner()->isVisibleTo(form) ? form->banner()->text() : QString();
    }
    QString toastShown() const { return ToastHost::of(window.get())->currentMessage(); }
    // Picks a day through the real dialog. The key press has to return with the dialog still open,
    // since the lines after it look the dialog up by name, choose the date and press OK.
    void pickDay(const QString& day)
    {
        QTest::keyClick(form->dayRow(), Qt::Key_Space);
        QPointer<QDialog> dialog = window->findChild<QDialog*>(QStringLiteral("dayPickerDialog"));
        ASSERT_TRUE(dialog);
        dialog->findChild<QCalendarWidget*>(QStringLiteral("dayPickerCalendar"))->setSelectedDate(Day::parse(day));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("dayPickerOk")), Qt::LeftButton);
        QApplication::processEvents();
    }

    // Declared before the state so that it outlives it; a test moves the clock through it.
    StateFixture fixture;
    std::unique_ptr<AppState> state;
    std::unique_ptr<QWidget> window;
    // These turn null when the sheet is deleted, so after closing a test accepts either a null
    // pointer or a hidden sheet.
    QPointer<BottomSheet> sheet;
    QPointer<AddRecipeSheet> form;
    // Empty after a dismissal, which looks the same as no callback at all; `results` tells the two
    // apart.
    DiaryResult result;
    int results = 0;
};

TEST_F(AddRecipeSheetTest, MealFollowsTheStateClockAtTheHourEdges)
{
    // Each boundary is tried a minute before and on the hour: breakfast gives way to lunch at 10,
    // to dinner at 15 and to a snack at 21.
    const struct {
        int hour, minute;
        MealType meal;
    } cases[] = {
        {9, 59, MealType::breakfast}, {10, 0, MealType::lunch},   {14, 59, MealType::lunch},
        {15, 0, MealType::dinner},    {20, 59, MealType::dinner}, {21, 0, MealType::snack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        // The clock is set before the sheet opens, since the meal expected is the one for that
        // moment.
        fixture.clockTime = QDateTime(QDate(2025, 3, 5), QTime(c.hour, c.minute));
        open();
        EXPECT_EQ(form->meal(), c.meal);
        EXPECT_EQ(form->servingsField()->text(), QStringLiteral("1"));
        EXPECT_EQ(form->dayRow()->dayText(), QStringLiteral("Today"));
        EXPECT_EQ(buttonText(), QStringLiteral("Add to ") + label(c.meal));
        // The chips' values run 0 to 3 from breakfast to snack. Later tests click the buttons by
        // the same order, so at(2) is dinner.
        EXPECT_EQ(form->mealChips()->value(), std::optional<int>(int(c.meal == MealType::breakfast ? 0
                                                                     : c.meal == MealType::lunch   ? 1
                                                                     : c.meal == MealType::dinner  ? 2
                                                                                                   : 3)));
        sheet->dismiss();
        QApplication::processEvents();
    }
}

TEST_F(AddRecipeSheetTest, ServingsTextDrivesTheButtonAndTheNutrients)
{
    open(std::nullopt, 0.75);
    EXPECT_EQ(form->servingsField()->text(), QStringLiteral("0.75"));
    EXPECT_EQ(buttonText(), QStringLiteral("Add This Portion to Breakfast")); // 9:30
    // The field opens focused with its text selected, so typing replaces it.
    EXPECT_EQ(window->focusWidget(), form->servingsField()->lineEdit());
    EXPECT_EQ(form->servingsField()->lineEdit()->selectedText(), QStringLiteral("0.75"));

    // A comma counts as the decimal point, and the button drops "This Portion" when the number is
    // exactly 1, however it is written. Too small or empty disables the button, while too large
    // only shows a message.
    const struct {
        const char* text;
        double servings;
        const char* button; // null: disabled
        const char* message;
    } cases[] = {
        {"0,5", 0.5, "Add This Portion to Breakfast", ""},
        {"1.0", 1, "Add to Breakfast", ""},
        {"", 0, nullptr, "Enter a number"},
        {"0", 0, nullptr, "Must be at least 0.05"},
        {"25", 25, "Add This Portion to Breakfast", "Must be 20 or less"}, // out of range yet allowed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        retype(QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(form->servings(), c.servings);
        EXPECT_EQ(form->confirmButton()->isEnabled(), c.button != nullptr);
        if (c.button) {
            EXPECT_EQ(buttonText(), QString::fromUtf8(c.button));
        }
        EXPECT_EQ(form->servingsField()->errorText(), QString::fromLatin1(c.message));
    }
    // Half a serving: 500 / 2 = 250 kcal, and (46 - 6) / 2 = 20 g of net carbs.
    retype(QStringLiteral("0,5"));
    EXPECT_EQ(form->nutrientLine()->text(),
              QStringLiteral("250 kcal · Protein 15 g · Fat 10 g · Net Carbs 20 g · Fibre 3 g"));
    retype(QString());
    EXPECT_EQ(form->nutrientLine()->text(),
              QStringLiteral("0 kcal · Protein 0 g · Fat 0 g · Net Carbs 0 g · Fibre 0 g"));
    // With no valid number the portion counts as nothing, so the forecast ends where it began.
    EXPECT_EQ(form->forecastLines()[0]->row().after, form->forecastLines()[0]->row().before);
}

TEST_F(AddRecipeSheetTest, ConfirmLogsTheEntryTellsAndClosesWithIt)
{
    open(std::nullopt, 1.5);
    QTest::mouseClick(form->mealChips()->findChildren<QAbstractButton*>().at(2), Qt::LeftButton);
    EXPECT_EQ(buttonText(), QStringLiteral("Add This Portion to Dinner"));
    // The chip was clicked just before, so focus is put back in the field where Enter is pressed.
    form->servingsField()->lineEdit()->setFocus();
    QTest::keyClick(form->servingsField()->lineEdit(), Qt::Key_Return); // Enter in the field confirms
    QApplication::processEvents();
    ASSERT_EQ(results, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->meal, MealType::dinner);
    EXPECT_EQ(result->date, today);
    EXPECT_DOUBLE_EQ(result->quantity, 1.5);
    const SharedList<DiaryEntry> stored = state->entriesFor(today);
    ASSERT_EQ(stored.size(), 1);
    // The entry handed back is the one that was stored, not a second one with an id of its own.
    EXPECT_EQ(stored[0]->id, result->id);
    EXPECT_EQ(toastShown(), QStringLiteral("Added to Dinner."));
    EXPECT_TRUE(!sheet || !sheet->isVisible());
}

TEST_F(AddRecipeSheetTest, EnterDoesNothingWhileTheButtonIsDisabled)
{
    open();
    retype(QString());
    QTest::keyClick(form->servingsField()->lineEdit(), Qt::Key_Return);
    // Events are run first so that a close or callback still waiting in the queue would show in
    // the checks.
    QApplication::processEvents();
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(sheet);
    EXPECT_TRUE(state->entriesFor(today).isEmpty());
}

TEST_F(AddRecipeSheetTest, ReturnOnlyBuildsTheEntryForTheTargetWithoutLoggingIt)
{
    // The target differs from what the sheet would choose by itself, today's breakfast at 9:30, so
    // the date and meal checked below can only come from the target.
    open(LogTarget{yesterday, MealType::lunch}, 2, true);
    // The meal, day and forecast parts are not made at all in this mode, while the adjust button
    // exists and is just hidden.
    EXPECT_FALSE(form->mealChips());
    EXPECT_FALSE(form->dayRow());
    EXPECT_FALSE(form->forecast());
    EXPECT_FALSE(form->adjustButton()->isVisibleTo(form));
    EXPECT_EQ(buttonText(), QStringLiteral("Use this portion"));
    QTest::mouseClick(form->confirmButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(results, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->date, yesterday);
    EXPECT_EQ(result->meal, MealType::lunch);
    EXPECT_DOUBLE_EQ(result->quantity, 2);
    // Neither the target's day nor today may gain an entry, and no toast claims that one was
    // added.
    EXPECT_TRUE(state->entriesFor(yesterday).isEmpty());
    EXPECT_TRUE(state->entriesFor(today).isEmpty());
    EXPECT_TRUE(toastShown().isEmpty());
}

TEST_F(AddRecipeSheetTest, AnotherDayForecastsThatDayWithoutAdjust)
{
    // The two days get different totals so that the forecast's `before` value shows which day it
    // was read from.
    eat(today, 900);
    eat(yesterday, 1200);
    open(LogTarget{yesterday, MealType::dinner});
    EXPECT_EQ(form->dayRow()->dayText(), QStringLiteral("Yesterday"));
    EXPECT_FALSE(form->adjustButton()->isVisibleTo(form));
    const ForecastLine* kcal = form->forecastLines()[0];
    EXPECT_DOUBLE_EQ(kcal->row().before, 1200);
    // 1,200 eaten and 500 for one serving make 1,700.
    EXPECT_EQ(kcal->valuesText(), QStringLiteral("1,200 → 1,700 / 2,000 kcal"));

    // Picking today brings the adjust button and today's totals.
    pickDay(today);
    EXPECT_EQ(form->dayRow()->dayText(), QStringLiteral("Today"));
    EXPECT_TRUE(form->adjustButton()->isVisibleTo(form));
    EXPECT_DOUBLE_EQ(form->forecastLines()[0]->row().before, 900);

    // The sheet follows diary changes made while it is open, keeping what is typed.
    retype(QStringLiteral("0.5"));
    // This entry is added behind the open sheet: 900 + 100 = 1,000. `before` is what has been
    // eaten, without the portion being typed.
    eat(today, 100);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(form->forecastLines()[0]->row().before, 1000);
    EXPECT_EQ(form->servingsField()->text(), QStringLiteral("0.5"));
    EXPECT_EQ(window->focusWidget(), form->servingsField()->lineEdit());
}

TEST_F(AddRecipeSheetTest, AdjustGivesOneOfThreeMessages)
{
    // The sheet opens at 1.5 servings of 500 kcal each time. With 2,000 kcal left a full serving
    // fits and 1.5 comes down to 1. With 300 left the portion is 300 / 500 = 0.6. With 100 left
    // the sheet warns and leaves the field alone.
    const struct {
        double eaten;
        const char* servings;
        const char* message;
        bool warning;
    } cases[] = {
        {0, "1", "A full serving fits your remaining targets.", false},
        {1700, "0.6", "Recommended portion: 0.6 serving", false},
        {1900, "1.5", "This meal doesn't fit your remaining targets well.", true}, // servings stay as typed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Clears what the case before it ate, so that `eaten` is the whole of the day's calories.
        for (const Shared<DiaryEntry>& entry : state->entriesFor(today))
            state->deleteEntry(entry);
        if (c.eaten > 0)
            eat(today, c.eaten);
        open(std::nullopt, 1.5);
        QTest::mouseClick(form->adjustButton(), Qt::LeftButton);
        EXPECT_EQ(form->servingsField()->text(), QString::fromLatin1(c.servings));
        EXPECT_EQ(bannerText(), QString::fromLatin1(c.message));
        ASSERT_TRUE(form->banner());
        EXPECT_EQ(form->banner()->isWarning(), c.warning);
        sheet->dismiss();
        QApplication::processEvents();
    }
}

TEST_F(AddRecipeSheetTest, BannerStaysThroughMealAndDayButGoesOnTyping)
{
    // Only 100 kcal are left, so adjusting brings up the warning banner.
    eat(today, 1900);
    open();
    QTest::mouseClick(form->adjustButton(), Qt::LeftButton);
    ASSERT_FALSE(bannerText().isEmpty());
    QTest::mouseClick(form->mealChips()->findChildren<QAbstractButton*>().at(3), Qt::LeftButton);
    // The banner has to stay even though the adjust button is not offered for yesterday.
    pickDay(yesterday);
    EXPECT_FALSE(bannerText().isEmpty());
    // Typed without going through retype(), so a single key press is enough to take the banner
    // away.
    QTest::keyClicks(form->servingsField()->lineEdit(), QStringLiteral("2"));
    EXPECT_TRUE(bannerText().isEmpty());
}

TEST_F(AddRecipeSheetTest, DismissingGivesNothingAndStoresNothing)
{
    open();
    QTest::keyClick(form->servingsField()->lineEdit(), Qt::Key_Escape);
    QApplication::processEvents();
    // Dismissing still calls back, once, with an empty result, so the caller learns that the sheet
    // is gone.
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(result);
    EXPECT_TRUE(!sheet || !sheet->isVisible());
    EXPECT_TRUE(state->entriesFor(today).isEmpty());
}

TEST(ForecastLineTest, OverOnlyPastHalfAPercent)
{
    // The mark is on only above 1.005 times the target: 2,010 of 2,000 is still within it and
    // 2,011 is not. With a target of 0 any amount is over. What was there before plays no part.
    const struct {
        double after, target;
        bool over;
        const char* text;
    } cases[] = {
        {2010, 2000, false, "1,500 → 2,010 / 2,000 kcal"}, // exactly 1.005 × target
        {2011, 2000, true, "1,500 → 2,011 / 2,000 kcal"},
        {1, 0, true, "1,500 → 1 / 0 kcal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ForecastLine line({QStringLiteral("Calories"), 1500, c.after, c.target, QStringLiteral("kcal")});
        EXPECT_EQ(line.showsOver(), c.over);
        EXPECT_EQ(line.valuesText(), QString::fromUtf8(c.text));
    }
    // 100.5 of 100 sits right on the edge and is not over, although the rounded text reads 101 /
    // 100.
    ForecastLine grams({QStringLiteral("Protein"), 40.4, 100.5, 100, QStringLiteral("g")});
    EXPECT_FALSE(grams.showsOver());
    EXPECT_EQ(grams.valuesText(), QStringLiteral("40 → 101 / 100 g"));
}

// A short line of amounts breaks only when the sheet is too narrow for it, not at the width
// a wrapped label would guess for it.
// The sheet aligns its rows again at every change of font or style; the column must come out
// the same each time, as wide as the widest label needs and no wider.
TEST(ForecastLineTest, TheLabelColumnKeepsItsWidthThroughRealignments)
{
    ForecastLine line({QStringLiteral("Net Carbs"), 10, 20, 30, QStringLiteral("g")});
    // The width wanted is the text's own plus 8 pixels.
    const int needed = line.labelHint();
    EXPECT_EQ(needed, line.fontMetrics().horizontalAdvance(QStringLiteral("Net Carbs")) + 8);
    for (int round = 0; round < 3; ++round) {
        // Were the hint to include the width set here, it would grow by the margin every round;
        // the loop catches that.
        line.setLabelWidth(std::max(ForecastLine::labelWidth, line.labelHint()));
        EXPECT_EQ(line.labelHint(), needed) << round;
    }
}

TEST(ForecastLineTest, AmountsWrapOnlyWhenTheLineIsTooNarrow)
{
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    auto* line = new ForecastLine({QStringLiteral("Calories"), 1800, 2175, 2000, QStringLiteral("kcal")});
    column->addWidget(line);
    // The stretch takes up the spare height, so the label is only as tall as its text needs and
    // its height tells the number of lines.
    column->addStretch(1);
    auto* values = line->findChild<QLabel*>(QStringLiteral("forecastValues"));
    ASSERT_TRUE(values);
    host.show();
    for (const auto& [width, wraps] : {std::pair{560, false}, std::pair{240, true}}) {
        SCOPED_TRACE(width);
        host.resize(width, 300);
        QApplication::processEvents();
        // Two line spacings or more in height mean that the text has wrapped.
        EXPECT_EQ(values->height() >= 2 * values->fontMetrics().lineSpacing(), wraps);
    }
}

// Pictures to look at: today with a fitted portion and a target passed, another day, and
// return-only, in a wide and a narrow window at both text sizes.
TEST_F(AddRecipeSheetTest, Pictures)
{
    // Leaves 300 kcal, so the fitted portion in the picture is 0.6 serving.
    eat(today, 1700);
    // 0.75 of 500 is 375, which brings yesterday to 2,175 of 2,000.
    eat(yesterday, 1800); // the portion takes yesterday's calories over
    for (const double scale : {1.0, 2.0}) {
        // The theme is applied before the sheets open, so they are built at this text size.
        applyTheme(*qApp, buildTheme(false, scale));
        for (const int width : {1200, 600}) {
            window->resize(width, 900);
            const QString suffix = QStringLiteral("_%1_%2x").arg(width).arg(int(scale));
            open();
            QTest::mouseClick(form->adjustButton(), Qt::LeftButton);
            retype(QStringLiteral("1.25"));
            // Typing took the first banner away; adjusting again brings it back, so the picture
            // shows both the fitted portion and its message.
            QTest::mouseClick(form->adjustButton(), Qt::LeftButton);
            saveScreen(window.get(), QStringLiteral("add_recipe_today") + suffix);
            sheet->dismiss();
            QApplication::processEvents();
            open(LogTarget{yesterday, MealType::dinner}, 0.75);
            saveScreen(window.get(), QStringLiteral("add_recipe_yesterday") + suffix);
            sheet->dismiss();
            QApplication::processEvents();
            open(LogTarget{today, MealType::lunch}, 2, true);
            saveScreen(window.get(), QStringLiteral("add_recipe_return_only") + suffix);
            sheet->dismiss();
            QApplication::processEvents();
        }
    }
}

} // namespace
