// The one-of-many chip row.
#include "ui/common/control/chip_choice.h"

#include "support/ui_fixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Exercises a row of chips of which at most one is selected, first through plain indexes and then
// through typed options. The caller sets the selection with setValue, while a click or key press
// on a chip changes it and emits chosen with the chip's index. The Pace enum stands in for a
// caller's own type: makeChipChoice maps it to labels and maps the reported index back to an
// enumerator.
enum class Pace { slow, steady, fast };

// There is no default case, so a compiler that checks switches can point out an enumerator without
// a label. The empty string after the switch is reached only by a value outside the enum.
QString paceLabel(const Pace& pace)
{
    switch (pace) {
    case Pace::slow:
        return QStringLiteral("Slow");
    case Pace::steady:
        return QStringLiteral("Steady");
    case Pace::fast:
        return QStringLiteral("Fast");
    }
    return {};
}

class ChipChoiceTest : public UiTest {};

TEST_F(ChipChoiceTest, ShowsOptionsInOrderWithTheValueSelected)
{
    ChipChoice view({QStringLiteral("Slow"), QStringLiteral("Steady"), QStringLiteral("Fast")}, 1);
    ASSERT_EQ(view.count(), 3);
    EXPECT_EQ(view.chip(0)->text(), QStringLiteral("Slow"));
    EXPECT_EQ(view.chip(2)->text(), QStringLiteral("Fast"));
    EXPECT_FALSE(view.chip(0)->isChecked());
    EXPECT_TRUE(view.chip(1)->isChecked());
    view.setValue(std::nullopt);
    EXPECT_FALSE(view.chip(1)->isChecked());
    // The valid indexes are 0 to 2. An unknown one reads back as no value, not as the nearest
    // chip.
    view.setValue(7); // no such option: nothing selected
    EXPECT_FALSE(view.value());
}

TEST_F(ChipChoiceTest, TapSelectsAndReportsEvenTheSelectedChip)
{
    ChipChoice view({QStringLiteral("Slow"), QStringLiteral("Steady"), QStringLiteral("Fast")}, 1);
    view.show();
    QSignalSpy chosen(&view, &ChipChoice::chosen);
    QTest::mouseClick(view.chip(1), Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(view.chip(1)->isChecked()); // a tap never clears the choice

    QTest::mouseClick(view.chip(2), Qt::LeftButton);
    EXPECT_EQ(chosen.count(), 2);
    EXPECT_EQ(view.value(), 2);
    EXPECT_TRUE(view.chip(2)->isChecked());
    EXPECT_FALSE(view.chip(1)->isChecked());

    view.chip(0)->setFocus();
    QTest::keyClick(view.chip(0), Qt::Key_Space);
    EXPECT_EQ(view.value(), 0);
}

TEST_F(ChipChoiceTest, TypedOptionsComeBackAsTheirValues)
{
    // The callback appends here by reference, so the vector has to outlive the view. Clicking the
    // already selected fast chip must still add an entry, which is why two clicks give two values.
    std::vector<Pace> got;
    std::unique_ptr<ChipChoice> view(makeChipChoice<Pace>({Pace::slow, Pace::steady, Pace::fast}, Pace::fast, paceLabel,
                                                          [&](const Pace& p) { got.push_back(p); }));
    EXPECT_EQ(view->value(), 2);
    EXPECT_EQ(view->chip(1)->text(), QStringLiteral("Steady"));
    view->chip(2)->click();
    view->chip(0)->click();
    EXPECT_EQ(got, (std::vector<Pace>{Pace::fast, Pace::slow}));
}

TEST_F(ChipChoiceTest, WrapsIntoRowsWhenNarrow)
{
    QStringList labels;
    for (const char* l : {"Breakfast", "Lunch", "Dinner", "Snack", "Pre-workout", "Post-workout"})
        labels.append(QString::fromLatin1(l));
    ChipChoice view(labels, 0);
    // The height has to be asked for at the same width, since resize() sets both and a wrapped row
    // needs more height than a single line.
    view.resize(260, view.heightForWidth(260));
    view.show();
    QApplication::processEvents();
    EXPECT_GT(view.chip(5)->y(), view.chip(0)->y());
    EXPECT_GE(view.height(), view.chip(5)->geometry().bottom());
    for (int i = 0; i < view.count(); ++i)
        EXPECT_LE(view.chip(i)->geometry().right(), view.width()) << i;
    saveScreen(&view, QStringLiteral("chip_choice"));
}

} // namespace
