// The lazily built list, through a small example: a history of ten thousand weighings
// whose rows open on Enter.
#include "ui/common/list_card/lazy_list.h"

#include "support/ui_fixture.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// The example row: a title and a value, focusable, Enter opens it.
class WeighingRow : public QFrame {
public:
    // The pointer to the opened rows is borrowed and not checked: it has to be valid whenever the
    // row can get Enter, and may be null only if no such key is sent.
    WeighingRow(int index, std::vector<int>* opened) : index_(index), opened_(opened)
    {
        setObjectName(QStringLiteral("weighingRow"));
        TdTheme::setComponent(this, TdComponent::listRow);
        // A plain QFrame takes no focus from Tab or a click; with StrongFocus it takes both, and
        // then keyPressEvent() is reached.
        setFocusPolicy(Qt::StrongFocus);
        auto* row = new QHBoxLayout(this);
        row->addWidget(new QLabel(QStringLiteral("Day %1").arg(index + 1)), 1);
        row->addWidget(new QLabel(QStringLiteral("%1 kg").arg(70 + index % 10)));
        setAccessibleName(QStringLiteral("Day %1").arg(index + 1));
    }
    int index() const { return index_; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Key_Return is the main key and Key_Enter the one on the keypad. Other keys go to the
        // base class, which leaves them unaccepted so that they can travel on to the parent.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            return opened_->push_back(index_);
        QFrame::keyPressEvent(event);
    }

private:
    int index_;
    std::vector<int>* opened_;
};

// Holds a window with a line edit above and below the list, so that Tab has a place to come from
// and one to go to. The counters live here because the row function and the rows write to them.
class LazyListTest : public UiTest {
protected:
    static constexpr int rowHeight = 56;

    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(400, 560);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        before = new QLineEdit(window.get());
        before->setObjectName(QStringLiteral("search"));
        column->addWidget(before);
        list = new LazyList(rowHeight, window.get());
        // The stretch gives the list what the line edits leave of the 560 px, so the tests ask the
        // viewport for its height instead of assuming one.
        column->addWidget(list, 1);
        after = new QLineEdit(window.get());
        column->addWidget(after);
        setRows(10000);
        window->show();
        // Focus is only held in the active window, and the pending events let the layout size the
        // list before a test measures it.
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }

    void setRows(int count)
    {
        // The list calls this function when it wants a row, so built counts rows really made,
        // whatever the count given.
        list->setRows(count, [this](int i) {
            ++built;
            return new WeighingRow(i, &opened);
        });
    }
    int focusedRow() const
    {
        // WeighingRow has no Q_OBJECT, so qobject_cast is not an option. The answer is -1 both
        // without any focus and with the focus on another widget, such as a line edit.
        auto* row = dynamic_cast<WeighingRow*>(QApplication::focusWidget());
        return row ? row->index() : -1;
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* before = nullptr;
    QLineEdit* after = nullptr;
    LazyList* list = nullptr;
    std::vector<int> opened;
    int built = 0;
};

TEST_F(LazyListTest, OnlyTheRowsInViewAreBuilt)
{
    // The whole rows that fit, plus one for a row cut at an edge: a viewport of 500 px gives 500 /
    // 56 + 1 = 9. The overscan may be added on both sides of that.
    const int inView = list->viewport()->height() / rowHeight + 1;
    EXPECT_LE(list->builtCount(), inView + 2 * LazyList::overscan);
    EXPECT_TRUE(list->row(0));
    EXPECT_FALSE(list->row(500));
    // The scroll range covers rows that do not exist yet: 10000 * 56 = 560000 px, less the part in
    // view.
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 10000 * rowHeight - list->viewport()->height());
    saveScreen(window.get(), QStringLiteral("lazy_list"));

    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_TRUE(list->row(9999));
    // QRect::bottom() is top + height - 1, so a last row that ends flush with the viewport gives
    // height - 1.
    EXPECT_EQ(list->row(9999)->geometry().bottom(), list->viewport()->height() - 1);
    EXPECT_FALSE(list->row(0));
    EXPECT_LE(list->builtCount(), inView + 2 * LazyList::overscan);
    // Scrolling through the whole list builds about two screens' worth, not ten thousand.
    EXPECT_LT(built, 3 * (inView + 2 * LazyList::overscan));
}

TEST_F(LazyListTest, ArrowsMoveBetweenRowsAndTabLeavesTheList)
{
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(focusedRow(), 0);
    // The key goes to whichever row has the focus by then. Row 20 starts at 20 * 56 = 1120 px,
    // below the first view, so the list must build and scroll on the way.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(focusedRow(), 20);
    // The focused row is in view.
    const QRect shown = list->row(20)->geometry();
    EXPECT_TRUE(list->viewport()->rect().contains(shown));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(opened, std::vector<int>{20});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    EXPECT_EQ(focusedRow(), 9999);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(focusedRow(), 9998);

    // Row 9999 stands below, yet one Tab leaves the list: it is a single stop in the Tab order,
    // and the arrows move inside it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(focusedRow(), 9998); // back where the focus was
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST_F(LazyListTest, NewRowsKeepTheScrollPositionAndTheFocusedRow)
{
    // Row 300 starts at 300 * 56 = 16800 px, so there is a real scroll position to lose when the
    // rows are replaced.
    list->focusRow(300);
    const int scrolled = list->verticalScrollBar()->value();
    built = 0;
    setRows(5000); // the state changed: fewer rows, rebuilt
    QApplication::processEvents();
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(focusedRow(), 300);
    EXPECT_GT(built, 0);
    // Row 300 no longer exists among 100 rows, so the focus falls back to the last one, 99.
    setRows(100);
    QApplication::processEvents();
    EXPECT_EQ(focusedRow(), 99);
    // A row that goes by itself is forgotten, and built again when it is next in view.
    delete list->row(98);
    EXPECT_FALSE(list->row(98));
    // Going to the top takes row 98, at 98 * 56 = 5488 px, out of view, so the second call has to
    // bring it back.
    list->scrollToRow(0);
    list->scrollToRow(98);
    EXPECT_TRUE(list->row(98));
    setRows(0);
    QApplication::processEvents();
    EXPECT_EQ(list->builtCount(), 0);
    // No rows less the viewport height would be negative; the range has to stop at 0.
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
}

// Rows keyed by what they show: after a record above goes, the rows that still show the same
// are the same widgets, moved up, the focus stays on its record, and a changed record is
// built anew.
TEST_F(LazyListTest, KeyedRowsThatShowTheSameAreKeptAndMoved)
{
    std::vector<int> days(1000);
    for (int i = 0; i < int(days.size()); ++i)
        days[size_t(i)] = i;
    // Both functions get their own copy of days. With a reference, functions handed over earlier
    // would already see the changes made before the next call.
    const auto setDays = [&] {
        list->setRows(
            int(days.size()),
            [&, shown = days](int i) {
                ++built;
                return new WeighingRow(shown[size_t(i)], &opened);
            },
            [shown = days](int i) { return QString::number(shown[size_t(i)]); });
        QApplication::processEvents();
    };
    setDays();
    list->focusRow(4);
    // Hides the fixture's line edit of the same name. A QPointer turns null when its widget is
    // deleted, which tells removed rows from kept ones.
    std::map<int, QPointer<QWidget>> before; // by day
    for (int i = 0; i < int(days.size()); ++i) {
        if (list->row(i))
            before[days[size_t(i)]] = list->row(i);
    }
    ASSERT_GT(before.size(), 5u);

    built = 0;
    // After both changes the list reads 5000, 1, 3, 4, 5 and so on: index 1 keeps its day, and
    // from index 2 on, index i shows day i + 1.
    days.erase(days.begin() + 2); // day 2 goes
    days[0] = 5000;               // day 0 now shows another record
    setDays();
    // processEvents() can leave deleteLater() requests waiting, so they are sent by hand before
    // the pointers are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(before[2]); // its row is gone
    EXPECT_FALSE(before[0]);
    EXPECT_EQ(list->row(1), before[1].data());
    // Ends at the first index without a row, or whose day had no row before, as the one that came
    // into view at the bottom.
    for (int i = 2; list->row(i) && before.count(i + 1); ++i)
        EXPECT_EQ(list->row(i), before[i + 1].data()) << i;
    // focusedRow() gives the number a row was made with, here its day, so it stays 4 while the
    // list's own index drops to 3.
    EXPECT_EQ(focusedRow(), 4); // the record, now one place higher
    EXPECT_EQ(list->currentIndex(), 3);
    EXPECT_EQ(dynamic_cast<WeighingRow*>(list->row(0))->index(), 5000);
    // Built: the changed row, and the one that moved into view at the bottom.
    EXPECT_EQ(built, 2);
    for (int i = 0; list->row(i); ++i)
        EXPECT_EQ(list->row(i)->geometry().top(), i * rowHeight - list->verticalScrollBar()->value());
}

TEST_F(LazyListTest, WithoutAGivenHeightRowsAreAsTallAsTheirTextNeeds)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        // Comes before the list is made, so that its rows are measured with text of this scale.
        applyTheme(*qApp, buildTheme(false, scale));
        auto* measured = new LazyList(0, window.get());
        delete window->layout()->replaceWidget(list, measured); // the old item is ours
        // replaceWidget() leaves the old list a child of the window, so it is deleted separately,
        // and list must point to the new one before setRows() uses it.
        delete list;
        list = measured;
        setRows(200);
        QApplication::processEvents();
        QWidget* first = list->row(0);
        ASSERT_TRUE(first);
        EXPECT_GE(list->rowHeight(), first->sizeHint().height());
        for (const QLabel* label : first->findChildren<QLabel*>())
            EXPECT_GE(label->height(), label->sizeHint().height()) << label->text().toStdString();
        EXPECT_EQ(list->row(1)->geometry().top(), list->rowHeight());
        saveScreen(window.get(),
                   scale == 1 ? QStringLiteral("lazy_list_measured") : QStringLiteral("lazy_list_measured_large_text"));
    }
}

TEST_F(LazyListTest, AHiddenListBuildsNothingUntilShown)
{
    QWidget page;
    page.resize(400, 560);
    auto* column = new QVBoxLayout(&page);
    auto* hidden = new LazyList(0, &page);
    column->addWidget(hidden);
    int made = 0;
    hidden->setRows(10000, [&made](int i) {
        ++made;
        return new WeighingRow(i, nullptr);
    });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(hidden->builtCount(), 0);

    page.show();
    QApplication::processEvents();
    ASSERT_TRUE(hidden->row(0));
    EXPECT_LE(hidden->builtCount(), hidden->viewport()->height() / hidden->rowHeight() + 1 + 2 * LazyList::overscan);
    // Equality means that each row made is still held; one built only for measuring and then
    // dropped would make the first number larger.
    EXPECT_EQ(made, hidden->builtCount());
}

} // namespace
