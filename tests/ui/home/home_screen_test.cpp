// The Home dashboard over a real state: its layouts, quick actions, meal rows and the
// rebuild after a change.
#include "ui/home/home_screen.h"

#include "support/clipped_text.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/common/chart/macro_ring.h"
#include "ui/common/list_card/tap_surface.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/eat/what_can_i_eat_screen.h"
#include "ui/home/daily_target_card.h"
#include "ui/home/remaining_card.h"
#include "ui/home_fixture.h"
#include "ui/kept_widgets.h"
#include "ui/shell/shell.h"
#include "ui/trackers/water_screen.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace {

// Puts a HomeScreen at the root of a real Navigator. A test prepares the state, calls open(), then
// reads widgets by object name. After a later change to the state it calls settle() before looking
// again, because the cards refresh on a later turn of the event loop.
class HomeScreenTest : public HomeTest {
protected:
    std::unique_ptr<Navigator> window;
    // Set by open() alone and never deleted here. It is valid only as long as the window that
    // open() made with it, so a pointer kept from before a second open() must not be used.
    HomeScreen* home = nullptr;

    // The home view at the bottom of a window's page stack, with the window's message host.
    void open(QSize size = {800, 900})
    {
        // Tests that loop over cases call open() again. The assignment then destroys the previous
        // window, so each case starts with a fresh page stack and no old message.
        window = std::make_unique<Navigator>();
        home = new HomeScreen;
        window->setRoot(home);
        // No pointer is kept: the host is built on the window, and tests reach it through
        // ToastHost::of(home).
        new ToastHost(window.get());
        window->resize(size);
        window->show();
        // Sizes and positions mean something only once the shown window has been laid out.
        settle();
    }
    void TearDown() override
    {
        // The window goes before the base class takes down what it set up, so no widget outlives
        // the state it shows.
        window.reset();
        HomeTest::TearDown();
    }

    // A missing widget is recorded as a failure and comes back as null. EXPECT is used because
    // ASSERT needs a function that returns void. Callers that go on to use the pointer should put
    // ASSERT_TRUE first where absence is a real possibility.
    template <class T = QWidget>
    T* find(const QString& name) const
    {
        T* found = home->findChild<T*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    QString text(const QString& name) const { return find<QLabel>(name)->text(); }
    // Gives a card's rectangle in the home view's coordinates, so cards that sit in different
    // parent widgets can be compared with each other.
    QRect placeOf(const QString& card) const
    {
        QWidget* w = find(card);
        return QRect(w->mapTo(home, QPoint(0, 0)), w->size());
    }
    // The meal rows from top to bottom, by meal.
    QStringList mealRows() const
    {
        // findChildren gives the order of the object tree, which need not be the order on screen,
        // hence the sort by global y below. A row added late may be the last child and still be
        // shown first.
        QList<TapSurface*> rows;
        for (TapSurface* row : home->findChildren<TapSurface*>())
            if (row->objectName().startsWith(QLatin1String("mealRow_")))
                rows.append(row);
        std::sort(rows.begin(), rows.end(),
                  [](QWidget* a, QWidget* b) { return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y(); });
        QStringList names;
        // "mealRow_" is 8 characters long, so "mealRow_lunch" gives "lunch".
        for (TapSurface* row : rows)
            names.append(row->objectName().mid(8));
        return names;
    }
};

// One window is resized through all the cases, so the layout has to switch back from two columns
// to one (1400 to 1099) as well as start in either. 1099 and 1100 pin the exact limit.
TEST_F(HomeScreenTest, TwoColumnsFromAWindow1100Wide)
{
    const struct {
        int width;
        bool twoColumn;
        int maxWidth;
    } cases[] = {{1100, true, 1180}, {1400, true, 1180}, {1099, false, 760}, {800, false, 760}};
    open();
    for (const auto& c : cases) {
        window->resize(c.width, 900);
        settle();
        EXPECT_EQ(home->isTwoColumn(), c.twoColumn) << c.width;
        EXPECT_EQ(home->body()->maxWidth(), c.maxWidth) << c.width;
        const QRect checkIn = placeOf(QStringLiteral("homeCheckInCard"));
        const QRect target = placeOf(QStringLiteral("homeDailyTargetCard"));
        const QRect left = placeOf(QStringLiteral("homeRemainingCard"));
        const QRect activity = placeOf(QStringLiteral("homeActivityCard"));
        const QRect meals = placeOf(QStringLiteral("homeMealsCard"));
        // The daily target card always follows the check-in card 12 below it.
        EXPECT_EQ(target.top(), checkIn.bottom() + 1 + 12) << c.width;
        // QRect::bottom() is the last row inside the rectangle, top + height - 1. The + 1 steps
        // out of the card and 12 is the gap: a card at top 0 with height 100 has bottom 99, and
        // the next one starts at 112.
        EXPECT_EQ(activity.top(), left.bottom() + 1 + 12) << c.width;
        EXPECT_EQ(meals.top(), activity.bottom() + 1 + 12) << c.width;
        if (c.twoColumn) {
            // With two columns the remaining card heads the second one: level with the check-in
            // card, 16 to its right and just as wide. With one column it follows the daily target
            // card instead.
            EXPECT_EQ(left.top(), checkIn.top()) << c.width;
            EXPECT_EQ(left.left(), checkIn.right() + 1 + 16) << c.width;
            EXPECT_EQ(left.width(), checkIn.width()) << c.width;
        } else {
            EXPECT_EQ(left.top(), target.bottom() + 1 + 12) << c.width;
            EXPECT_EQ(left.left(), checkIn.left()) << c.width;
        }
        // Measured from the left edge of the first card to the right edge of the meals card, which
        // spans both columns when there are two. The limit is 1180 - 32 = 1148 with two columns
        // and 760 - 32 = 728 with one.
        EXPECT_LE(meals.right() - checkIn.left() + 1, c.maxWidth - 32) << c.width;
    }
}

TEST_F(HomeScreenTest, GreetingAndDateFollowTheStateClock)
{
    // Set before open(), so the very first build already has the name.
    state->updateProfile([](Profile& p) { p.firstName = QStringLiteral("Ana"); });
    open();
    EXPECT_EQ(text(QStringLiteral("homeGreeting")), QStringLiteral("Good Morning, Ana!"));
    EXPECT_EQ(text(QStringLiteral("homeDate")), QStringLiteral("Wednesday, March 5, 2025"));

    // Past midnight the next rebuild shows the new day, on the cards too.
    clockTime = QDateTime(QDate(2025, 3, 6), QTime(18, 0));
    // Moving the clock does not touch the state; this entry is the change that brings the rebuild.
    // It is dated the new day, so the 500 mL in the tile shows that the card now reads March 6 and
    // not the day it was opened on.
    state->addWater(QStringLiteral("2025-03-06"), 500);
    settle();
    EXPECT_EQ(text(QStringLiteral("homeGreeting")), QStringLiteral("Good Evening, Ana!"));
    EXPECT_EQ(text(QStringLiteral("homeDate")), QStringLiteral("Thursday, March 6, 2025"));
    EXPECT_EQ(text(QStringLiteral("waterTileValue")), QStringLiteral("500\u00A0mL / 2.5\u00A0L"));
}

namespace {

// The lines a wrapping label shows its text in, at its width.
QStringList shownLines(const QLabel* label)
{
    // Lays the text out a second time with the label's own font and width, since QLabel does not
    // tell where it wrapped. Breaks come at word ends only, and a no-break space is not one, which
    // is what holds a figure and its unit together.
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // createLine() returns an invalid line once the text is used up. Each line needs its width set
    // before its textLength() tells how much text fitted.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        // The space at which the text wrapped still belongs to the line it ends, so it is trimmed
        // off.
        lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

// At every text size and width the activity tiles keep each figure with its unit on one line
// ("2.5 L", "143 kcal est."): the tile grows instead, and no text is cut.
TEST_F(HomeScreenTest, AFigureKeepsItsUnitOnItsLineAtEveryTextSize)
{
    state->addWater(today, 500);
    exercise(today, 25, 143);
    open();
    // Anchored at the start of a line: if "143 kcal" broke in the middle, the next line would
    // begin with "kcal" and match. A line such as "2.5 L" begins with its figure and does not.
    const QRegularExpression unitFirst(QStringLiteral("^(m?L|oz|kcal|est\\.|min|h)\\b"));
    for (const double scale : {1.0, 1.3, 2.0}) {
        for (const int width : {1280, 700, 420}) {
            SCOPED_TRACE(testing::Message() << scale << "x at " << width);
            // The theme applies to the whole application, so the open window is restyled in place.
            // The resize and settle() have to follow before any line is measured.
            applyTheme(*qApp, buildTheme(false, scale));
            window->resize(width, 900);
            settle();
            for (const char* tile : {"waterTileValue", "exerciseTileValue"}) {
                const QStringList lines = shownLines(find<QLabel>(QString::fromLatin1(tile)));
                for (const QString& line : lines)
                    EXPECT_FALSE(unitFirst.match(line).hasMatch())
                        << tile << " breaks before its unit: " << lines.join(QStringLiteral(" | ")).toStdString();
            }
            // The other half of the rule: text that stays on one line must not do so by being cut
            // off.
            const QStringList cut = clippedLabels(find(QStringLiteral("homeActivityCard")));
            EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
            if (scale == 1.3 && width == 420)
                saveScreen(find(QStringLiteral("homeActivityCard")), QStringLiteral("home_activity_130"));
        }
    }
}

// Each case opens a new window, so the toast seen in the metric case cannot satisfy the check in
// the imperial one. 8 US fluid ounces are 8 x 29.5735295625 = 236.5882365 mL, stored without
// rounding although the label says just "8 oz".
TEST_F(HomeScreenTest, WaterChipAddsOneEntryOfTheUnitSystemsAmount)
{
    const struct {
        UnitSystem units;
        const char* label;
        double ml;
    } cases[] = {{UnitSystem::metric, "250 mL water", 250}, {UnitSystem::imperial, "8 oz water", 236.5882365}};
    for (const auto& c : cases) {
        // The state lives through both cases; without this the second case would find the two
        // entries of the first and fail its count of one.
        state->water.clear();
        state->updateProfile([&](Profile& p) { p.units = c.units; });
        open();
        auto* chip = find<QPushButton>(QStringLiteral("waterChip"));
        EXPECT_EQ(chip->text(), QString::fromLatin1(c.label));
        QTest::mouseClick(chip, Qt::LeftButton);
        // Read with no settle() in between: the click stores the entry at once, and only the
        // card's refresh waits.
        const SharedList<WaterEntry> entries = state->waterEntries(today);
        ASSERT_EQ(entries.size(), 1) << c.label;
        EXPECT_DOUBLE_EQ(entries.first()->ml, c.ml);
        EXPECT_EQ(ToastHost::of(home)->currentMessage(), QStringLiteral("Water added."));
        // Lets the refresh finish, so that the second press goes to the chip as it stands after
        // the first entry.
        settle();
        // A second press on the rebuilt card adds a second entry.
        QTest::mouseClick(find<QPushButton>(QStringLiteral("waterChip")), Qt::LeftButton);
        EXPECT_EQ(state->waterEntries(today).size(), 2) << c.label;
    }
}

TEST_F(HomeScreenTest, MealRowsFollowThePatternAndTheDaysEntries)
{
    // Two meals a day without snacks gives lunch and dinner. Breakfast and snack can then appear
    // only because something was logged under them.
    state->updateProfile([](Profile& p) {
        p.mealsPerDay = 2;
        p.snacks = false;
    });
    open();
    EXPECT_EQ(mealRows(), (QStringList{QStringLiteral("lunch"), QStringLiteral("dinner")}));
    ASSERT_TRUE(home->findChild<QWidget*>(QStringLiteral("mealRow_lunch")));
    EXPECT_EQ(find(QStringLiteral("mealRow_lunch"))->findChild<QLabel*>(QStringLiteral("mealSubtitle"))->text(),
              QStringLiteral("Nothing logged"));

    // The snack is logged before the breakfast but must still be shown last: rows follow the order
    // of the day, not the order of entry.
    eat(today, MealType::snack, QStringLiteral("Apple"), {.kcal = 95, .carbs = 25, .fibre = 4});
    eat(today, MealType::breakfast, QStringLiteral("Oats"), {.kcal = 300, .carbs = 54, .fibre = 8});
    eat(today, MealType::breakfast, QStringLiteral("Milk"), {.kcal = 1100, .carbs = 12});
    // Logged under another date. Today's dinner row has to go on saying "Nothing logged".
    eat(QStringLiteral("2025-03-04"), MealType::dinner, QStringLiteral("Yesterday's soup"), {.kcal = 200});
    settle();
    EXPECT_EQ(mealRows(), (QStringList{QStringLiteral("breakfast"), QStringLiteral("lunch"), QStringLiteral("dinner"),
                                       QStringLiteral("snack")}));
    QWidget* breakfast = find(QStringLiteral("mealRow_breakfast"));
    ASSERT_TRUE(breakfast);
    // Oats and milk are summed: 300 + 1100 = 1,400 kcal, and net carbs are carbs less fibre, (54 -
    // 8) + 12 = 58 g. The names keep the order in which they were logged.
    EXPECT_EQ(breakfast->accessibleName(), QStringLiteral("Breakfast, Oats, Milk, 1,400 kcal, 58 g net"));
    EXPECT_EQ(find(QStringLiteral("mealRow_dinner"))->accessibleName(), QStringLiteral("Dinner, Nothing logged"));
}

// Works each control from the keyboard, with focus and Space, so a card that answered only to the
// mouse would fail here.
TEST_F(HomeScreenTest, PagesOpenedFromTheCards)
{
    const struct {
        const char* control;
        bool due;
        const char* page;
    } cases[] = {
        {"checkInSchedule", false, CheckInFlow::staticMetaObject.className()},
        {"startCheckIn", true, CheckInFlow::staticMetaObject.className()},
        {"whatCanIEat", false, WhatCanIEatScreen::staticMetaObject.className()},
        {"waterTile", false, WaterScreen::staticMetaObject.className()},
    };
    for (const auto& c : cases) {
        // The check-in card offers a different control in each situation: "startCheckIn" when a
        // check-in is due today, "checkInSchedule" when none is planned.
        state->updateProfile([&](Profile& p) { p.nextCheckIn = c.due ? std::optional<QString>(today) : std::nullopt; });
        open();
        QWidget* control = find(QString::fromLatin1(c.control));
        ASSERT_TRUE(control);
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Space);
        // The root page does not count towards the depth, so 1 means that exactly one page was
        // opened over Home.
        ASSERT_EQ(window->depth(), 1) << c.control;
        EXPECT_STREQ(window->top()->metaObject()->className(), c.page) << c.control;
    }
}

// Today is March 5, so a check-in on March 6 reads "1 Day" and one on March 1 is overdue. The
// interval of 7 days makes the ready title "weekly".
TEST_F(HomeScreenTest, CheckInCardFollowsTheScheduleAfterAChange)
{
    state->updateProfile([](Profile& p) {
        p.checkInDays = 7;
        p.nextCheckIn = QStringLiteral("2025-03-06");
    });
    open();
    EXPECT_EQ(text(QStringLiteral("checkInValue")), QStringLiteral("1 Day"));

    // The card changes on the next turn of the event loop, not inside the change.
    state->updateProfile([](Profile& p) { p.nextCheckIn = QStringLiteral("2025-03-01"); });
    // Looked up before settle(): the old label has to be there still, which shows that the rebuild
    // does not run inside updateProfile().
    EXPECT_TRUE(home->findChild<QLabel*>(QStringLiteral("checkInValue")));
    settle();
    EXPECT_FALSE(home->findChild<QLabel*>(QStringLiteral("checkInValue")));
    EXPECT_EQ(text(QStringLiteral("checkInTitle")), QStringLiteral("Your weekly check-in is ready"));

    state->updateProfile([](Profile& p) {
        p.checkInDays = 14;
        // Without a next date the card reads "Manual" whatever the interval, here 14 days.
        p.nextCheckIn.reset();
    });
    settle();
    EXPECT_EQ(text(QStringLiteral("checkInValue")), QStringLiteral("Manual \u2014 start any time"));
}

TEST_F(HomeScreenTest, CardsShowTheDaysFigures)
{
    state->updateProfile([](Profile& p) { p.exerciseAdjustPct = 50; });
    // Calories: 2150.6 - 1950 = 200.6, shown as 201 over. Protein: 80 g remain after these 40,
    // from a target of 120 g.
    eat(today, MealType::lunch, QStringLiteral("Salad"),
        {.kcal = 2150.6, .protein = 40, .fat = 70.6, .carbs = 30, .fibre = 10});
    exercise(today, 45, 300);
    open();
    // Budget 1,800 + 150 of credited exercise.
    auto* calories = find<MacroRing>(QStringLiteral("ring_Calories"));
    EXPECT_DOUBLE_EQ(calories->fields().target, 1950);
    EXPECT_EQ(text(QStringLiteral("exerciseCredit")),
              QStringLiteral("Calorie target includes 150 kcal from exercise (50% of your estimate)."));
    EXPECT_EQ(find(QStringLiteral("left_Calories"))->accessibleName(), QStringLiteral("Calories 201 kcal over target"));
    EXPECT_EQ(find(QStringLiteral("left_Fat"))->accessibleName(), QStringLiteral("Fat 1 g over target"));
    EXPECT_EQ(find(QStringLiteral("left_Protein"))->accessibleName(), QStringLiteral("Protein 80 g remaining"));
    EXPECT_EQ(text(QStringLiteral("exerciseTileValue")), QStringLiteral("45\u00A0min \u00B7 300\u00A0kcal\u00A0est."));
    // A day without a step count invites one with "Add" and does not show a zero.
    EXPECT_EQ(text(QStringLiteral("stepsTileValue")), QStringLiteral("Add"));

    // With a credit of 0% the 300 kcal of exercise no longer raise the budget, so the target drops
    // from 1,950 to 1,800.
    state->updateProfile([](Profile& p) { p.exerciseAdjustPct = 0; });
    state->setSteps(today, 8412);
    settle();
    EXPECT_DOUBLE_EQ(find<MacroRing>(QStringLiteral("ring_Calories"))->fields().target, 1800);
    // The credit line stays in the card and is only hidden. The test therefore asks for its
    // visibility, not for its absence.
    EXPECT_FALSE(find(QStringLiteral("exerciseCredit"))->isVisibleTo(home));
    EXPECT_EQ(text(QStringLiteral("stepsTileValue")), QStringLiteral("8,412"));
}

TEST_F(HomeScreenTest, ARefreshShowsTheNewFiguresInTheWidgetsItKeeps)
{
    eat(today, MealType::breakfast, QStringLiteral("Oats"), {.kcal = 300, .carbs = 54, .fibre = 8});
    open();
    // A QPointer turns null when its widget is deleted, so a refresh that replaced the row would
    // show up as a failed check and not as a dangling pointer.
    const QPointer<QWidget> lunch = find(QStringLiteral("mealRow_lunch"));
    const QPointer<QLabel> water = find<QLabel>(QStringLiteral("waterTileValue"));
    const QPointer<MacroRing> calories = find<MacroRing>(QStringLiteral("ring_Calories"));
    const QPointer<QWidget> proteinLeft = find(QStringLiteral("left_Protein"));
    // Taken once the screen has settled: gone() and made() further down count against the widgets
    // present at this moment.
    const WidgetSnapshot before(home);

    // Each change shows in the widget that showed the old figure; no widget goes or comes.
    state->addWater(today, 250);
    settle();
    EXPECT_EQ(water->text(), QStringLiteral("250\u00A0mL / 2.5\u00A0L"));
    eat(today, MealType::lunch, QStringLiteral("Soup"), {.kcal = 200, .protein = 30, .carbs = 10});
    settle();
    ASSERT_TRUE(lunch);
    EXPECT_EQ(lunch, find(QStringLiteral("mealRow_lunch")));
    EXPECT_EQ(lunch->findChild<QLabel*>(QStringLiteral("mealSubtitle"))->text(), QStringLiteral("Soup"));
    EXPECT_EQ(lunch->accessibleName(), QStringLiteral("Lunch, Soup, 200 kcal, 10 g net"));
    // 300 kcal of oats logged before opening plus 200 of soup. The 30 g of protein likewise bring
    // what is left from 120 to 90.
    EXPECT_DOUBLE_EQ(calories->fields().value, 500);
    EXPECT_EQ(proteinLeft->accessibleName(), QStringLiteral("Protein 90 g remaining"));
    EXPECT_EQ(before.gone(), 0);
    EXPECT_EQ(before.made(), 0);

    // Deleting the soup puts the row back to "nothing logged", in place.
    state->deleteEntry(state->entriesForMeal(today, MealType::lunch).first());
    settle();
    EXPECT_EQ(find(QStringLiteral("mealRow_lunch")), lunch.data());
    EXPECT_EQ(lunch->accessibleName(), QStringLiteral("Lunch, Nothing logged"));
    EXPECT_EQ(before.gone(), 0);
}

TEST_F(HomeScreenTest, TheFocusedChipKeepsTheFocusWhileItsCardRefreshes)
{
    open();
    auto* chip = find<QPushButton>(QStringLiteral("waterChip"));
    chip->setFocus(Qt::TabFocusReason);
    for (int press = 1; press <= 3; ++press) {
        // The key goes to whatever holds the focus, not to the chip by name. If a refresh dropped
        // the focus, the next press would miss and the count of three entries would fail too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), chip) << press;
    }
    EXPECT_EQ(state->waterEntries(today).size(), 3);
    // Tab goes on from it as before: to "Log weight" beside it.
    QTest::keyClick(chip, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find(QStringLiteral("logWeightChip")));
}

TEST_F(HomeScreenTest, TabGoesFromSeeAllThroughTheMealRowsAsShownAfterARowIsAdded)
{
    state->updateProfile([](Profile& p) {
        p.mealsPerDay = 2;
        p.snacks = false;
    });
    open();
    // Breakfast and a snack come before and after the rows there were.
    eat(today, MealType::breakfast, QStringLiteral("Oats"), {.kcal = 300});
    // Qt's default tab order is the order in which widgets were made, which would put the two new
    // rows after the old ones. The walk below passes only if the order is set again to match the
    // screen.
    eat(today, MealType::snack, QStringLiteral("Apple"), {.kcal = 95});
    settle();
    // Fatal on mismatch, because the loop below takes its expected focus order from this same
    // list.
    ASSERT_EQ(mealRows(), (QStringList{QStringLiteral("breakfast"), QStringLiteral("lunch"), QStringLiteral("dinner"),
                                       QStringLiteral("snack")}));
    find(QStringLiteral("seeAllMeals"))->setFocus(Qt::TabFocusReason);
    for (const QString& meal : mealRows()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), find(QStringLiteral("mealRow_") + meal)) << meal.toStdString();
    }
}

// The content width is what the diameter rule works on: 400 - 32 = 368, and (368 - 24) / 4 = 86. A
// card of 304 lands exactly on the lower limit of 62 and one of 440 on the upper limit of 96.
TEST(DailyTargetCardRings, DiameterFollowsTheCardsWidth)
{
    // Content width = card width less 16 on each side.
    const struct {
        int cardWidth;
        double diameter;
    } cases[] = {{300, 62}, {304, 62}, {400, 86}, {439, 95.75}, {440, 96}, {700, 96}};
    for (const auto& c : cases) {
        // A bare card needs the state only while it builds.
        StateFixture fixture;
        auto state = fixture.makeState(std::make_shared<const Catalog>());
        state->load();
        // The card is given only a date and finds the state through AppScope, so the state has to
        // be installed before the card is made.
        AppScope::install(state.get());
        DailyTargetCard card(QStringLiteral("2025-03-05"));
        card.resize(c.cardWidth, 400);
        card.show();
        QApplication::processEvents();
        QList<MacroRing*> rings = card.findChildren<MacroRing*>();
        // Fatal on mismatch, since last() below must not be called on an empty list.
        ASSERT_EQ(rings.size(), 4);
        std::sort(rings.begin(), rings.end(), [](const MacroRing* a, const MacroRing* b) { return a->x() < b->x(); });
        for (qsizetype i = 0; i < rings.size(); ++i) {
            EXPECT_DOUBLE_EQ(rings[i]->fields().size, c.diameter) << c.cardWidth;
            if (i > 0) { // the rings keep their size; only the gaps between them give way
                // Rings may touch but not overlap. At a card width of 300 the content is 268 wide
                // and four rings of 62 take 248, which leaves 20 for the three gaps between them.
                EXPECT_GE(rings[i]->x(), rings[i - 1]->geometry().right() + 1) << c.cardWidth << " ring " << i;
            }
        }
        EXPECT_LE(rings.last()->geometry().right(), rings.last()->parentWidget()->width() - 1) << c.cardWidth;
        // Clears the scope before the state is destroyed at the end of this pass, so that it never
        // points to a dead state.
        AppScope::install(nullptr);
    }
}

// Has no window of its own: each case builds a whole Shell, because switching tabs needs the shell
// around the Home view.
class HomeInShellTest : public HomeTest {};

TEST_F(HomeInShellTest, TilesRowsAndSeeAllSwitchTabs)
{
    // Gives the breakfast row something to show, and it stays logged for all three cases.
    eat(today, MealType::breakfast, QStringLiteral("Oats"), {.kcal = 300});
    const struct {
        const char* control;
        int tab;
    } cases[] = {{"seeAllMeals", mealsTab}, {"mealRow_breakfast", mealsTab}, {"exerciseTile", exerciseTab}};
    for (const auto& c : cases) {
        Navigator window;
        auto* shell = new Shell;
        window.setRoot(shell);
        window.resize(1200, 800);
        window.show();
        settle();
        // A page over the shell closes on the way.
        window.push(new CheckInFlow);
        // The Home view comes from the shell's own tab, not from a separate HomeScreen, so its
        // controls act on this shell.
        auto* home = qobject_cast<HomeScreen*>(shell->tabView(homeTab));
        ASSERT_TRUE(home);
        auto* control = home->findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_TRUE(control) << c.control;
        QTest::mouseClick(control, Qt::LeftButton);
        // One click has to do both: select the tab and bring the depth from 1, for the pushed
        // page, back to 0. Otherwise the new tab would stay hidden beneath that page.
        EXPECT_EQ(shell->index(), c.tab) << c.control;
        EXPECT_EQ(window.depth(), 0) << c.control;
    }
}

} // namespace
