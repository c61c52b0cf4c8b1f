// The keyed result list of the search page: rows kept by key follow a new order, the rows of
// keys gone are deleted, and each shown row, kept or new, reads the record its key names.
#include "ui/more/search_section.h"

#include "ui/common/list_row.h"

#include "support/ui_fixture.h"

#include <QPointer>

#include <algorithm>

namespace {

class SearchSectionTest : public UiTest {
protected:
    SearchSection section{QStringLiteral("Foods")};
    int made = 0;

    // Shows one row per name, each titled with its name, keyed by it.
    void show(const QStringList& names)
    {
        section.setRows(names, [this, &names](qsizetype i) {
            ++made;
            return new ListRow(names[i]);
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

TEST_F(SearchSectionTest, KeptRowsFollowTheNewOrderAndOnlyNewKeysMakeRows)
{
    section.show();
    show({"Apple", "Bread", "Cheese", "Dates"});
    const QPointer<ListRow> cheese = section.rows()[2];
    const QPointer<ListRow> bread = section.rows()[1];

    struct Step {
        QStringList names;
        int made; // rows built by this step
    };
    const std::vector<Step> steps{
        {{"Cheese", "Apple", "Dates"}, 0},         // reordered and shrunk
        {{"Eggs", "Dates", "Cheese", "Apple"}, 1}, // one new in front
        {{"Dates"}, 0},                            // shrunk to one
        {{"Cheese", "Bread", "Dates"}, 2},         // gone ones come back as new rows
    };
    for (const Step& step : steps) {
        made = 0;
        show(step.names);
        const std::string at = step.names.join(',').toStdString();
        EXPECT_EQ(titles(), step.names) << at;
        EXPECT_EQ(shownTitles(), step.names) << at << ": every row in its place, no stale row shown";
        EXPECT_EQ(made, step.made) << at;
    }
    EXPECT_TRUE(bread.isNull()) << "the row of a key that went was deleted";
    EXPECT_TRUE(cheese.isNull()) << "and a key back later gets a new row";
}

TEST_F(SearchSectionTest, AKeyGivenTwiceShowsTwoRowsAndNoKeysHideTheSection)
{
    section.show();
    show({"Walking", "Walking", "Yoga"});
    EXPECT_EQ(shownTitles(), (QStringList{"Walking", "Walking", "Yoga"}));
    EXPECT_NE(section.rows()[0], section.rows()[1]);
    made = 0;
    show({"Walking", "Yoga", "Walking"});
    EXPECT_EQ(shownTitles(), (QStringList{"Walking", "Yoga", "Walking"}));
    EXPECT_EQ(made, 0);

    show({});
    EXPECT_TRUE(section.isHidden());
    EXPECT_TRUE(section.findChildren<ListRow*>().isEmpty());
    show({"Yoga"});
    EXPECT_TRUE(section.isVisible());
    EXPECT_EQ(shownTitles(), QStringList{"Yoga"});
}

} // namespace
