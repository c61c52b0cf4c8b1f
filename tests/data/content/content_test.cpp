/*
 * Holds the built-in articles and food substitutions to fixed expectations: their order, titles,
 * counts and a few exact wordings. The tests read the lists that articles() and substitutions()
 * give and change nothing in them. The order of the articles is compared by position in one test;
 * where a particular article is needed, it is looked up by id through article(). Adding or
 * dropping an article, a section or a substitution therefore means changing the expected lists and
 * totals here as well.
 */
#include "data/content/articles.h"
#include "data/content/substitutions.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

// The result refers into the list that articles() gives, so that list has to outlive the call. An
// unknown id throws with the id as its message, which fails the test that asked instead of handing
// it some other article.
const Article& article(const QString& id)
{
    for (const Article& a : articles()) {
        if (a.id == id)
            return a;
    }
    throw std::out_of_range(id.toStdString());
}

// Keeps the order of the sections, so comparing the result with a list checks the reading order
// and the number of sections at once.
QStringList headings(const Article& a)
{
    QStringList out;
    for (const ArticleSection& s : a.sections)
        out.append(s.heading);
    return out;
}

} // namespace

TEST(BuiltInArticles, AreTheSixteenInOrderWithTheirTitles)
{
    const QList<std::pair<QString, QString>> expected = {
        {"fats", "Understanding Dietary Fats"},
        {"calories", "Understanding Calories"},
        {"protein", "Protein Explained"},
        {"fat", "Dietary Fat Explained"},
        {"carbs", "Carbohydrates Explained"},
        {"netcarbs", "Net Carbs Explained"},
        {"fibre", "Fibre Explained"},
        {"lowcarb", "Low-Carb Eating"},
        {"planning", "Meal Planning"},
        {"satiety", "Protein and Satiety"},
        {"hydration", "Hydration"},
        {"exercise", "Exercise and Weight Management"},
        {"fluctuations", "Understanding Weight Fluctuations"},
        {"labels", "Reading Nutrition Labels"},
        {"cooking", "Healthy Cooking Methods"},
        {"plate", "Building a Balanced Low-Carb Plate"},
    };
    // The loop below runs to the expected size and indexes both lists, so a shorter article list
    // has to stop the test here.
    ASSERT_EQ(articles().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(articles()[i].id, expected[i].first);
        EXPECT_EQ(articles()[i].title, expected[i].second);
        EXPECT_FALSE(articles()[i].summary.isEmpty());
    }
    EXPECT_EQ(article("netcarbs").summary, "How the app calculates net carbohydrates.");
}

TEST(BuiltInArticles, SectionsComeInReadingOrderAndEveryOneHasABody)
{
    EXPECT_EQ(headings(article("fats")),
              QStringList({"Why fat matters", "Saturated fats", "Monounsaturated fats",
                           "Polyunsaturated fats: omega-3 and omega-6", "Trans fats", "Minimally processed fat sources",
                           "Cooking fats, smoke point and processing", "Refined oils and processed foods"}));
    EXPECT_EQ(headings(article("labels")),
              QStringList({"% Daily Value", "For net carbs", "Start with the serving size"}));
    EXPECT_EQ(headings(article("plate")), QStringList({"Let the app do the maths", "The template"}));

    int sections = 0;
    for (const Article& a : articles()) {
        for (const ArticleSection& s : a.sections) {
            SCOPED_TRACE(s.heading.toStdString());
            EXPECT_FALSE(s.body.trimmed().isEmpty());
            // A body is a single paragraph: further paragraphs belong in sections of their own and
            // lists in the bullets.
            EXPECT_FALSE(s.body.contains(QLatin1Char('\n'))) << "one paragraph";
            ++sections;
        }
    }
    // The total runs over all sixteen articles, so it also notices a section added to or lost from
    // an article whose headings are not listed above.
    EXPECT_EQ(sections, 41);
}

TEST(BuiltInArticles, BulletListsHaveTheirCounts)
{
    // Article id, section heading and number of bullets. The heading has to match the article's
    // text exactly, as the section is found by it.
    const QList<std::tuple<QString, QString, qsizetype>> cases = {
        {"fats", "Polyunsaturated fats: omega-3 and omega-6", 2},
        {"fats", "Minimally processed fat sources", 9},
        {"fats", "Cooking fats, smoke point and processing", 5},
        {"fluctuations", "Normal variation", 6},
        {"cooking", "Useful methods", 3},
        {"plate", "The template", 4},
    };
    int withBullets = 0;
    for (const Article& a : articles()) {
        for (const ArticleSection& s : a.sections) {
            if (!s.bullets.isEmpty())
                ++withBullets;
        }
    }
    // Together with the loop below this accounts for the whole set: six sections have bullets, and
    // the six named here are found with counts above zero, so no unlisted section can have
    // bullets.
    EXPECT_EQ(withBullets, cases.size()) << "every other section has no bullets";
    for (const auto& [id, heading, count] : cases) {
        SCOPED_TRACE(heading.toStdString());
        const auto& sections = article(id).sections;
        // The init capture gives the structured binding a name of its own, because before C++20 a
        // structured binding cannot be captured by a lambda directly.
        const auto it = std::find_if(sections.begin(), sections.end(),
                                     [&heading = heading](const ArticleSection& s) { return s.heading == heading; });
        // Has to come before the iterator is used: a renamed heading gives end(), which must not
        // be dereferenced.
        ASSERT_NE(it, sections.end());
        EXPECT_EQ(it->bullets.size(), count);
    }
    // Index 5 is "Minimally processed fat sources", the sixth heading of the article. Inserting a
    // section before it would move the index.
    const auto& fatSources = article("fats").sections[5].bullets;
    EXPECT_TRUE(fatSources.first().startsWith("Olive oil"));
    EXPECT_TRUE(fatSources.last().startsWith("Natural nut butters"));
}

TEST(BuiltInArticles, SearchTextIsLowerCaseAndJoinsEverySectionInOrder)
{
    for (const Article& a : articles()) {
        SCOPED_TRACE(a.id.toStdString());
        const QString text = a.searchText();
        // Lowering a text that is already lower case changes nothing, so equality shows that no
        // capital was left in it.
        EXPECT_EQ(text, text.toLower());
        EXPECT_TRUE(text.startsWith(a.title.toLower() + QLatin1Char(' ') + a.summary.toLower() + QLatin1Char(' ')));
    }
    EXPECT_TRUE(article("fats").searchText().contains("omega-3"));
    EXPECT_TRUE(article("netcarbs").searchText().startsWith("net carbs explained "));

    // A section without bullets ends in a space, so two stand before the next heading.
    const Article& plate = article("plate");
    const ArticleSection& app = plate.sections[0];
    const ArticleSection& tpl = plate.sections[1];
    // The article has two sections, so this tail covers both. The first has no bullets: its body
    // is followed by the space before the empty bullet list and the one before the next heading.
    // The last ends in its bullets, with no space after them.
    const QString expectedTail =
        (app.heading + ' ' + app.body + "  " + tpl.heading + ' ' + tpl.body + ' ' + tpl.bullets.join(' ')).toLower();
    EXPECT_TRUE(plate.searchText().endsWith(expectedTail));
}

TEST(BuiltInSubstitutions, AreTheTwentyTwoInOrderAndGrouped)
{
    const QList<Substitution>& all = substitutions();
    // The fixed positions used further down, up to 15, rely on this size.
    ASSERT_EQ(all.size(), 22);
    QStringList froms;
    for (const Substitution& s : all)
        froms.append(s.from);
    EXPECT_EQ(froms, QStringList({"Rice",
                                  "Pasta",
                                  "Bread",
                                  "Mashed potatoes",
                                  "High-sugar sauces",
                                  "Flour tortillas",
                                  "Breadcrumbs",
                                  "Wheat flour (thickening)",
                                  "Sugar",
                                  "Potato fries",
                                  "Milk",
                                  "Oatmeal",
                                  "Butter",
                                  "Cream",
                                  "Cheese",
                                  "Eggs (in baking)",
                                  "Almond flour",
                                  "Peanut or nut butter",
                                  "Soy sauce",
                                  "Pork bacon",
                                  "Ground beef",
                                  "Fish or seafood"}));
    for (qsizetype i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].from.toStdString());
        // Positions 0 to 11, "Rice" to "Oatmeal", form the first group; "Butter" at 12 starts the
        // second. A swap inserted in the first group moves this boundary.
        EXPECT_EQ(all[i].group, i < 12 ? "Low-carb swaps" : "Allergies and preferences");
        EXPECT_FALSE(all[i].to.isEmpty());
        EXPECT_FALSE(all[i].tip.isEmpty());
    }
    // Texts that are easy to get wrong: the en dash and the quoted names.
    EXPECT_EQ(all[0].tip, QString::fromUtf8("Pulse raw cauliflower and sauté for 5\u2013"
                                            "6 minutes."));
    // Positions follow the list above: 5 is "Flour tortillas", 11 is "Oatmeal" and 15 is "Eggs (in
    // baking)".
    EXPECT_EQ(all[5].to, "Cheese \"tortillas\" or low-carb wraps");
    EXPECT_EQ(all[11].to, "Chia, flax and hemp \"n'oatmeal\"");
    EXPECT_EQ(all[15].tip, "1 tbsp ground seed plus 3 tbsp water replaces one egg in many baked recipes.");
}
