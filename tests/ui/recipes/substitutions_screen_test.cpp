/*
 * Checks the substitutions page against the list that feeds it, and the grouping function by
 * itself. A helper walks the page's column and turns its widgets back into headings with row
 * titles, which the first test compares with substitutions(). The other page tests put the screen
 * in a navigator window, one to scroll it from the keyboard and one to save pictures at two widths
 * and two scales.
 */
#include "data/content/substitutions.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/page/page_body.h"
#include "ui/recipes/substitution_groups.h"
#include "ui/recipes/substitutions_screen.h"

#include "support/ui_fixture.h"
#include "ui/navigator_window.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <set>

namespace {

class SubstitutionsScreenTest : public UiTest {};

// The headings in page order, each with the titles of the rows in its card.
std::vector<std::pair<QString, QStringList>> shownGroups(SubstitutionsScreen& screen)
{
    // A card's rows go to the heading seen last, so the column must hold a heading before its
    // first card: back() needs a group to be there.
    std::vector<std::pair<QString, QStringList>> groups;
    auto* body = qobject_cast<PageBody*>(screen.body());
    const QLayout* column = body->column();
    for (int i = 0; i < column->count(); ++i) {
        QWidget* widget = column->itemAt(i)->widget();
        if (auto* header = qobject_cast<SectionHeader*>(widget))
            groups.push_back({header->findChild<QLabel*>()->text(), {}});
        else if (auto* card = qobject_cast<SectionCard*>(widget)) {
            EXPECT_TRUE(card->title().isEmpty());
            for (const ListRow* row : card->findChildren<ListRow*>())
                groups.back().second.append(row->title());
        }
    }
    return groups;
}

TEST_F(SubstitutionsScreenTest, EverySwapOnceUnderItsHeadingInListOrder)
{
    SubstitutionsScreen screen;
    const auto groups = shownGroups(screen);
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups.front().first, QStringLiteral("Low-carb swaps"));
    const auto rows = screen.findChildren<ListRow*>();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.front()->title(), QStringLiteral("Rice → Cauliflower rice"));
    EXPECT_EQ(rows.front()->subtitle(), QStringLiteral("Pulse raw cauliflower and sauté for 5–6 minutes."));

    std::set<QString> headings;
    int shown = 0;
    for (const auto& group : groups) {
        EXPECT_TRUE(headings.insert(group.first).second) << "heading twice: " << group.first.toStdString();
        QStringList expected;
        // Filtering the list in its own order makes this comparison cover both which swaps stand
        // under a heading and their order.
        for (const Substitution& swap : substitutions())
            if (swap.group == group.first)
                expected.append(swap.from + QStringLiteral(" → ") + swap.to);
        EXPECT_EQ(group.second, expected) << group.first.toStdString();
        shown += int(group.second.size());
    }
    // The loop looks just at headings that are shown, so a group left off the page would pass it.
    // The total catches that.
    EXPECT_EQ(shown, 22);
    EXPECT_EQ(substitutions().size(), 22);
    for (const ListRow* row : rows)
        EXPECT_EQ(row->focusPolicy(), Qt::NoFocus) << "nothing on the page is tappable";
}

TEST(SubstitutionGroups, MembersApartInTheListShowTogether)
{
    // "One" comes first and third. Groups follow first appearance, so A and C share the first
    // group and B is alone in the second.
    const QList<Substitution> list{{"A", "a", "", "One"}, {"B", "b", "", "Two"}, {"C", "c", "", "One"}};
    const auto groups = groupSubstitutions(list);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].title, QStringLiteral("One"));
    ASSERT_EQ(groups[0].members.size(), 2);
    EXPECT_EQ(groups[0].members[1].from, QStringLiteral("C"));
    EXPECT_EQ(groups[1].title, QStringLiteral("Two"));
}

TEST_F(SubstitutionsScreenTest, KeyboardScrollsThePage)
{
    NavigatorWindow window({600, 500});
    auto* screen = new SubstitutionsScreen;
    window.navigator->push(screen);
    QApplication::processEvents();
    auto* body = qobject_cast<PageBody*>(screen->body());
    // With nothing to scroll the value would stay 0 whatever the key did, hence the low window.
    ASSERT_GT(body->verticalScrollBar()->maximum(), 0);
    body->setFocus();
    QTest::keyClick(body, Qt::Key_PageDown);
    EXPECT_GT(body->verticalScrollBar()->value(), 0);
}

TEST_F(SubstitutionsScreenTest, Pictures)
{
    for (const double scale : {1.0, 2.0}) {
        applyTheme(*qApp, buildTheme(false, scale));
        for (const int width : {1200, 600}) {
            NavigatorWindow window({width, 900});
            window.navigator->push(new SubstitutionsScreen);
            saveScreen(window.window.get(), QStringLiteral("substitutions_%1_%2x").arg(width).arg(int(scale)));
        }
    }
    // The theme belongs to the application and outlives this test, so later tests in the process
    // would otherwise run at scale 2.
    applyTheme(*qApp, buildTheme(false));
}

} // namespace
