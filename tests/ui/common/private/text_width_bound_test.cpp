// The bound a label trusts to skip laying out a text that surely fits: it must never be
// narrower than the laid-out text, for any text the program shows, in any text style, and it
// must refuse the texts it cannot bound from the advances of their characters.
#include "data/catalog/catalog.h"
#include "data/content/articles.h"
#include "data/content/substitutions.h"
#include "domain/models/food.h"
#include "domain/models/recipe.h"
#include "ui/common/private/text_width_bound.h"
#include "ui/theme/theme.h"

#include "support/ui_fixture.h"

#include <QFontMetricsF>

namespace {

class TextWidthBoundTest : public UiTest {};

// Pairs Roboto kerns apart ("rt"), ligatures and marks of punctuation, spaced and unspaced.
const QStringList trickyTexts{
    QStringLiteral("rtrtrtrtrtrtrtrt"),
    QStringLiteral("art, start, heart"),
    QStringLiteral("ffi ffl fi fl"),
    QStringLiteral("AVAWAYA To Ty Wa"),
    QStringLiteral("f) f] f} r, r."),
    QStringLiteral("Per 100 g: 57 kcal · Net 3.6 g"),
    QStringLiteral("−0.06 kg"),
    QStringLiteral("Crème brûlée, 1½ cups"),
    QStringLiteral("“Quoted” — ‘text’…"),
    QStringLiteral("x"),
    QStringLiteral(" "),
};

void expectBoundsLaidOutWidth(const QStringList& texts, const QFont& font, const char* what)
{
    const QFontMetricsF metrics(font);
    for (const QString& text : texts) {
        const std::optional<double> bound = oneLineWidthBound(text, font);
        if (bound) {
            EXPECT_GE(*bound, metrics.horizontalAdvance(text))
                << what << ": " << text.toStdString() << " at " << font.pixelSize() << " px";
        }
    }
}

TEST_F(TextWidthBoundTest, NeverNarrowerThanTheTextLaidOutInAnyStyle)
{
    const Catalog catalog = Catalog::load();
    QStringList foods;
    for (const Catalog::FoodPtr& food : catalog.foods())
        foods << food->name;
    QStringList others = trickyTexts;
    for (const Catalog::RecipePtr& recipe : catalog.recipes())
        others << recipe->name;
    for (const Article& article : articles())
        others << article.title << article.summary;
    for (const Substitution& swap : substitutions())
        others << swap.tip;
    ASSERT_GT(foods.size(), 5000);

    // Every name in the styles of a list row; the other texts in every style, at the normal and
    // the largest text size.
    for (const TdTextRole role : {TdTextRole::bodyLarge, TdTextRole::bodyMedium})
        expectBoundsLaidOutWidth(foods, TdTextStyles::standard()[role].font(), "food");
    for (const double scale : {1.0, 2.0}) {
        const TdTextStyles styles = TdTextStyles::standard().scaled(scale);
        for (int role = 0; role < kTdTextRoleCount; ++role)
            expectBoundsLaidOutWidth(others, styles[TdTextRole(role)].font(), "text");
    }
}

TEST_F(TextWidthBoundTest, AllowsForLetterAndWordSpacingThatWidens)
{
    QFont font = TdTextStyles::standard()[TdTextRole::bodyLarge].font();
    for (const auto& [type, letters, words] :
         {std::tuple{QFont::AbsoluteSpacing, 3.0, 0.0}, std::tuple{QFont::AbsoluteSpacing, 0.0, 6.0},
          std::tuple{QFont::AbsoluteSpacing, -1.0, 0.0}, std::tuple{QFont::PercentageSpacing, 150.0, 0.0},
          std::tuple{QFont::PercentageSpacing, 80.0, 0.0}}) {
        font.setLetterSpacing(type, letters);
        font.setWordSpacing(words);
        expectBoundsLaidOutWidth(trickyTexts, font, "spaced");
    }
}

TEST_F(TextWidthBoundTest, BoundsPlainTextsAndRefusesWhatItCannotBound)
{
    const QFont font = TdTextStyles::standard()[TdTextRole::bodyLarge].font();
    // What the lists show: without a bound every label would lay its text out again.
    for (const QString& text : {QStringLiteral("Beans, navy, boiled"), QStringLiteral("Per 100 g: 57 kcal · Net 3.6 g"),
                                QStringLiteral("Crème brûlée"), QStringLiteral("Wed 5 Mar 2025 · Waist 88.0 cm")})
        EXPECT_TRUE(oneLineWidthBound(text, font).has_value()) << text.toStdString();

    const struct {
        QString text;
        const char* why;
    } refused[]{
        {QStringLiteral("Ground beef → Ground turkey"), "a character Roboto lacks, drawn by another font"},
        {QStringLiteral("Cafe\u0301"), "a combining mark, placed on the letter before it"},
        {QStringLiteral("سلطة"), "a script shaped by its context"},
        {QStringLiteral("दाल"), "a script shaped by its context"},
        {QStringLiteral("a\tb"), "a tab, laid out to its stop"},
        {QStringLiteral("Egg 🥚"), "a character outside the basic plane"},
    };
    for (const auto& [text, why] : refused)
        EXPECT_FALSE(oneLineWidthBound(text, font).has_value()) << text.toStdString() << ": " << why;

    QFont capitals = font;
    capitals.setCapitalization(QFont::AllUppercase);
    EXPECT_FALSE(oneLineWidthBound(QStringLiteral("beans"), capitals).has_value()) << "other letters than given";
}

} // namespace
