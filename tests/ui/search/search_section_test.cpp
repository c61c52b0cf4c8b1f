// The keyed result list of the search page: rows kept by key follow a new order, the rows of
// keys gone show the new keys or wait hidden for a longer list, and each shown row, kept,
// reused or new, reads the record its key names.
#include "ui/search/search_section.h"

#include "ui/common/list_card/list_row.h"

#include "support/ui_fixture.h"

#include <QPointer>

#include <algorithm>

namespace {

class SearchSectionTest : public UiTest {
protected:
    SearchSection section{QStringLiteral("Foods")};
    int made = 0;
    int reused = 0;

    // Shows one row per name, titled with its name and keyed by it.
    void show(const QStringList& names)
    {
        section.setRows(
            names,
            [this, &names](qsizetype i) {
                ++made;
                return new ListRow(names[i]);
            },
            [this, &names](ListRow* row, qsizetype i) {
                ++reused;
                row->setTitle(names[i]);
            });
        section.resize(400, section.sizeHint().height());
        QApplication::processEvents();
    }
    QStringList titles() const
    {
        QStringList out;
        for (ListRow* row : section.rows())
            out.append(row->title());
        return out;
    }
    // The titles as the column shows them, top to bottom.
    QStringList shownTitles() const
    {
        QList<ListRow*> rows = section.findChildren<ListRow*>();
        rows.removeIf([](ListRow* row) { return row->isHidden(); });
        std::sort(rows.begin(), rows.end(), [](ListRow* a, ListRow* b) { return a->y() < b->y(); });
        QStringList out;
        for (ListRow* row : rows)
            out.append(row->title());
        return out;
    }
};

TEST_F(SearchSectionTest, KeptRowsFollowTheNewOrderAndRowsOfGoneKeysShowTheNewOnes)
{
    section.show();
    show({"Apple", "Bread", "Cheese", "Dates"});
    const QPointer<ListRow> apple = section.rows()[0];
    const QPointer<ListRow> bread = section.rows()[1];
    const QPointer<ListRow> dates = section.rows()[3];

    struct Step {
        QStringList names;
        int made;   // rows built by this step
        int reused; // rows of keys gone that show new keys
    };
    const std::vector<Step> steps{
        {{"Cheese", "Apple", "Dates"}, 0, 0},                      // reordered and shrunk: Bread waits
        {{"Eggs", "Dates", "Cheese", "Apple"}, 0, 1},              // one new in front, in Bread's row
        {{"Figs", "Apple"}, 0, 1},                                 // one new in the place of two gone
        {{"Apple", "Grapes", "Figs", "Honey"}, 0, 2},              // grown into the hidden rows
        {{"Kale"}, 0, 1},                                          // all gone, one new
        {{"Kale", "Lime", "Mango", "Nuts", "Oats"}, 1, 3},         // longer than ever: one more row
        {{"Oats", "Nuts", "Mango", "Lime", "Kale", "Peas"}, 1, 0}, // reversed, and one more
    };
    for (const Step& step : steps) {
        made = reused = 0;
        show(step.names);
        const std::string at = step.names.join(',').toStdString();
        EXPECT_EQ(titles(), step.names) << at;
        EXPECT_EQ(shownTitles(), step.names) << at << ": every row in its place, no stale row shown";
        EXPECT_EQ(made, step.made) << at;
        EXPECT_EQ(reused, step.reused) << at;
    }
    EXPECT_FALSE(apple.isNull()) << "the row of Apple, kept until Kale, showed Kale";
    EXPECT_EQ(section.rows()[4], apple.data());
    EXPECT_FALSE(bread.isNull());
    EXPECT_FALSE(dates.isNull());
    EXPECT_EQ(section.findChildren<ListRow*>().size(), 6) << "never more rows than the most shown at once";
    EXPECT_TRUE(section.spareRows().isEmpty());

    made = reused = 0;
    show({"Peas", "Quince"});
    EXPECT_EQ(shownTitles(), (QStringList{"Peas", "Quince"}));
    EXPECT_EQ(made, 0);
    EXPECT_EQ(reused, 1);
    EXPECT_EQ(section.spareRows().size(), 4) << "the rows no key needs are kept for a longer list";
    for (ListRow* row : section.spareRows()) {
        EXPECT_TRUE(row->isHidden());
        EXPECT_FALSE(section.rows().contains(row));
    }
    EXPECT_EQ(section.findChildren<ListRow*>().size(), 6);
}

TEST_F(SearchSectionTest, AKeyGivenTwiceShowsTwoRowsAndNoKeysHideTheSection)
{
    section.show();
    show({"Walking", "Walking", "Yoga"});
    EXPECT_EQ(shownTitles(), (QStringList{"Walking", "Walking", "Yoga"}));
    EXPECT_NE(section.rows()[0], section.rows()[1]);
    made = reused = 0;
    show({"Walking", "Yoga", "Walking"});
    EXPECT_EQ(shownTitles(), (QStringList{"Walking", "Yoga", "Walking"}));
    EXPECT_EQ(made + reused, 0);

    show({});
    EXPECT_TRUE(section.isHidden());
    EXPECT_TRUE(section.rows().isEmpty());
    EXPECT_EQ(section.spareRows().size(), 3);
    made = reused = 0;
    show({"Yoga"});
    EXPECT_TRUE(section.isVisible());
    EXPECT_EQ(shownTitles(), QStringList{"Yoga"});
    EXPECT_EQ(made, 0);
    EXPECT_EQ(reused, 1);

    section.clear();
    EXPECT_TRUE(section.isHidden());
    EXPECT_TRUE(section.findChildren<ListRow*>().isEmpty()) << "clearing deletes the hidden rows too";
    made = reused = 0;
    show({"Yoga"});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(shownTitles(), QStringList{"Yoga"});
}

} // namespace
