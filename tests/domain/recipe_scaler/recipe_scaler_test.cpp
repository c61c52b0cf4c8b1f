#include "domain/recipe_scaler/recipe_scaler.h"
#include "support/qt_printers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

inline void PrintTo(const IngredientSplit& s, std::ostream* os)
{
    *os << "(\"" << s.quantity.toStdString() << "\", \"" << s.name.toStdString() << "\")";
}

// ---- formatQuantity ----

TEST(RecipeScalerFormat, KitchenFormsByRange)
{
    struct Case {
        double q;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {-3, "0"},
        {0.05, "a pinch of"},
        {0.0999, "a pinch of"},
        {0.1, "⅛"},
        {0.25, "¼"},
        {0.3, "⅓"},
        {0.5, "½"},
        {2.0 / 3, "⅔"},
        {0.75, "¾"},
        {0.375, "⅓"}, // the writer has no ⅜: ⅓ is nearer than ½
        {0.95, "1"},  // carries into the whole part
        {1, "1"},
        {1.5, "1½"},
        {2.96, "3"},
        {1.875, "1¾"},  // tie between ¾ and 1 keeps ¾
        {1.0625, "1"},  // tie between 0 and ⅛ keeps 0
        {1.1875, "1⅛"}, // tie between ⅛ and ¼ keeps ⅛
        {4.2, "4¼"},
        {9.99, "10"},
        {10, "10"},
        {10.2, "10"},
        {10.25, "10½"}, // 20.5 halves round away from zero to 21
        {12.3, "12½"},
        {12.75, "13"},
        {19.8, "20"},
        {20, "20"},
        {20.5, "21"},
        {20.49, "20"},
        {123.4, "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        EXPECT_EQ(RecipeScaler::formatQuantity(c.q), utf8(c.text));
    }
}

TEST(RecipeScalerFormat, EveryDoubleGetsADefinedText)
{
    EXPECT_EQ(RecipeScaler::formatQuantity(notANumber), utf8("—"));
    EXPECT_EQ(RecipeScaler::formatQuantity(inf), utf8("—"));
    EXPECT_EQ(RecipeScaler::formatQuantity(-inf), "0");
    EXPECT_EQ(RecipeScaler::formatQuantity(std::numeric_limits<double>::denorm_min()), "a pinch of");
    EXPECT_EQ(RecipeScaler::formatQuantity(1e15 + 0.5), "1000000000000001");

    // Far beyond any integer type: still plain digits, never an exponent or a wrapped value.
    for (double huge : {1e20, 1e300, std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(huge);
        const QString text = RecipeScaler::formatQuantity(huge);
        EXPECT_EQ(text.size(), qsizetype(std::floor(std::log10(huge))) + 1);
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            << text.toStdString();
        EXPECT_NEAR(text.toDouble() / huge, 1, 1e-12);
    }
}

// ---- parseQuantity ----

TEST(RecipeScalerParse, ReadsKitchenQuantities)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1 1/2", 1.5},
        {"1½", 1.5},
        {"1 ½", 1.5},
        {"½", 0.5},
        {"3.5", 3.5},
        {"3/4", 0.75},
        {"  2  ", 2},
        {"12", 12},
        {"2 3/4", 2.75},
        {"0.5", 0.5},
        {"¼", 0.25},
        {"¾", 0.75},
        {"⅓", 1.0 / 3},
        {"⅔", 2.0 / 3},
        {"⅛", 0.125},
        {"⅜", 0.375},
        {"⅝", 0.625},
        {"⅞", 0.875},
        {"2⅞", 2.875},
        {"1\u00A01/2", 1.5}, // no-break space between the parts
        {"1\u2009½", 1.5},   // thin space before the fraction
        {"\u3000"
         "3\u3000",
         3},
        {"1 1 1", 3}, // every token adds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> v = RecipeScaler::parseQuantity(utf8(c.text));
        ASSERT_TRUE(v.has_value());
        EXPECT_NEAR(*v, c.value, 1e-12);
    }
}

TEST(RecipeScalerParse, NoValueForWhatIsNoFiniteQuantity)
{
    for (const char* text : {"", "   ", "1/0", "0/0", "about 2", "2 cups", "1/", "/2", "½½", "1,000", "1,5", "nan",
                             "inf", "2 inf", "1e400", "1/1e-400", "٣", "３"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(RecipeScaler::parseQuantity(utf8(text)).has_value());
    }
}

// ---- scaleLine and scale ----

TEST(RecipeScalerScaleLine, ScalesLeadingAndParenthesisedQuantities)
{
    struct Case {
        const char* line;
        double factor;
        const char* scaled;
    };
    const Case cases[] = {
        {"1 cup almond flour", 2, "2 cups almond flour"},
        {"1 1/2 cups milk", 0.5, "¾ cup milk"},
        {"1/3 cup water", 1.5, "½ cup water"},
        {"2 tbsp olive oil", 3, "6 tbsp olive oil"}, // only cup and pound words change number
        {"1 (14 oz) can tomatoes", 2, "2 (28 oz) can tomatoes"},
        {"2 lbs chicken thighs", 0.5, "1 lb chicken thighs"},
        {"1 lb ground beef", 3, "3 lbs ground beef"},
        {"1½ cups broth", 2, "3 cups broth"},
        {"1 ½ cups broth", 1.0 / 3, "½ cup broth"},
        {"12 eggs", 0.5, "6 eggs"},
        {"3 eggs", 1.0 / 3, "1 eggs"},
        {"2 Cups flour", 0.5, "1 Cups flour"},  // "Cup" is another word
        {"2 cupcakes", 0.5, "1 cupcakes"},      // a cup word must end at a word edge
        {"1 cup water", 1.0001, "1 cup water"}, // exactly 1.0001 is still one cup
        {"1 cup water", 1.01, "1 cup water"},   // the word agrees with the "1" written
        {"1 cup water", 1.07, "1⅛ cups water"},
        {"4 cups spinach", 0.25, "1 cup spinach"},
        {"0.5 cup cream", 4, "2 cups cream"},
        {"100 g butter", 1.5, "150 g butter"},
        {"1 (8 oz.) package cream cheese", 2, "2 (16 oz.) package cream cheese"},
        {"Stock (1 cup)", 2, "Stock (2 cups)"},
        {"Stock (1   cup)", 3, "Stock (3 cups)"}, // exactly one space after scaling
        {"Stock (1cup)", 0.5, "Stock (½ cup)"},
        {"2 (15 oz) cans beans (about 3 cups)", 2, "4 (30 oz) cans beans (about 3 cups)"},
        {"Salt to taste", 3, "Salt to taste"},
        {"1/0 cup sugar (8 oz)", 2, "1/0 cup sugar (16 oz)"}, // an unreadable start stays, the rest scales
        {"(1 can) tomatoes", 2, "(1 can) tomatoes"},          // "can" is no unit of a parenthesised quantity
        {"1 (large) onion", 2, "2 (large) onion"},
        {"2x eggs", 2, "2x eggs"},                            // a quantity must be followed by a space
        {"1\u00A0cup\u00A0milk", 2, "2\u00A0cups\u00A0milk"}, // pasted no-break spaces
        {"1\u00A01/2 cups milk", 2, "3 cups milk"},
        {"٢ cups flour", 2, "٢ cups flour"},   // only ASCII digits are quantities
        {"4 large eggs", 0.5, "2 large eggs"}, // "l" is a litre only as a whole word

        // Too small for its unit: written in the next smaller one, a step at a time.
        {"1/4 cup grated parmesan", 0.3, "1¼ tbsp grated parmesan"},
        {"1 cup cream", 0.005, "¼ tsp cream"}, // 0.08 tbsp is still too small
        {"1 tbsp. olive oil", 0.05, "⅛ tsp. olive oil"},
        {"1 lb ground beef", 0.05, "¾ oz ground beef"},
        {"1 kg potatoes", 0.05, "50 g potatoes"},
        {"1 L broth", 0.06, "60 mL broth"},
        {"2 l water", 0.025, "50 ml water"},
        {"Milk (1 cup)", 0.05, "Milk (¾ tbsp)"},
        {"1/2 cup flour", 0.2, "⅛ cup flour"}, // 0.1 of a cup is still written in cups

        // Too small for every unit: a pinch, and the unit word goes.
        {"1/4 tsp ground black pepper", 0.25, "a pinch of ground black pepper"},
        {"1 tsp salt", 0.05, "a pinch of salt"},
        {"1 tbsp. olive oil", 0.02, "a pinch of olive oil"},
        {"1 cup almond flour", 0.001, "a pinch of almond flour"},
        {"1 oz cheddar", 0.05, "a pinch of cheddar"}, // nothing smaller than an ounce
        {"2 cloves garlic", 0.04, "a pinch of garlic"},
        {"2 eggs", 0.04, "a pinch of eggs"},
        {"Butter (2 tbsp)", 0.01, "Butter (a pinch)"},

        // Counted words agree with the amount written, both ways.
        {"3 cloves garlic", 1.0 / 3, "1 clove garlic"},
        {"1 clove garlic", 3, "3 cloves garlic"},
        {"1 clove garlic", 2.0 / 3, "⅔ clove garlic"},
        {"2 cloves garlic", 1.0 / 3, "⅔ clove garlic"},
        {"1 can (14 oz) tomatoes", 2, "2 cans (28 oz) tomatoes"},
        {"3 cloves garlic, minced", 0.34, "1 clove garlic, minced"}, // 1.02 reads "1"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " x " + std::to_string(c.factor));
        EXPECT_EQ(RecipeScaler::scaleLine(utf8(c.line), c.factor), utf8(c.scaled));
    }
}

TEST(RecipeScalerScaleLine, EveryCountedUnitWordAgreesWithItsAmount)
{
    struct Word {
        const char* one;
        const char* many;
    };
    for (const Word w : {Word{"cup", "cups"}, Word{"lb", "lbs"}, Word{"clove", "cloves"}, Word{"slice", "slices"},
                         Word{"can", "cans"}, Word{"stick", "sticks"}, Word{"sprig", "sprigs"}, Word{"stalk", "stalks"},
                         Word{"head", "heads"}, Word{"bunch", "bunches"}, Word{"pinch", "pinches"}}) {
        SCOPED_TRACE(w.one);
        const QString one = QStringLiteral("1 %1 x").arg(w.one);
        const QString many = QStringLiteral("2 %1 x").arg(w.many);
        EXPECT_EQ(RecipeScaler::scaleLine(one, 2), many);
        EXPECT_EQ(RecipeScaler::scaleLine(many, 0.5), one);
        EXPECT_EQ(RecipeScaler::scaleLine(many, 1.0 / 3), QStringLiteral("⅔ %1 x").arg(w.one));
        EXPECT_EQ(RecipeScaler::scaleLine(one, 1.5), QStringLiteral("1½ %1 x").arg(w.many));
    }
}

TEST(RecipeScalerScaleLine, FactorOfOneOrNotFiniteKeepsTheText)
{
    // Each of these would be written differently if it were scaled at all.
    for (const char* line : {"0.5 cup milk", "1 1/2 cups milk", "3/4 cup oats", "1 (14 oz) can tomatoes",
                             "Stock (1   cup)", "1 cups rice"}) {
        for (double factor : {1.0, 1 + 5e-10, 1 - 5e-10, inf, -inf, notANumber}) {
            SCOPED_TRACE(std::string(line) + " x " + std::to_string(factor));
            EXPECT_EQ(RecipeScaler::scaleLine(utf8(line), factor), utf8(line));
        }
    }
    EXPECT_EQ(RecipeScaler::scaleLine(QStringLiteral("0.5 cup milk"), 1 + 2e-9), utf8("½ cup milk"));
}

TEST(RecipeScalerScaleLine, AmountsTooLargeToScaleStayAsWritten)
{
    const QString manyDigits(400, u'9'); // reads as infinity
    EXPECT_EQ(RecipeScaler::scaleLine(manyDigits + " cups", 2), manyDigits + " cups");

    const QString huge = u'1' + QString(300, u'0'); // 1e300: finite, but not after ×1e10
    EXPECT_EQ(RecipeScaler::scaleLine(huge + " g (" + huge + " oz)", 1e10), huge + " g (" + huge + " oz)");
}

TEST(RecipeScalerScale, HeadingsStayAndLinesScaleInOrder)
{
    const QList<IngredientLine> lines{
        {.isHeading = true, .text = "For the 2 cups sauce"}, {.isHeading = false, .text = "1 cup tomato sauce"},
        {.isHeading = false, .text = "Salt to taste"},       {.isHeading = true, .text = "1 Topping"},
        {.isHeading = false, .text = "1/2 lb mozzarella"},
    };
    const QList<IngredientLine> expected{
        {.isHeading = true, .text = "For the 2 cups sauce"},     {.isHeading = false, .text = "3 cups tomato sauce"},
        {.isHeading = false, .text = "Salt to taste"},           {.isHeading = true, .text = "1 Topping"},
        {.isHeading = false, .text = utf8("1½ lbs mozzarella")},
    };
    EXPECT_EQ(RecipeScaler::scale(lines, 3), expected);
    EXPECT_EQ(RecipeScaler::scale(lines, 1), lines);
    EXPECT_TRUE(RecipeScaler::scale({}, 2).isEmpty());
}

TEST(RecipeScalerScale, FactorForCountsARecipeAsAtLeastOneServing)
{
    struct Case {
        int stored;
        double wanted;
        double factor;
    };
    for (const Case c : {Case{4, 2, 0.5}, Case{4, 6, 1.5}, Case{1, 3, 3}, Case{0, 2, 2}, Case{-3, 2, 2}}) {
        SCOPED_TRACE(c.stored);
        Recipe recipe;
        recipe.servings = c.stored;
        EXPECT_DOUBLE_EQ(RecipeScaler::factorFor(recipe, c.wanted), c.factor);
    }

    // A recipe stored with 0 servings scales as a whole instead of to infinity.
    Recipe zero;
    zero.servings = 0;
    zero.ingredients = {{.isHeading = false, .text = "1 cup rice"}};
    const QList<IngredientLine> scaled = RecipeScaler::scale(zero.ingredients, RecipeScaler::factorFor(zero, 2));
    ASSERT_EQ(scaled.size(), 1);
    EXPECT_EQ(scaled[0].text, "2 cups rice");
}

// ---- split ----

TEST(RecipeScalerSplit, QuantityAndNameForTheShoppingList)
{
    struct Case {
        const char* line;
        const char* quantity;
        const char* name;
    };
    const Case cases[] = {
        {"2 cups almond flour, sifted", "2 cups", "Almond flour"},
        {"1 (14 oz) can diced tomatoes", "1 (14 oz)", "Can diced tomatoes"},
        {"3 cloves garlic, minced", "3 cloves", "Garlic"},
        {"1 tbsp. olive oil", "1 tbsp", "Olive oil"},
        {"2 large eggs", "2", "Large eggs"},
        {"Salt and pepper (optional)", "", "Salt and pepper"},
        {"2 cups (500 ml) milk, warm", "2 cups (500 ml)", "Milk"},
        {"½ cup butter (see tip below)", "½ cup", "Butter"},
        {"1 ½ cups chopped kale", "1 ½ cups", "Chopped kale"},
        {"1 1/2 lbs salmon", "1 1/2 lbs", "Salmon"},
        {"3 garlic cloves", "3", "Garlic cloves"}, // "g" is a unit only as a whole word
        {"200 g feta", "200 g", "Feta"},
        {"2 pinches salt", "2 pinches", "Salt"},
        {"1 bunch cilantro", "1 bunch", "Cilantro"},
        {"Chives (OPTIONAL)", "", "Chives"}, // the aside is matched in any case
        {"fresh basil", "", "Fresh basil"},
        {"éclairs", "", "Éclairs"},
        {"2 , to serve", "2", "2 , to serve"}, // nothing left of the name: the whole line
        {"(optional)", "", "(optional)"},
        {"1\u00A0cup\u00A0flour", "1 cup", "Flour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RecipeScaler::split(utf8(c.line)), (IngredientSplit{utf8(c.quantity), utf8(c.name)}));
    }
}

TEST(RecipeScalerSplit, EmptyLineGivesEmptyTexts)
{
    EXPECT_EQ(RecipeScaler::split(QString()), (IngredientSplit{}));
    EXPECT_EQ(RecipeScaler::split(QStringLiteral("   ")), (IngredientSplit{"", "   "}));
}

// ---- shoppingCategory ----

TEST(RecipeScalerAisle, FirstKeywordListThatMatchesWins)
{
    struct Case {
        const char* name;
        const char* aisle;
    };
    const Case cases[] = {
        {"Peanut butter", "Pantry"},
        {"Almond butter", "Pantry"},
        {"Frozen peanut butter cups", "Frozen"},
        {"Coconut milk", "Pantry"},
        {"Almond milk", "Pantry"},
        {"Bell pepper", "Produce"},
        {"Red bell pepper, diced", "Produce"},
        {"Salt and pepper", "Spices"},
        {"Pepper, to taste", "Spices"},
        {"Black pepper", "Produce"}, // only "pepper," or "ground black pepper" are spices
        {"Ground black pepper", "Spices"},
        {"Frozen spinach", "Frozen"},
        {"FROZEN BERRIES", "Frozen"},
        {"Eggplant", "Produce"},
        {"Eggs", "Eggs"},
        {"Large eggs", "Eggs"},
        {"Egg whites", "Eggs"},
        {"Nutmeg", "Spices"}, // "egg" inside a word is no egg
        {"Ice", "Other"},
        {"Olive oil", "Oils/Fats"},
        {"Coconut oil", "Oils/Fats"},
        {"Boiled potatoes", "Other"}, // " oil" needs its word edge
        {"Butter", "Oils/Fats"},
        {"Ghee", "Oils/Fats"},
        {"Salmon fillets", "Seafood"},
        {"Cod", "Seafood"},
        {"Ham", "Meat"}, // the added trailing space completes "ham "
        {"Hamburger buns", "Other"},
        {"Graham crackers", "Meat"}, // the table matches substrings, surprising or not
        {"Vegetable broth", "Pantry"},
        // A broth or a sauce is a carton or a jar, whatever it is made of.
        {"Chicken broth", "Pantry"},
        {"Low-sodium chicken broth", "Pantry"},
        {"Beef stock", "Pantry"},
        {"Chicken bouillon cubes", "Pantry"},
        {"Fish sauce", "Pantry"},
        {"Tomato sauce", "Pantry"},
        {"Cheese sauce", "Pantry"},
        {"Frozen chicken stock", "Frozen"},
        {"Chicken thighs", "Meat"},
        {"White fish fillets", "Seafood"},
        {"Cream cheese", "Dairy"},
        {"Coconut cream", "Pantry"},
        {"Greek yogurt", "Dairy"},
        {"Garlic powder", "Spices"},
        {"Dried oregano", "Spices"},
        {"Fresh dill", "Produce"},
        {"Scallions", "Produce"},
        {"Almond flour", "Pantry"},
        {"Water", "Pantry"},
        {"Chia seeds", "Pantry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecipeScaler::shoppingCategory(utf8(c.name)), utf8(c.aisle));
    }
}

TEST(RecipeScalerAisle, BlankNamesMatchNoKeyword)
{
    for (const char* name : {"", " ", "   ", "\t"})
        EXPECT_EQ(RecipeScaler::shoppingCategory(utf8(name)), "Other") << '"' << name << '"';
}
