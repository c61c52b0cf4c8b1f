// The weight history: the rows and their change figures, the empty state, editing and
// deleting records.
#include "ui/trackers/weight_history_screen.h"

#include "support/accessibility_events.h"
#include "ui/common/control/extended_fab.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/lazy_list.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/page/page_body.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/trackers/weight_form_view.h"
#include "ui/trackers_fixture.h"

#include <QAccessible>
#include <QScrollBar>
#include <QTest>

namespace {

// Drives the weight history screen with mouse clicks and key presses, then compares what its rows
// show with the records held in the state. A test saves its records with weigh() before open()
// pushes the screen, so the first layout already has them. The row helpers look the list up afresh
// at each call and keep no widget pointer, which lets a test use them again after a deletion or a
// save has refreshed the screen. Row numbers count from the newest record, so row 0 is the latest
// weigh-in.
class WeightHistoryTest : public TrackersTest {
protected:
    void SetUp() override
    {
        TrackersTest::SetUp();
        // The first test saves the form without typing anything and expects a "90 kg" row, which
        // comes from this value.
        state->updateProfile([](Profile& p) { p.currentWeightKg = 90; });
    }

    WeightHistoryScreen* open(QSize size = {600, 900}) { return push(new WeightHistoryScreen, size); }
    // The returned pointer is the very object handed to saveWeight(). Tests set waist, body fat or
    // notes on it afterwards, and must do so before open() for the rows to show them.
    Shared<WeightEntry> weigh(const QString& day, double kg)
    {
        auto w = std::make_shared<WeightEntry>();
        w->id = newId();
        w->date = day;
        w->kg = kg;
        state->saveWeight(w);
        return w;
    }
    LazyList* list() const { return find<LazyList>(QStringLiteral("weightList")); }
    // Null stands for several cases: no list on the screen, or no ListRow built at that index yet.
    // Callers on long histories have to check it.
    ListRow* row(int i) const
    {
        LazyList* l = list();
        return l ? qobject_cast<ListRow*>(l->row(i)) : nullptr;
    }
    // Takes the getter as a member pointer, so one loop serves titles and subtitles. A row not
    // built yet leaves a placeholder, which keeps the later entries at their own index; without a
    // list the result is empty.
    QStringList column(QString (ListRow::*what)() const) const
    {
        QStringList out;
        for (int i = 0; list() && i < list()->count(); ++i)
            out.append(row(i) ? (row(i)->*what)() : QStringLiteral("<unbuilt>"));
        return out;
    }
    // Needs every row built, so it suits short histories only. A hidden label yields an empty
    // string in its place, and since isVisible() also depends on the ancestors, the window must be
    // on screen.
    QStringList changes() const
    {
        QStringList out;
        for (int i = 0; list() && i < list()->count(); ++i)
            out.append(row(i)->trailingTextLabel()->isVisible() ? row(i)->trailingTextLabel()->text() : QString());
        return out;
    }
    // Relies on the confirmation opening without blocking: click() has to return before
    // answerConfirm() can look for the dialog. A failed assertion leaves only this helper, and the
    // calling test runs on.
    void deleteRow(int i, bool yes)
    {
        ASSERT_TRUE(row(i));
        click(row(i)->findChild<IconButton*>(QStringLiteral("weightDelete")));
        answerConfirm(yes);
    }
};

TEST_F(WeightHistoryTest, WithoutRecordsItOffersToLogTheFirst)
{
    open();
    EXPECT_EQ(nav->navigator->findChild<Page*>(QStringLiteral("weightHistoryScreen"))->title(),
              QStringLiteral("Weight History"));
    auto* empty = find<EmptyState>(QStringLiteral("weightEmpty"));
    ASSERT_TRUE(empty);
    QStringList texts;
    for (const QLabel* label : empty->findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("No weight recorded yet")));
    EXPECT_EQ(empty->actionButton()->text(), QStringLiteral("Log Weight"));
    EXPECT_EQ(find<ExtendedFab>(QStringLiteral("weightAdd"))->text(), QStringLiteral("Log Weight"));

    click(empty->actionButton());
    auto* form = find<WeightForm>(QStringLiteral("weightForm"));
    ASSERT_TRUE(form);
    click(form->saveButton());
    settle();
    EXPECT_EQ(column(&ListRow::title), QStringList{"90 kg"});
    EXPECT_EQ(changes(), QStringList{QString()}); // one record: no change figure
    EXPECT_FALSE(find(QStringLiteral("weightEmpty")));
}

TEST_F(WeightHistoryTest, RowsRunNewestFirstWithTheChangeFromTheRecordBefore)
{
    weigh(QStringLiteral("2025-02-01"), 80);
    weigh(QStringLiteral("2025-02-10"), 79.97);
    weigh(QStringLiteral("2025-02-20"), 79.47);
    auto last = weigh(today, 80.47);
    // Set after the save, through the shared record; the screen reads them when it is opened
    // below.
    last->waist = 82;
    last->bodyFat = 24.5;
    last->notes = QStringLiteral("after the holiday");
    open();
    // Titles round to one decimal and drop a trailing zero: 80.47 gives 80.5, while 79.97 gives
    // 80.
    EXPECT_EQ(column(&ListRow::title), (QStringList{"80.5 kg", "79.5 kg", "80 kg", "80 kg"}));
    // From the top: 80.47 − 79.47 = 1, 79.47 − 79.97 = −0.5, and 79.97 − 80 = −0.03, which rounds
    // to 0 and carries no sign. The minus is the typographic one, not a hyphen.
    EXPECT_EQ(changes(), (QStringList{"+1 kg", "−0.5 kg", "0 kg", QString()}));
    EXPECT_EQ(column(&ListRow::subtitle), (QStringList{"Mar 5, 2025 · Waist 82 cm · Body fat 24.5% · after the holiday",
                                                       "Feb 20, 2025", "Feb 10, 2025", "Feb 1, 2025"}));
    setUnits(UnitSystem::imperial);
    // 1 kg is about 2.205 lb, hence 2.2.
    EXPECT_EQ(changes().first(), QStringLiteral("+2.2 lb"));
    // Section 1 is the part after the date; 82 cm / 2.54 = 32.28 in.
    EXPECT_EQ(row(0)->subtitle().section(QStringLiteral(" · "), 1, 1), QStringLiteral("Waist 32.3 in"));
}

TEST_F(WeightHistoryTest, DeletingAsksFirstAndTheCurrentWeightFollowsTheNewestLeft)
{
    weigh(QStringLiteral("2025-03-01"), 73.1);
    weigh(today, 72.5);
    open();
    click(row(0)->findChild<IconButton*>(QStringLiteral("weightDelete")));
    EXPECT_EQ(text(QStringLiteral("confirmMessage")),
              QStringLiteral("72.5 kg on Mar 5, 2025 will be removed from your history."));
    const auto* title =
        find<QDialog>(QStringLiteral("confirmDialog"))->findChild<QLabel*>(QStringLiteral("dialogTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("Delete this weight record?"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("confirmAccept"))->text(), QStringLiteral("Delete"));
    answerConfirm(false);
    EXPECT_EQ(state->weights.size(), 2);

    deleteRow(0, true);
    EXPECT_EQ(column(&ListRow::title), QStringList{"73.1 kg"});
    EXPECT_EQ(changes(), QStringList{QString()});
    // The profile takes the weight of the newest record left, not the 90 from SetUp().
    EXPECT_DOUBLE_EQ(state->profile.currentWeightKg, 73.1);

    deleteRow(0, true); // the only record: the current weight stays
    EXPECT_TRUE(state->weights.isEmpty());
    EXPECT_DOUBLE_EQ(state->profile.currentWeightKg, 73.1);
    EXPECT_TRUE(find(QStringLiteral("weightEmpty")));
}

TEST_F(WeightHistoryTest, TwoRecordsOfOneDayAreBothListedAndDeletedApart)
{
    weigh(today, 71);
    weigh(today, 71.4);
    open();
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(column(&ListRow::subtitle), (QStringList{"Mar 5, 2025", "Mar 5, 2025"}));
    // Within one day the record saved later is listed first, so row 1 is the 71 kg one and 71.4
    // must survive. Deleting by date alone would fail here.
    deleteRow(1, true);
    ASSERT_EQ(state->weights.size(), 1);
    EXPECT_DOUBLE_EQ(state->weights[0]->kg, 71.4);
}

TEST_F(WeightHistoryTest, ATapEditsThatRecord)
{
    weigh(QStringLiteral("2025-03-01"), 73.1);
    weigh(today, 72.5);
    open();
    // Row 1 is the older record, so the form's day shows that the tapped record was opened rather
    // than the newest.
    click(row(1));
    auto* form = find<WeightForm>(QStringLiteral("weightForm"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("weightFormTitle"))->text(), QStringLiteral("Edit Weight"));
    EXPECT_EQ(form->day(), QStringLiteral("2025-03-01"));
}

// A history longer than the page builds only the rows in sight for its first frame; every
// other row comes as the list scrolls to it, by the scroll bar or the keys, in view and
// acting on its own record, and the scroll bar spans the whole history from the start.
TEST_F(WeightHistoryTest, EveryRowOfALongHistoryIsReachedAndDeletesItsOwnRecord)
{
    const int count = 120;
    QList<Shared<WeightEntry>> weighings;
    // Runs from 119 days ago up to today, oldest first, and adds 0.1 kg a day (60 to 71.9), so
    // each title is unique and identifies its record.
    for (int i = 0; i < count; ++i)
        weighings.append(weigh(Day::key(Day::parse(today).addDays(i - count + 1)), 60 + i * 0.1));
    open();
    LazyList* l = list();
    ASSERT_TRUE(l);
    ASSERT_EQ(l->count(), count);
    // Division rounded up, so a partly shown row counts: a viewport of 850 with rows of 72 gives
    // 921 / 72 = 12.
    const int inSight = (l->viewport()->height() + l->rowHeight() - 1) / l->rowHeight();
    EXPECT_LE(l->builtCount(), inSight + 1) << "no row out of sight before the first frame";
    // Holds only if the range is worked out from the record count and one common row height, not
    // from the rows built so far.
    EXPECT_EQ(l->verticalScrollBar()->maximum(), count * l->rowHeight() - l->viewport()->height());

    // Row i shows the record i places from the newest, wherever it is reached.
    const auto showsRecord = [&](int i) {
        ListRow* shown = row(i);
        if (!shown)
            return ::testing::AssertionFailure() << "row " << i << " not built";
        // geometry() is relative to the row's parent, so this counts on rows being placed in
        // viewport coordinates. A partial overlap is enough.
        if (!l->viewport()->rect().intersects(shown->geometry()))
            return ::testing::AssertionFailure() << "row " << i << " out of sight";
        // The rows run opposite to weighings: row 0 is weighings[119] and row 119 is weighings[0].
        const Shared<WeightEntry>& record = weighings[count - 1 - i];
        const QString title = weightRowTexts(*record, nullptr, UnitSystem::metric).title;
        if (shown->title() != title)
            return ::testing::AssertionFailure() << "row " << i << " shows " << shown->title().toStdString();
        return ::testing::AssertionSuccess();
    };
    for (const int value : {l->verticalScrollBar()->maximum() / 2, l->verticalScrollBar()->maximum()}) {
        l->verticalScrollBar()->setValue(value);
        settle();
        // The topmost row may be cut off, so the division rounds down. The inSight rows from there
        // all touch the viewport, because inSight − 1 rows are shorter than it.
        const int first = value / l->rowHeight();
        for (int i = first; i < std::min(count, first + inSight); ++i)
            EXPECT_TRUE(showsRecord(i));
    }
    EXPECT_TRUE(showsRecord(count - 1));

    l->verticalScrollBar()->setValue(0);
    l->setFocus(Qt::TabFocusReason);
    // Gives -1 when no built row has the focus, for example when the list itself kept it.
    const auto focusedIndex = [&] {
        for (int i = 0; i < count; ++i)
            if (row(i) && row(i)->hasFocus())
                return i;
        return -1;
    };
    EXPECT_EQ(focusedIndex(), 0);
    // Each key goes to whichever widget has the focus by then, since every step moves it to
    // another row. Going 5 past inSight leads to rows that the first frame did not need.
    for (int i = 0; i < inSight + 5; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(focusedIndex(), inSight + 5);
    EXPECT_TRUE(showsRecord(inSight + 5));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    EXPECT_EQ(focusedIndex(), count - 1);
    EXPECT_TRUE(showsRecord(count - 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    // How far a page reaches is left open; the row must only lie above the last one, and its index
    // then picks the record to delete.
    const int paged = focusedIndex();
    EXPECT_LT(paged, count - 1);
    EXPECT_TRUE(showsRecord(paged));

    // The bin of a row built by scrolling deletes that row's record, and no other.
    const Shared<WeightEntry> target = weighings[count - 1 - paged];
    // The target was picked before this call because deleting shifts the indices; weighings still
    // holds it afterwards, so the state can be searched for it.
    deleteRow(paged, true);
    EXPECT_EQ(state->weights.size(), count - 1);
    EXPECT_FALSE(state->weights.contains(target));
    EXPECT_EQ(list()->count(), count - 1);
}

// Opened, the page's focus is on the newest weigh-in, a row of the list, not on its delete
// button: Enter there edits, it deletes nothing. The arrows move along the weigh-ins, Enter
// never deletes, and the Delete key asks before it deletes the focused one.
TEST_F(WeightHistoryTest, ItOpensOnTheNewestWeighInAndNoKeyDeletesWithoutAsking)
{
    weigh(QStringLiteral("2025-03-03"), 80);
    weigh(QStringLiteral("2025-03-04"), 79.5);
    // Must exist before open(), or the focus events sent while the page opens would be missed.
    AccessibleEventRecorder events;
    open();
    ASSERT_TRUE(row(0) && row(1));
    QWidget* focused = QApplication::focusWidget();
    EXPECT_EQ(focused, row(0)) << (focused ? focused->objectName().toStdString() : "nothing");
    // A screen reader is told of the row last, not of the list that passed the focus on.
    const QList<SentAccessibleEvent> told = events.ofType(QAccessible::Focus);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last().object, row(0));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(focused);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->role(), QAccessible::Button);
    // Only the start of the name is fixed; what follows the date may vary.
    EXPECT_TRUE(node->text(QAccessible::Name).startsWith(QStringLiteral("79.5 kg, Mar 4, 2025")))
        << node->text(QAccessible::Name).toStdString();

    QTest::keyClick(focused, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), row(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    ASSERT_EQ(QApplication::focusWidget(), row(0));

    // Delete asks first; Cancel keeps the record.
    QTest::keyClick(row(0), Qt::Key_Delete);
    answerConfirm(false);
    EXPECT_EQ(state->weights.size(), 2);
    QTest::keyClick(row(0), Qt::Key_Delete);
    answerConfirm(true);
    ASSERT_EQ(state->weights.size(), 1);
    // The 79.5 kg record, which had the focus, is the one that went.
    EXPECT_EQ(state->weights.first()->kg, 80);
}

// The list leaves the room beside the page's column out of its scrolling area; its
// viewport's own resizes, as when the text size changes with the page open, leave that room
// as the list's width sets it.
TEST_F(WeightHistoryTest, TheColumnStaysCentredAtEveryWidthThroughAChangeOfTextSize)
{
    for (int i = 0; i < 30; ++i)
        weigh(Day::addDays(QStringLiteral("2025-01-01"), i), 80 - i * 0.1);
    for (const int width : {600, 792, 1000, 1200, 1600}) {
        SCOPED_TRACE(width);
        open({width, 900});
        // Ends at 1.0, so the next width opens at normal text size again. The theme is applied to
        // the whole application and would otherwise carry over.
        for (const double scale : {2.0, 1.0}) {
            applyTheme(*qApp, buildTheme(false, scale));
            settle();
            ASSERT_TRUE(list());
            // Zero when the list is narrower than the column. An odd remainder goes to the
            // viewport: 81 spare pixels give a side of 40, and the width below subtracts only 80.
            const int side = std::max(0, (list()->width() - PageBody::defaultMaxWidth) / 2);
            EXPECT_EQ(list()->viewport()->geometry().left(), side + PageBody::defaultPadding.left()) << scale;
            EXPECT_EQ(list()->viewport()->width(),
                      list()->width() - 2 * side - PageBody::defaultPadding.left() - PageBody::defaultPadding.right())
                << scale;
        }
    }
}

TEST_F(WeightHistoryTest, Pictures)
{
    auto first = weigh(QStringLiteral("2025-02-01"), 80);
    first->waist = 84;
    // Every second day up to February 27, falling from 80 to 76.1 kg; only the oldest record has a
    // waist.
    for (int i = 1; i < 14; ++i)
        weigh(Day::addDays(QStringLiteral("2025-02-01"), i * 2), 80 - i * 0.3);
    for (const int width : {1200, 600}) {
        open({width, 900});
        saveScreen(window(), QStringLiteral("weight_history_%1").arg(width));
    }
    // Empties the list directly instead of deleting record by record, so a new screen is opened to
    // show the empty state.
    state->weights.clear();
    open({600, 900});
    saveScreen(window(), QStringLiteral("weight_history_empty_600"));
}

} // namespace
