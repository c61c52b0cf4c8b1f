// The body-style page: what it opens with, when Save may be pressed, what it closes with,
// and how the opener stores the choice.
#include "ui/common/nutrition/body_style_picker.h"
#include "ui/common/private/body_card.h"
#include "ui/progress/body_style_screen.h"
#include "ui/progress_fixture.h"

#include <QPushButton>
#include <QTest>

namespace {

// Clicks through the body-style page as a user would: pick a card, press Save, then look at what
// was handed back or stored. The first test opens the page directly and catches its result; the
// others go through chooseBodyStyle, which writes the choice to the profile. The helpers reach the
// page as the top of the navigator, so they work only while it is open.
class BodyStyleTest : public ProgressTest {
protected:
    BodyStyleScreen* screen() const { return qobject_cast<BodyStyleScreen*>(window->navigator->top()); }
    void pick(BodyStyle style) { QTest::mouseClick(screen()->picker()->card(style), Qt::LeftButton); }
    void save()
    {
        QTest::mouseClick(screen()->saveButton(), Qt::LeftButton);
        settle();
    }
    // Opens the page as the Progress tab and the settings do, over a root that stays.
    void openFromOpener()
    {
        window = std::make_unique<NavigatorWindow>(QSize(600, 900));
        chooseBodyStyle(window->navigator->root());
        settle();
        ASSERT_TRUE(screen());
    }
};

TEST_F(BodyStyleTest, WithoutAStyleNothingIsSelectedAndSaveWaitsForAPick)
{
    // Two layers: the outer optional is filled once the page has handed back a result, the inner
    // one is the style in it. An empty outer value therefore means the page has not answered yet.
    std::optional<std::optional<BodyStyle>> result;
    auto* page = openFor(new BodyStyleScreen(Sex::male, std::nullopt),
                         [&result](std::optional<BodyStyle> style) { result = style; });
    EXPECT_EQ(page->title(), QStringLiteral("Current Body Style"));
    EXPECT_FALSE(page->picker()->selected());
    EXPECT_FALSE(page->saveButton()->isEnabled());
    // A click on the disabled button must neither close the page nor deliver an empty style.
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    EXPECT_FALSE(result);
    saveScreen(window->window.get(), QStringLiteral("body_style_600"));

    pick(BodyStyle::lean);
    EXPECT_TRUE(page->saveButton()->isEnabled());
    EXPECT_TRUE(page->picker()->card(BodyStyle::lean)->isSelected());
    window->window->resize(1200, 900);
    saveScreen(window->window.get(), QStringLiteral("body_style_1200"));
    save();
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, BodyStyle::lean);
    EXPECT_EQ(window->navigator->depth(), 0);
    EXPECT_FALSE(state->profile.currentBody); // the page itself stores nothing
}

TEST_F(BodyStyleTest, TheFirstSavedStyleIsAlsoTheStartAndLaterOnesKeepIt)
{
    openFromOpener();
    pick(BodyStyle::overweight);
    save();
    EXPECT_EQ(state->profile.currentBody, BodyStyle::overweight);
    EXPECT_EQ(state->profile.startBody, BodyStyle::overweight);
    EXPECT_EQ(state->profile.bodyDate, today);

    // Nine days after 2025-03-05 is the 2025-03-14 expected below, so the date moves with every
    // save while the start style stays.
    clockTime = clockTime.addDays(9);
    chooseBodyStyle(window->navigator->root());
    settle();
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->picker()->selected(), BodyStyle::overweight);
    pick(BodyStyle::average);
    save();
    EXPECT_EQ(state->profile.currentBody, BodyStyle::average);
    EXPECT_EQ(state->profile.startBody, BodyStyle::overweight);
    EXPECT_EQ(state->profile.bodyDate, QStringLiteral("2025-03-14"));
}

TEST_F(BodyStyleTest, SavingTheShownStyleStoresItAgainAndBackChangesNothing)
{
    state->updateProfile([](Profile& p) {
        p.startBody = BodyStyle::higher;
        p.currentBody = BodyStyle::overweight;
        p.bodyDate = QStringLiteral("2025-01-01");
    });
    openFromOpener();
    // A stored style opens selected, so Save is ready without a pick.
    EXPECT_TRUE(screen()->saveButton()->isEnabled());
    screen()->back();
    settle();
    // Leaving with Back must not count as a choice: even the date keeps its old value.
    EXPECT_EQ(state->profile.bodyDate, QStringLiteral("2025-01-01"));

    chooseBodyStyle(window->navigator->root());
    settle();
    // No card is clicked, so the date is all that changes: saving the same style confirms it for
    // today.
    save();
    EXPECT_EQ(state->profile.currentBody, BodyStyle::overweight);
    EXPECT_EQ(state->profile.startBody, BodyStyle::higher);
    EXPECT_EQ(state->profile.bodyDate, today);
}

} // namespace
