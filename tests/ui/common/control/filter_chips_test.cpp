// The many-of-many chip row and the one-shot action chips.
#include "ui/common/control/action_chips.h"
#include "ui/common/control/filter_chips.h"

#include "support/ui_fixture.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Exercises two kinds of chip rows: FilterChips, where several chips can be selected at once, and
// ActionChips, which run a function and hold no selection. A click or key press on a filter chip
// emits changed with the whole set as ascending indexes, whereas setValue updates the chips
// without a signal. The Pref enum lets makeFilterChips be tested with typed options, which come
// back in the order of the option list. The check icon on a chip mirrors its selection and is
// drawn again only when needed.
enum class Pref { vegetarian, noDairy, noEggs, nutFree };

// Every enumerator returns from inside the switch, so the empty string is left for values outside
// the enum.
QString prefLabel(const Pref& pref)
{
    switch (pref) {
    case Pref::vegetarian:
        return QStringLiteral("Vegetarian");
    case Pref::noDairy:
        return QStringLiteral("No Dairy");
    case Pref::noEggs:
        return QStringLiteral("No Eggs");
    case Pref::nutFree:
        return QStringLiteral("Nut-Free");
    }
    return {};
}

// Tests address these by index, 0 to 3. In Qt a single & in a button's text marks a shortcut key,
// so compare the last chip's text with care.
const QStringList kIngredients{QStringLiteral("Chicken"), QStringLiteral("Beef"), QStringLiteral("Pork"),
                               QStringLiteral("Fish & Seafood")};

class FilterChipsTest : public UiTest {};

TEST_F(FilterChipsTest, TapsToggleEachChipAndReportTheWholeSet)
{
    FilterChips view(kIngredients, {2, 0});
    view.show();
    EXPECT_EQ(view.value(), (QList<int>{0, 2})); // in chip order, whatever order given
    EXPECT_TRUE(view.chip(0)->isChecked());
    EXPECT_FALSE(view.chip(1)->isChecked());

    // Starting from 0 and 2, the click on 1 adds it, the click on 0 removes it, and Space on 3
    // adds 3. Each signal carries the full set after that step, not just the chip that changed.
    QSignalSpy changed(&view, &FilterChips::changed);
    QTest::mouseClick(view.chip(1), Qt::LeftButton);
    QTest::mouseClick(view.chip(0), Qt::LeftButton);
    view.chip(3)->setFocus();
    QTest::keyClick(view.chip(3), Qt::Key_Space);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(0).at(0).value<QList<int>>(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(changed.at(1).at(0).value<QList<int>>(), (QList<int>{1, 2}));
    EXPECT_EQ(view.value(), (QList<int>{1, 2, 3}));
    for (int i = 0; i < view.count(); ++i) {
        EXPECT_EQ(view.chip(i)->isChecked(), view.isSelected(i)) << i;
        EXPECT_EQ(view.chip(i)->icon().isNull(), !view.isSelected(i)) << i; // the check of a selected chip
    }
}

TEST_F(FilterChipsTest, SetValueShowsTheCallersSetQuietly)
{
    FilterChips view(kIngredients);
    QSignalSpy changed(&view, &FilterChips::changed);
    // Of the five entries, -1 and 9 lie outside 0..3 and the second 3 is a repeat. What is left is
    // sorted to 1, 3.
    view.setValue({3, 3, -1, 9, 1});
    EXPECT_EQ(view.value(), (QList<int>{1, 3})); // repeats and unknown chips left out
    EXPECT_TRUE(view.chip(3)->isChecked());
    view.setValue({});
    EXPECT_FALSE(view.chip(3)->isChecked());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(FilterChipsTest, TheSameValueAgainKeepsTheChecksAndANewThemeRedrawsThem)
{
    FilterChips view(kIngredients, {1});
    // QIcon's cache key changes when the icon's contents do, so comparing keys tells whether a
    // check was drawn again, without looking at pixels.
    const qint64 drawn = view.chip(1)->icon().cacheKey();
    view.setValue({1}); // as a page does on every refresh
    EXPECT_EQ(view.chip(1)->icon().cacheKey(), drawn) << "the same check is not drawn again";
    EXPECT_TRUE(view.chip(0)->icon().isNull());

    applyTheme(*qApp, buildTheme(true));
    const qint64 recoloured = view.chip(1)->icon().cacheKey();
    EXPECT_NE(recoloured, drawn) << "a new theme draws the check in its colours";
    view.setValue({1});
    EXPECT_EQ(view.chip(1)->icon().cacheKey(), recoloured);

    // Deselecting drops the icon, so selecting the chip again cannot rely on the check drawn
    // earlier.
    view.setValue({});
    EXPECT_TRUE(view.chip(1)->icon().isNull());
    view.setValue({1});
    EXPECT_FALSE(view.chip(1)->icon().isNull()) << "a chip selected again gets its check back";
}

TEST_F(FilterChipsTest, ExclusiveChipsKeepAtMostOne)
{
    FilterChips view(kIngredients, {1, 2});
    // Turning this on with 1 and 2 selected has to shrink the set at once; the lowest index stays.
    view.setExclusive(true);
    EXPECT_EQ(view.value(), (QList<int>{1}));
    view.chip(3)->click();
    EXPECT_EQ(view.value(), (QList<int>{3}));
    EXPECT_FALSE(view.chip(1)->isChecked());
    view.chip(3)->click(); // deselecting the selected one leaves none
    EXPECT_TRUE(view.value().isEmpty());
    EXPECT_FALSE(view.chip(3)->isChecked());
}

TEST_F(FilterChipsTest, TypedOptionsComeBackInOptionOrder)
{
    std::vector<std::vector<Pref>> got;
    // The position in this list is the chip's index, so nutFree, selected at the start, reads back
    // as 3.
    const std::vector<Pref> all{Pref::vegetarian, Pref::noDairy, Pref::noEggs, Pref::nutFree};
    std::unique_ptr<FilterChips> view(makeFilterChips<Pref>(
        all, {Pref::nutFree}, prefLabel, [&](const std::vector<Pref>& prefs) { got.push_back(prefs); }));
    EXPECT_EQ(view->chip(1)->text(), QStringLiteral("No Dairy"));
    EXPECT_EQ(view->value(), (QList<int>{3}));
    // Adds vegetarian to the nutFree that was already there. The callback receives vegetarian
    // first because it comes first in the list, although it was selected last.
    view->chip(0)->click();
    // This chip was selected from the start, so the click removes it.
    view->chip(3)->click();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (std::vector<Pref>{Pref::vegetarian, Pref::nutFree}));
    EXPECT_EQ(got[1], (std::vector<Pref>{Pref::vegetarian}));
}

TEST_F(FilterChipsTest, OneLineRowDoesNotWrap)
{
    FilterChips view(kIngredients, {}, ChipFlow::line);
    // At its size hint the row has room for all chips side by side, so a second line could only
    // come from the flow mode.
    view.resize(view.sizeHint());
    view.show();
    QApplication::processEvents();
    for (int i = 1; i < view.count(); ++i) {
        EXPECT_EQ(view.chip(i)->y(), view.chip(0)->y());
        // right() is the last pixel inside the previous chip, so a strictly greater x means that
        // the two do not overlap.
        EXPECT_GT(view.chip(i)->x(), view.chip(i - 1)->geometry().right());
    }
}

TEST_F(FilterChipsTest, ActionChipsRunTheirActionAndStayUnselected)
{
    // The actions append here by reference, so the list is declared before the row that holds
    // them.
    QStringList ran;
    ActionChips view(
        {{QStringLiteral("Create Custom Food"), MaterialIcon::add, [&] { ran << QStringLiteral("create"); }},
         {QStringLiteral("Scan Barcode"), std::nullopt, [&] { ran << QStringLiteral("scan"); }},
         {QStringLiteral("Nothing yet"), std::nullopt, {}}});
    view.show();
    QSignalSpy triggered(&view, &ActionChips::triggered);
    QTest::mouseClick(view.chip(1), Qt::LeftButton);
    view.chip(0)->setFocus();
    QTest::keyClick(view.chip(0), Qt::Key_Space);
    view.chip(2)->click(); // no action: still reported
    EXPECT_EQ(ran, (QStringList{QStringLiteral("scan"), QStringLiteral("create")}));
    // Three signals against two entries in ran: triggered is emitted for the chip without a
    // function as well, with the chip's index as its argument.
    ASSERT_EQ(triggered.count(), 3);
    EXPECT_EQ(triggered.at(0).at(0).toInt(), 1);
    EXPECT_FALSE(view.chip(0)->isCheckable());
    EXPECT_FALSE(view.chip(0)->icon().isNull());
    EXPECT_TRUE(view.chip(1)->icon().isNull());
}

TEST_F(FilterChipsTest, ActionThatRemovesTheRowIsSafe)
{
    // On the heap because the action deletes it; the row is its child and is destroyed along with
    // it.
    auto* host = new QWidget;
    auto* view =
        new ActionChips({{QStringLiteral("Step 2 · 04:59"), std::nullopt, [&] { delete host; }}}, ChipFlow::wrap, host);
    // QPointer turns null when its object is destroyed, which a plain pointer would not show.
    // After the click neither host nor view may be used.
    QPointer<ActionChips> alive(view);
    host->show();
    // A rebuild from the action deletes the row while its chip is being clicked.
    view->chip(0)->click();
    EXPECT_FALSE(alive);
}

TEST_F(FilterChipsTest, Pictures)
{
    saveAtTextScales(
        QStringLiteral("chips"), 420,
        [](ScreenPage& page) {
            page.add(new FilterChips({QStringLiteral("More Protein"), QStringLiteral("Less Fat"),
                                      QStringLiteral("Fewer Calories"), QStringLiteral("No Dairy"),
                                      QStringLiteral("Vegetarian"), QStringLiteral("Under 15 Minutes")},
                                     {0, 4}));
            page.add(new ActionChips({{QStringLiteral("Create Custom Food"), MaterialIcon::add, {}},
                                      {QStringLiteral("Scan Barcode"), MaterialIcon::search, {}}}));
        },
        [](ScreenPage& page, double scale) {
            // Finds the chips of both rows, as each one is a push button. At every text scale a
            // chip must be at least as tall as its hint, or its label would be cut off, and must
            // end within the page.
            for (auto* chip : page.findChildren<QPushButton*>()) {
                EXPECT_GE(chip->height(), chip->sizeHint().height()) << chip->text().toStdString() << " at " << scale;
                EXPECT_LE(chip->geometry().right(), page.width()) << chip->text().toStdString();
            }
        });
}

} // namespace
