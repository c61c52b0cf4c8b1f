// The pantry page: picking common ingredients, adding one's own, removing and clearing.
#include "ui/common/control/filter_chips.h"
#include "ui/common/control/removable_chips.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/page/state_access.h"
#include "ui/eat/pantry_rules.h"
#include "ui/eat/pantry_screen.h"

#include "ui/eat_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Each test starts on a freshly pushed pantry page. Taps and typing go through the page's widgets,
// and the results are read both from the chips and from `state->pantry`, which must agree.
class PantryScreenTest : public EatTest {
protected:
    void SetUp() override
    {
        // This override hides the base fixture's `SetUp`, so it has to be called by hand, and
        // before `window` is used.
        EatTest::SetUp();
        window->window->resize(1200, 800);
        page = new PantryScreen;
        window->navigator->push(page);
        settle();
    }
    // Sets the text in one step and lets the page react; no key presses are sent, so Enter is
    // tested separately.
    void type(const QString& text)
    {
        page->field()->setText(text);
        settle();
    }
    QStringList commonShown() const
    {
        QStringList labels;
        for (int i = 0; i < page->commonChips()->count(); ++i)
            labels << page->commonChips()->chip(i)->text();
        return labels;
    }
    void tapCommon(const QString& label)
    {
        // The index is looked up at each tap because it depends on the query: cucumber moves to
        // index 3 once the list is narrowed to " BE ".
        const int index = int(commonShown().indexOf(label));
        // A failed assertion leaves only this helper. The calling test runs on, but the chip is
        // not accessed with index -1.
        ASSERT_GE(index, 0) << label.toStdString();
        page->commonChips()->chip(index)->click();
        settle();
    }

    PantryScreen* page = nullptr;
};

TEST_F(PantryScreenTest, EmptyPantryOffersEveryCommonIngredientAndDone)
{
    EXPECT_EQ(page->doneButton()->text(), QStringLiteral("Done"));
    EXPECT_FALSE(page->clearButton()->isVisible());
    EXPECT_FALSE(page->selectedChips()->isVisible());
    EXPECT_FALSE(page->findChildren<SectionHeader*>().front()->isVisible()); // "Selected"
    EXPECT_EQ(commonShown(), catalog->pantry());
    // The value lists the chosen chips, so none is marked while the pantry is empty.
    EXPECT_TRUE(page->commonChips()->value().isEmpty());
    saveScreen(window->window.get(), QStringLiteral("pantry_empty_1200"));
}

TEST_F(PantryScreenTest, AddIsOfferedOnlyForTextsNotListedInAnyCase)
{
    // One own ingredient beside the common ones lets the cases below try both lists.
    state->setPantry({QStringLiteral("Quinoa")});
    settle();
    struct Case {
        const char* typed;
        bool offered;
    };
    // Blank text is never offered. "  GREEK Yogurt " is refused as a common ingredient and
    // "quinoa" as a pantry item, both after trimming and without regard to case. "quinoa flakes"
    // is offered, since only a whole match counts as listed.
    for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{"  GREEK Yogurt ", false}, Case{"quinoa", false},
                          Case{"quinoa flakes", true}, Case{"  tahini ", true}}) {
        type(QString::fromUtf8(c.typed));
        EXPECT_EQ(page->addButton()->isVisible(), c.offered) << c.typed;
    }
    type(QStringLiteral("quinoa flakes"));
    page->addButton()->click();
    settle();
    // The own text gets its capital on the way in and goes after the items already held.
    EXPECT_EQ(state->pantry, (QStringList{QStringLiteral("Quinoa"), QStringLiteral("Quinoa flakes")}));
    EXPECT_TRUE(page->field()->text().isEmpty());
    EXPECT_EQ(commonShown(), catalog->pantry()); // a cleared field shows them all again
    EXPECT_EQ(page->selectedChips()->texts(), state->pantry);
    EXPECT_EQ(page->doneButton()->text(), QStringLiteral("Find recipes using 2 ingredients"));

    QTest::keyClick(page->field(), Qt::Key_Return); // Enter adds nothing, whatever is typed
    type(QStringLiteral("miso"));
    QTest::keyClick(page->field(), Qt::Key_Return);
    EXPECT_EQ(state->pantry.size(), 2);
}

TEST_F(PantryScreenTest, QueryNarrowsTheCommonChipsWhileSelectedStaysWhole)
{
    // A common ingredient is stored exactly as its chip reads, without the capital an own text
    // gets.
    tapCommon(QStringLiteral("eggs"));
    tapCommon(QStringLiteral("cucumber"));
    EXPECT_EQ(state->pantry, (QStringList{QStringLiteral("eggs"), QStringLiteral("cucumber")}));
    EXPECT_EQ(page->doneButton()->text(), QStringLiteral("Find recipes using 2 ingredients"));

    type(QStringLiteral(" BE "));
    // The query is trimmed and matched in any case anywhere in the name, so "be" finds cucumber
    // and green beans as well as berries.
    EXPECT_EQ(commonShown(),
              (QStringList{QStringLiteral("ground beef"), QStringLiteral("green beans"), QStringLiteral("bell pepper"),
                           QStringLiteral("cucumber"), QStringLiteral("berries")}));
    // The value holds positions in the narrowed list, not in the whole catalog: cucumber is fourth
    // of five.
    EXPECT_EQ(page->commonChips()->value(), QList<int>{3}); // cucumber, as the pantry holds it
    EXPECT_EQ(page->selectedChips()->texts(), state->pantry);
    saveScreen(window->window.get(), QStringLiteral("pantry_query_1200"));
    window->window->resize(600, 800);
    saveScreen(window->window.get(), QStringLiteral("pantry_query_600"));

    tapCommon(QStringLiteral("cucumber")); // deselecting removes it
    EXPECT_EQ(state->pantry, QStringList{QStringLiteral("eggs")});
    EXPECT_EQ(page->doneButton()->text(), QStringLiteral("Find recipes using 1 ingredient"));
}

TEST_F(PantryScreenTest, RemovingTheLastItemOrClearingGivesDoneAgain)
{
    tapCommon(QStringLiteral("tofu"));
    // With one item selected there is a single remove button, so the search by name cannot hit
    // another item's.
    page->selectedChips()->findChild<QAbstractButton*>(QStringLiteral("chipRemove"))->click();
    settle();
    EXPECT_TRUE(state->pantry.isEmpty());
    EXPECT_EQ(page->doneButton()->text(), QStringLiteral("Done"));
    EXPECT_FALSE(page->clearButton()->isVisible());

    tapCommon(QStringLiteral("tofu"));
    tapCommon(QStringLiteral("kale"));
    EXPECT_TRUE(page->clearButton()->isVisible());
    page->clearButton()->click(); // at once, no question asked
    settle();
    EXPECT_TRUE(state->pantry.isEmpty());
    EXPECT_EQ(page->doneButton()->text(), QStringLiteral("Done"));

    page->doneButton()->click();
    settle();
    // Done closes the page, and with nothing beneath it the navigator is left empty.
    EXPECT_EQ(window->navigator->top(), nullptr);
}

TEST(PantryRulesTest, ToggleWorksOnTheExactTextAndOwnTextsGetACapital)
{
    const QStringList pantry{QStringLiteral("rice"), QStringLiteral("Kale")};
    EXPECT_EQ(toggledPantryItem(pantry, QStringLiteral("rice")), QStringList{QStringLiteral("Kale")});
    // "kale" does not match "Kale" here, so it is appended rather than taken as a removal.
    EXPECT_EQ(toggledPantryItem(pantry, QStringLiteral("kale")),
              (QStringList{QStringLiteral("rice"), QStringLiteral("Kale"), QStringLiteral("kale")}));
    EXPECT_EQ(ownIngredientText(QStringLiteral("  greek yogurt ")), QStringLiteral("Greek yogurt"));
    // Only the first letter is raised, accented ones included; the rest keeps its case.
    EXPECT_EQ(ownIngredientText(QStringLiteral("éPICE")), QStringLiteral("ÉPICE"));
}

TEST_F(PantryScreenTest, TabGoesFieldSelectedCommonThenTheButtonAfterTheListsChange)
{
    // Selecting one chip gives the Selected list one remove button, the first stop after the
    // field's own.
    tapCommon(commonShown().first());
    type(QStringLiteral("ri")); // other common chips
    ASSERT_GT(page->commonChips()->count(), 0);
    // Collected after the query has changed the chips, as the tab order must fit the lists as they
    // now stand.
    const QList<QWidget*> removes = page->selectedChips()->findChildren<QWidget*>(QStringLiteral("chipRemove"));
    ASSERT_EQ(removes.size(), 1);
    QList<QWidget*> expected{removes.first()};
    for (int i = 0; i < page->commonChips()->count(); ++i)
        expected.append(page->commonChips()->chip(i));
    expected.append(page->doneButton());

    page->field()->setFocus(Qt::TabFocusReason);
    // When "ri" is offered as an own ingredient, its button comes between the field and the chips,
    // so it goes to the front of the expected stops.
    if (page->findChild<QPushButton*>(QStringLiteral("pantryAdd"))->isVisible())
        expected.prepend(page->findChild<QPushButton*>(QStringLiteral("pantryAdd")));
    for (QWidget* next : expected) {
        // The key goes to whichever widget has the focus now, so the loop walks the chain. One
        // wrong stop shifts those after it, which makes the first failure the one to read.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

} // namespace
