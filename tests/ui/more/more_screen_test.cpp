// The More hub: its grid across the tab, the tiles and where they lead.
#include "ui/common/list_card/responsive_grid.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/text_icon/elided_label.h"
#include "ui/more/more_screen.h"
#include "ui/more/more_tile.h"

#include "ui/eat_fixture.h"

#include <QScrollBar>
#include <QTest>

namespace {

// Puts a new MoreScreen at the root of a navigator window for each test. The tests find tiles by
// object name and read their laid-out positions, so the layout must have settled first. Pushed
// screens go over the hub, which stays alive beneath them.
class MoreScreenTest : public EatTest {
protected:
    void SetUp() override
    {
        EatTest::SetUp();
        hub = new MoreScreen;
        window = std::make_unique<NavigatorWindow>(QSize(1200, 900), hub);
        settle();
    }
    // Looked up afresh on each call. The order is that of the child widgets, which the push test
    // relies on to pair tiles with its list.
    QList<MoreTile*> tiles() const { return hub->findChildren<MoreTile*>(QStringLiteral("moreTile")); }
    QString titleOf(MoreTile* tile) const
    {
        return tile->findChild<ElidedLabel*>(QStringLiteral("moreTileTitle"))->fullText();
    }
    // The number of distinct tile rows and columns as laid out.
    QSize gridShape() const
    {
        // Positions are relative to the parent, so distinct x values count columns and distinct y
        // values count rows. A last row that is only partly filled still counts as a row.
        QSet<int> xs, ys;
        for (MoreTile* tile : tiles()) {
            xs.insert(tile->x());
            ys.insert(tile->y());
        }
        return {int(xs.size()), int(ys.size())};
    }
    MoreScreen* hub = nullptr;
};

TEST_F(MoreScreenTest, ColumnsFollowTheWidthOfTheGrid)
{
    for (const auto& [width, columns] : std::vector<std::pair<int, int>>{{1000, 3}, {999, 2}, {640, 2}, {639, 1}})
        EXPECT_EQ(MoreScreen::columnsForWidth(width), columns) << width;

    // More than six tiles means at least three rows even at three columns.
    const int count = int(tiles().size());
    ASSERT_GT(count, 6);
    for (int width : {1400, 900, 500}) {
        window->window->resize(width, 900);
        settle();
        const auto* grid = hub->findChild<ResponsiveGrid*>(QStringLiteral("moreGrid"));
        // Columns follow the grid's own width, which can be less than the window's. Rows are
        // rounded up: 16 tiles in 3 columns give (16 + 2) / 3 = 6, and in 2 columns 17 / 2 = 8.
        const int columns = MoreScreen::columnsForWidth(grid->width());
        EXPECT_EQ(gridShape(), QSize(columns, (count + columns - 1) / columns)) << width;
        for (MoreTile* tile : tiles())
            EXPECT_EQ(tile->height(), MoreTile::tileHeight());
        // The factor is 1 for the 1400 window alone. At 900 and 500 it is 0, so there the grid
        // need only have some width.
        EXPECT_GT(grid->width(), PageBody::defaultMaxWidth * (width > 900 ? 1 : 0)); // not held to 760
    }
    window->window->resize(1200, 900);
    saveScreen(window->window.get(), QStringLiteral("more_1200"));
    window->window->resize(600, 900);
    saveScreen(window->window.get(), QStringLiteral("more_600"));
}

TEST_F(MoreScreenTest, EveryTilePushesItsScreenAndTheHubStaysAsItWas)
{
    // In the order of the tiles. The second text is the class name in the screen's meta-object, so
    // the screens' headers are not needed here.
    const std::vector<std::pair<QString, const char*>> expected{
        {"What Can I Eat?", "WhatCanIEatScreen"},
        {"Search", "SearchScreen"},
        {"Weekly Meal Planner", "PlannerScreen"},
        {"Shopping List", "ShoppingScreen"},
        {"Water Tracker", "WaterScreen"},
        {"Daily History", "HistoryScreen"},
        {"Nutrition Details", "NutritionDetailsScreen"},
        {"Weight Tracker", "WeightHistoryScreen"},
        {"Progress Check-In", "CheckInHistoryScreen"},
        {"Favourites & Recent", "FavouritesScreen"},
        {"Learn", "EducationScreen"},
        {"Substitutions", "SubstitutionsScreen"},
        {"Streaks & Achievements", "AchievementsScreen"},
        {"Settings", "SettingsScreen"},
        {"Help", "HelpScreen"},
        {"About", "AboutScreen"},
    };
    // The loop indexes both lists with one counter, so a differing count has to stop the test
    // here.
    ASSERT_EQ(tiles().size(), qsizetype(expected.size()));
    window->window->resize(500, 600); // one column: the hub scrolls
    settle();
    auto* body = qobject_cast<PageBody*>(hub->body());
    for (size_t i = 0; i < expected.size(); ++i) {
        MoreTile* tile = tiles()[qsizetype(i)];
        EXPECT_EQ(titleOf(tile), expected[i].first);
        // Scrolled before the position is noted, so that coming back can be compared with the
        // place the tile was opened from.
        body->ensureWidgetVisible(tile);
        const int scrolled = body->verticalScrollBar()->value();
        tile->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tile, Qt::Key_Return);
        settle();
        // The root does not count as a pushed page: top() is expected to be null again after
        // back().
        Page* pushed = window->navigator->top();
        ASSERT_TRUE(pushed) << titleOf(tile).toStdString();
        EXPECT_STREQ(pushed->metaObject()->className(), expected[i].second);
        pushed->back();
        settle();
        EXPECT_EQ(window->navigator->top(), nullptr) << titleOf(tile).toStdString();
        EXPECT_EQ(body->verticalScrollBar()->value(), scrolled) << titleOf(tile).toStdString();
    }
}

} // namespace
