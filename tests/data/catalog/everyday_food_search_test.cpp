// The food search over the shipped catalog: the words people type (plurals, US spellings,
// everyday names) find the plain food, and the plain catalog names still rank it first.
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "support/state_fixture.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A query and the catalog ids of the plain foods it is meant to find.
struct Expected {
    // Text as a person would type it, kept in UTF-8: the tests convert it with QString::fromUtf8
    // before searching.
    const char* query;
    std::vector<int> ids;
};

// An entry passes when one of its ids is among the first three results; the others need not
// appear. Different words may lead to one food: "green onions" and "scallions" both expect 2144,
// "omelette" and "scrambled eggs" both 133.
const std::vector<Expected> everydayWords = {
    {"yogurt", {502170, 502163, 502157}},
    {"greek yogurt", {502776, 502191, 502188}},
    {"frozen yogurt", {164}},
    {"blueberries", {1705, 1706}},
    {"strawberries", {1749, 1750}},
    {"raspberries", {1747}},
    {"blackberries", {1515}},
    {"cherries", {1531, 1526}},
    {"cranberries", {1538, 5390}},
    {"grapes", {1718}},
    {"oranges", {1615, 1616, 1617, 1618}},
    {"mandarin oranges", {1623}},
    {"peaches", {1728}},
    {"pears", {1731}},
    {"plums", {1740}},
    {"apricots", {1498}},
    {"apples", {1696, 1697}},
    {"bananas", {1704}},
    {"mangoes", {1603}},
    {"avocados", {1511}},
    {"raisins", {1745}},
    {"prunes", {1742}},
    {"lemons", {1587}},
    {"bell pepper", {2484, 2413, 2344}},
    {"red bell pepper", {2484}},
    {"mushrooms", {2399}},
    {"carrots", {2380, 2381}},
    {"baby carrots", {2353}},
    {"onions", {2401}},
    {"green onions", {2144}},
    {"scallions", {2144}},
    {"tomatoes", {2460}},
    {"canned tomatoes", {2462, 2463, 4736}},
    {"potatoes", {2419, 2478, 2506}},
    {"mashed potatoes", {5278}},
    {"hash browns", {2168, 2431}},
    {"sweet potatoes", {2240, 2241}},
    {"french fries", {4664, 2434}},
    {"cucumbers", {2363}},
    {"string beans", {2370, 2371}},
    {"snap peas", {2408}},
    {"cashews", {5709, 2546}},
    {"pistachios", {2644, 2588}},
    {"heavy cream", {137, 138}},
    {"almond milk", {502442}},
    {"soy milk", {501950, 501527}},
    {"american cheese", {502213}},
    {"eggs", {125, 130}},
    {"hard boiled eggs", {130}},
    {"scrambled eggs", {133}},
    {"egg whites", {126, 501828}},
    {"omelette", {133}},
    {"chicken thighs", {854, 851}},
    {"chicken wings", {629}},
    {"chicken breasts", {842, 841}},
    {"ribeye", {6071}},
    {"pork chops", {1882}},
    {"canadian bacon", {1859}},
    {"sausages", {1175, 1199}},
    {"hot dogs", {1185, 5705}},
    {"sardines", {3203}},
    {"prawns", {3211, 3212}},
    {"scallops", {3213}},
    {"mussels", {3116}},
    {"oatmeal", {1413, 1414, 1464, 1465}},
    {"porridge", {1414, 1465}},
    {"rolled oats", {4421, 1464}},
    {"basmati rice", {4523}},
    {"bagels", {3671, 502265}},
    {"english muffins", {3900}},
    {"tortillas", {4049, 3997, 502484}},
    {"wraps", {4049}},
    {"pancakes", {3935}},
    {"waffles", {4000}},
    {"chocolate chip cookies", {3818}},
    {"crackers", {3878, 3872}},
    {"donuts", {3893}},
    {"granola bars", {501819}},
    {"extra virgin olive oil", {422}},
    {"white sugar", {4318}},
    {"apple cider vinegar", {13}},
    {"bbq sauce", {1017}},
    {"diet soda", {2926}},
    {"sparkling water", {2918}},
    {"herbal tea", {2916}},
    {"whiskey", {2844}},
    {"burritos", {4587}},
};

// Plain catalog names, found first before any everyday word was added.
const std::vector<Expected> plainNames = {
    {"banana", {1704}},
    {"egg", {125, 130}},
    {"chicken breast", {842, 841}},
    {"apple", {1696, 1697}},
    {"milk", {114, 63, 61, 113}},
    {"rice", {4523, 4475, 4477, 4497}},
    {"bread", {4066, 4067, 3702, 502415}},
    {"broccoli", {2374, 2375}},
    {"cheddar", {119}},
    {"yogourt", {502170, 502163, 502157}},
    {"butter", {118, 92}},
    {"tomato", {2460}},
    {"carrot", {2380, 2381}},
    {"potato", {2419, 2478, 2506}},
    {"green beans", {2370, 2371}},
    {"strawberry", {1749}},
    {"orange", {1722}},
    {"grape", {1573, 1718}},
    {"salmon", {3182, 3183, 3052, 3053}},
    {"shrimp", {3211, 3212}},
    {"almonds", {2534, 2536}},
    {"olive oil", {422}},
    {"sugar", {4318}},
    {"water", {2933}},
    {"cola", {5288}},
    {"hamburger", {4634}},
};

// The tables hold bare numbers, while a food's id is text with a prefix: 1704 becomes "cnf:1704".
// A number without that prefix would match no search result.
QSet<QString> catalogIds(const std::vector<int>& ids)
{
    QSet<QString> result;
    for (int id : ids)
        result.insert(QStringLiteral("cnf:") + QString::number(id));
    return result;
}

// Used for failure messages, so that a failing query shows which foods took the top places. An
// empty result gives an empty string.
std::string everydayNamesOf(const QList<std::shared_ptr<const Food>>& foods)
{
    QStringList names;
    for (const auto& food : foods)
        names.append(food->name);
    return names.join(QStringLiteral(" | ")).toStdString();
}

} // namespace

class EverydayFoodSearch : public ::testing::Test {
protected:
    // The catalog is loaded once for the whole suite and shared by the tests' states as a const
    // object, so one test cannot change it for the next.
    static void SetUpTestSuite() { catalog = std::make_shared<const Catalog>(Catalog::load()); }
    static void TearDownTestSuite() { catalog.reset(); }

    // Each test searches a state of its own, loaded after it was given the shared catalog.
    void SetUp() override
    {
        state = fixture.makeState(catalog);
        state->load();
    }

    // Declared inline, the static member needs no separate definition. It is empty until
    // SetUpTestSuite has run, and the suite's hold on the catalog ends in TearDownTestSuite.
    static inline std::shared_ptr<const Catalog> catalog;
    // Stands before the state because members are destroyed in reverse order: the fixture then
    // outlives the state it made.
    StateFixture fixture;
    std::unique_ptr<AppState> state;
};

TEST_F(EverydayFoodSearch, EverydayWordsFindThePlainFoodInTheTopThree)
{
    // A loop over an empty table would pass without testing a word. This floor catches a table
    // that has lost much of its content.
    ASSERT_GE(everydayWords.size(), 40u);
    for (const Expected& expected : everydayWords) {
        SCOPED_TRACE(expected.query);
        const QSet<QString> plain = catalogIds(expected.ids);
        const QList<std::shared_ptr<const Food>> top = state->searchFoods(QString::fromUtf8(expected.query), 3);
        // The place within the three does not matter: "raisins" passes whether cnf:1745 comes
        // first or third. For an empty result any_of gives false, so a query that finds nothing
        // fails here too.
        const bool found =
            std::any_of(top.cbegin(), top.cend(), [&](const auto& food) { return plain.contains(food->id); });
        EXPECT_TRUE(found) << everydayNamesOf(top);
    }
}

// Stricter than the test above: the plain food has to be the very first result, so words added for
// everyday queries cannot push it down to second place.
TEST_F(EverydayFoodSearch, PlainNamesStillShowThePlainFoodFirst)
{
    for (const Expected& expected : plainNames) {
        SCOPED_TRACE(expected.query);
        const QList<std::shared_ptr<const Food>> top = state->searchFoods(QString::fromUtf8(expected.query), 3);
        // first() must not be called on an empty list. The assertion ends the whole test, so the
        // queries after an empty one are not tried.
        ASSERT_FALSE(top.isEmpty());
        // Three foods are asked for although the first one decides; the other two serve the
        // failure message, which shows where the expected food went.
        EXPECT_TRUE(catalogIds(expected.ids).contains(top.first()->id)) << everydayNamesOf(top);
    }
}
