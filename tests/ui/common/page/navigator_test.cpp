// The page stack over the shell: results, Back and Esc, nested pages and TextPage.
#include "ui/common/page/guarded.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/page_results.h"
#include "ui/common/page/result_page.h"
#include "ui/common/page/text_page.h"

#include "support/ui_fixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using DoublePage = ResultPage<double>;
using IntPage = ResultPage<int>;
using TextResultPage = ResultPage<QString>;

// A result of the wrong type does not compile: the callback must take the page's very type.
template <class T, class P>
concept Pushable = requires(Navigator& n, P* page, std::function<void(std::optional<T>)> onResult)
{
    // T is named outright, so it is not deduced from the page. A call that does not fit makes the
    // concept false instead of stopping the build, which lets the refusals below be asserted.
    n.template push<T>(page, onResult);
};
static_assert(Pushable<double, DoublePage>);
static_assert(!Pushable<int, DoublePage>);
// Together with the line above: neither a type that converts to double, such as int, nor an
// unrelated one is accepted.
static_assert(!Pushable<QString, DoublePage>);
static_assert(!Pushable<int, Page>); // a plain page closes with nothing
static_assert(Pushable<RecipeResult, ResultPage<RecipeResult>>);
// The named result types must stay types of their own. If one became a plain alias for its shared
// pointer, the matching assertion here would fail.
static_assert(!Pushable<std::shared_ptr<Recipe>, ResultPage<RecipeResult>>);
static_assert(!Pushable<std::shared_ptr<const Food>, ResultPage<FoodResult>>);
static_assert(!Pushable<std::shared_ptr<const DiaryEntry>, ResultPage<DiaryResult>>);
// A page finishes with its own type only.
template <class P, class V>
concept Finishable = requires(P* page, V value)
{
    // Passes the value as a caller would, so an implicit conversion to the page's type would count
    // as a fit.
    page->finish(value);
};
static_assert(Finishable<DoublePage, double>);
static_assert(!Finishable<DoublePage, QString>);
static_assert(!Finishable<ResultPage<FoodResult>, std::shared_ptr<const Food>>);
static_assert(!Finishable<Page, int>);

// A page that keeps Back from closing it until allowed, as one with unsaved edits does.
class GuardedPage : public IntPage {
public:
    using IntPage::IntPage;
    int asked = 0;
    bool mayLeave = false;

protected:
    // Counts each request, whether or not it is granted. The page closes only through back(), so
    // while mayLeave is false the request ends here and the page stays on top.
    void requestBack() override
    {
        ++asked;
        if (mayLeave)
            back();
    }
};

// Sets up a window holding a navigator, with a shell that has one text field as its root. Pages
// are pushed over that shell, and tests look at its visibility and focus to see whether it came
// back.
class NavigatorTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(480, 640);
        auto* layout = new QVBoxLayout(window.get());
        // Without margins the navigator is as wide as the window, which the position checks rely
        // on: a window of 1100 gives a page of 1100.
        layout->setContentsMargins(0, 0, 0, 0);
        navigator = new Navigator(window.get());
        layout->addWidget(navigator);
        shell = new QWidget;
        shellField = new QLineEdit(shell);
        new QVBoxLayout(shell);
        shell->layout()->addWidget(shellField);
        navigator->setRoot(shell);
        window->show();
        // Qt gives keyboard focus only within the active window, so the focus and key tests need
        // this after show().
        QApplication::setActiveWindow(window.get());
    }

    // The callback keeps a reference to the caller's vector, so the vector must live until the
    // page has closed.
    DoublePage* pushDouble(const QString& title, std::vector<std::optional<double>>& results)
    {
        auto* page = new DoublePage(title);
        navigator->push<double>(page, [&results](std::optional<double> v) { results.push_back(v); });
        return page;
    }

    std::unique_ptr<QWidget> window;
    Navigator* navigator = nullptr;
    QWidget* shell = nullptr;
    QLineEdit* shellField = nullptr;
};

TEST_F(NavigatorTest, PageClosesWithItsValue)
{
    std::vector<std::optional<double>> results;
    // Watches the page without owning it, to show later when it is really deleted.
    QPointer<DoublePage> page = pushDouble(QStringLiteral("Weight"), results);
    EXPECT_EQ(navigator->depth(), 1);
    EXPECT_EQ(navigator->top(), page.data());
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(shell->isVisible());
    EXPECT_EQ(Navigator::of(page), navigator);
    EXPECT_TRUE(results.empty());

    page->finish(72.5);
    // No events are processed in between, so the callback has run by the time finish() returns.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], 72.5);
    EXPECT_EQ(navigator->depth(), 0);
    EXPECT_TRUE(shell->isVisible());
    // A closed page outlives finish() and waits for its deferred deletion, which is run by hand
    // here. Code that is still inside the page when it closes therefore does not lose it at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(page);
    // A second close of the same page does nothing.
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(NavigatorTest, BackButtonAndEscCloseWithNothing)
{
    std::vector<std::optional<double>> results;
    DoublePage* page = pushDouble(QStringLiteral("Weight"), results);
    auto* back = page->findChild<QAbstractButton*>(QStringLiteral("pageBack"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->accessibleName(), QStringLiteral("Back"));
    QTest::mouseClick(back, Qt::LeftButton);

    page = pushDouble(QStringLiteral("Weight"), results);
    auto* field = new QLineEdit;
    page->setBody(field);
    field->setFocus();
    // The field does not use Esc itself, so the key passes on to the page around it.
    QTest::keyClick(field, Qt::Key_Escape); // from a control inside the page

    // One empty result for the click and one for Esc: both ways out report exactly once.
    EXPECT_EQ(results, (std::vector<std::optional<double>>{std::nullopt, std::nullopt}));
    EXPECT_EQ(navigator->depth(), 0);
}

TEST_F(NavigatorTest, PageMayKeepBackAndEscWaiting)
{
    auto* page = new GuardedPage(QStringLiteral("Edit"));
    int closed = 0;
    navigator->push<int>(page, [&](std::optional<int>) { ++closed; });
    QTest::keyClick(page, Qt::Key_Escape);
    QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("pageBack")), Qt::LeftButton);
    // The key and the button both go through requestBack(), so one override is enough to hold back
    // either.
    EXPECT_EQ(page->asked, 2);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(navigator->top(), page);
    page->mayLeave = true;
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
}

TEST_F(NavigatorTest, BackArrowAndEscOnlyWhilePushed)
{
    // The same page as a tab (inside the shell) and pushed, as the meals screen is.
    auto* tab = new IntPage(QStringLiteral("Meals"), shell);
    tab->setBody(new QLabel(QStringLiteral("Breakfast, lunch and dinner")));
    // The cast is needed for the stretch argument, which plain QLayout::addWidget() does not have.
    static_cast<QVBoxLayout*>(shell->layout())->addWidget(tab, 1);
    QApplication::processEvents();
    auto* back = tab->findChild<QAbstractButton*>(QStringLiteral("pageBack"));
    ASSERT_TRUE(back);
    EXPECT_FALSE(tab->isPushed());
    EXPECT_FALSE(back->isVisible());
    saveScreen(window.get(), QStringLiteral("page_as_tab"));
    tab->setFocus();
    QTest::keyClick(tab, Qt::Key_Escape);
    EXPECT_TRUE(tab->isVisible()); // Esc on a tab goes nowhere

    int closed = 0;
    QPointer<IntPage> pushed = new IntPage(QStringLiteral("Meals"));
    pushed->setBody(new QLabel(QStringLiteral("Breakfast, lunch and dinner")));
    // The sum tells the cases apart: closing with nothing adds 1, closing with a value adds 100. A
    // final 1 thus means one close, without a value.
    navigator->push(pushed.data(), [&](std::optional<int> v) { closed += v ? 100 : 1; });
    QApplication::processEvents();
    EXPECT_TRUE(pushed->isPushed());
    EXPECT_TRUE(pushed->findChild<QAbstractButton*>(QStringLiteral("pageBack"))->isVisible());
    saveScreen(window.get(), QStringLiteral("page_pushed"));
    QTest::keyClick(pushed, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(navigator->depth(), 0);
}

// Where the body's column is centred, the title starts above the column's edge, as a tab
// and pushed (the back arrow then stands just before the column).
TEST_F(NavigatorTest, TitleStandsInLineWithACentredColumn)
{
    // Wider than the column's limit of 600, so that about 200 is left free on each side.
    window->resize(1000, 600);
    auto pageWithColumn = [] {
        auto* page = new IntPage(QStringLiteral("Meals"));
        auto* body = new PageBody;
        body->setMaxWidth(600);
        auto* card = new QLabel(QStringLiteral("Breakfast"));
        card->setObjectName(QStringLiteral("card"));
        body->addWidget(card);
        page->setBody(body);
        return page;
    };
    // Measures from the window's left edge, so that widgets with different parents can be
    // compared.
    auto xOf = [this](const QWidget* w) { return w->mapTo(window.get(), QPoint()).x(); };

    IntPage* tab = pageWithColumn();
    tab->setParent(shell);
    static_cast<QVBoxLayout*>(shell->layout())->addWidget(tab, 1);
    // Twice: the bar's new margins are laid out on the turn after the body's resize.
    QApplication::processEvents();
    QApplication::processEvents();
    const int column = xOf(tab->findChild<QWidget*>(QStringLiteral("card")));
    // Makes sure the column is really centred; at the left edge the title could line up without
    // following anything.
    EXPECT_GT(column, 150);
    EXPECT_EQ(xOf(tab->findChild<QLabel*>(QStringLiteral("pageTitle"))), column);

    IntPage* pushed = pageWithColumn();
    navigator->push(pushed, [](std::optional<int>) {});
    QApplication::processEvents();
    QApplication::processEvents();
    const auto* back = pushed->findChild<QAbstractButton*>(QStringLiteral("pageBack"));
    // The card is inset by 16 in its column, and the arrow starts 4 inside the column's edge. A
    // card at 216 therefore puts the arrow at 204.
    EXPECT_EQ(xOf(back), xOf(pushed->findChild<QWidget*>(QStringLiteral("card"))) - 16 + 4);
}

TEST_F(NavigatorTest, ClosingALowerPageClosesThoseAboveItFirst)
{
    std::vector<QString> order;
    auto* lower = new TextResultPage(QStringLiteral("Lower"));
    auto* upper = new TextResultPage(QStringLiteral("Upper"));
    // Both callbacks write to one list, with "-" for a page closed with nothing, so the list shows
    // the order as well as the results.
    navigator->push<QString>(lower,
                             [&](std::optional<QString> v) { order.push_back(v.value_or(QStringLiteral("-"))); });
    navigator->push<QString>(upper,
                             [&](std::optional<QString> v) { order.push_back(v.value_or(QStringLiteral("-"))); });
    EXPECT_EQ(navigator->depth(), 2);
    EXPECT_FALSE(lower->isVisible()); // kept, with its state, under the top
    // Finishing the lower page first closes the upper one without a value; only then does the
    // lower page deliver its own. A callback can therefore count on no page being left above the
    // one that closed.
    lower->finish(QStringLiteral("done"));
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("-"), QStringLiteral("done")}));
    EXPECT_EQ(navigator->depth(), 0);
}

TEST_F(NavigatorTest, PopToRootClosesEveryPageTopFirst)
{
    std::vector<int> order;
    // Each page writes its own number, or -1 if it wrongly closed with a value, so 3, 2, 1 proves
    // both the order and the empty results.
    for (int i = 1; i <= 3; ++i)
        navigator->push<int>(new IntPage, [&order, i](std::optional<int> v) { order.push_back(v ? -1 : i); });
    navigator->popToRoot();
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(navigator->depth(), 0);
    EXPECT_TRUE(shell->isVisible());
    navigator->popToRoot(); // nothing to close
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(NavigatorTest, CallbackMayOpenTheNextPage)
{
    auto* first = new IntPage(QStringLiteral("First"));
    QPointer<Page> second;
    // The callback pushes while the first page is still closing. The navigator must have taken
    // that page off the stack by then, or the depth would be 2 and the wrong page could end up on
    // top.
    navigator->push<int>(first, [&](std::optional<int>) {
        second = new Page(QStringLiteral("Second"));
        navigator->push(second);
    });
    first->finish(1);
    EXPECT_EQ(navigator->depth(), 1);
    EXPECT_EQ(navigator->top(), second.data());
    EXPECT_TRUE(second->isVisible());
}

TEST_F(NavigatorTest, PageDeletedByOthersCountsAsClosedWithNothing)
{
    std::vector<std::optional<double>> results;
    DoublePage* page = pushDouble(QStringLiteral("Weight"), results);
    // Deleted directly, without back() or finish(). The navigator still has to drop its entry,
    // tell the caller and show the shell again, or the caller would wait for a result that never
    // comes.
    delete page;
    EXPECT_EQ(results, (std::vector<std::optional<double>>{std::nullopt}));
    EXPECT_EQ(navigator->depth(), 0);
    EXPECT_TRUE(shell->isVisible());
}

TEST_F(NavigatorTest, FocusReturnsToWhereItWasBeforeThePage)
{
    shellField->setFocus();
    // Checks the starting point, since the last expectation means little if the field never had
    // the focus.
    ASSERT_EQ(QApplication::focusWidget(), shellField);
    auto* page = new Page(QStringLiteral("Details"));
    navigator->push(page);
    // The focus may go to the page or to a control in it; either way it must leave the covered
    // shell, so that keys such as Esc reach the page.
    EXPECT_TRUE(page->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == page);
    page->back();
    EXPECT_EQ(QApplication::focusWidget(), shellField);
}

TEST_F(NavigatorTest, GuardedCallbackSkipsAnOwnerThatIsGone)
{
    auto owner = std::make_unique<QObject>();
    int calls = 0;
    auto* page = new IntPage;
    // The wrapper ties the callback to the owner's life. The page can still finish after the owner
    // is gone, but the callback is dropped, so it cannot touch what the owner held.
    navigator->push<int>(page, guarded(owner.get(), [&](std::optional<int>) { ++calls; }));
    owner.reset();
    page->finish(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(NavigatorTest, FoundFromViewsOfTheWindowAndItsDialogs)
{
    EXPECT_EQ(Navigator::of(shellField), navigator);
    // The dialog is a window of its own and only a child of the main window, not of the navigator.
    // Walking up the parents in search of a navigator would therefore not be enough.
    QDialog dialog(window.get());
    auto* inDialog = new QLabel(&dialog);
    EXPECT_EQ(Navigator::of(inDialog), navigator);
    QWidget elsewhere;
    // A widget with no tie to the window gets null, so callers must allow for that.
    EXPECT_EQ(Navigator::of(&elsewhere), nullptr);
}

TEST_F(NavigatorTest, TextPageShowsTrimmedSelectableText)
{
    // Starts and ends with spaces and line breaks on purpose. Trimming removes only those, and the
    // blank lines between the paragraphs stay.
    const QString text = QStringLiteral(
        "\n  Tandelo keeps your diary on this device only.\n\nNothing leaves it unless you export or share "
        "it yourself. Backups are plain files that you choose where to save.\n\nDeleting all data removes every "
        "entry, recipe and setting.  \n");
    auto* page = new TextPage(QStringLiteral("Privacy"), text);
    navigator->push(page);
    EXPECT_EQ(page->title(), QStringLiteral("Privacy"));
    QLabel* label = page->textLabel();
    EXPECT_EQ(label->text(), text.trimmed());
    EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_FALSE(label->focusPolicy() & Qt::TabFocus); // a text shows no focus ring
    QApplication::processEvents();
    // The body column stays within 760 and is inset as pages are.
    window->resize(1100, 700);
    QApplication::processEvents();
    // The column of 760 loses 16 on each side, which leaves at most 728 for the text.
    EXPECT_LE(label->width(), 760 - 32);
    // Half of the free width plus the inset: (1100 - 760) / 2 is 170, and 16 more gives 186.
    EXPECT_EQ(label->mapTo(page, QPoint()).x(), (1100 - 760) / 2 + 16);
    saveScreen(window.get(), QStringLiteral("text_page"));
    // Now narrower than the column's limit, so the picture shows the text without the free room at
    // its sides.
    window->resize(480, 640);
    saveScreen(window.get(), QStringLiteral("text_page_narrow"));
}

} // namespace
