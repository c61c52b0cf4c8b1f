// The PDF files as a reader sees them: page size and count, the texts, the footer of every
// page and the table header repeated on a continued page. The first pages are written as
// PNGs under <build>/pdf-pages for a person to look at.
#include "report_fixture.h"

#include "data/services/document_exports.h"
#include "data/services/pdf_renderer.h"
#include "support/pdf_tools.h"

namespace {

// pdftotext breaks lines where the layout does; compare texts with whitespace collapsed.
QString flat(const QString& text)
{
    return text.simplified();
}

} // namespace

TEST_F(ReportTest, WeeklyReportIsOneLetterPageWithTitleAndFooter)
{
    SKIP_WITHOUT_PDF_TOOLS();
    state->profile.firstName = QStringLiteral("Ana");
    logFood(on(-1), {.kcal = 1650, .protein = 110, .fat = 95, .carbs = 40, .fibre = 18});
    // Both weighings, 4 and 8 March, lie in the week from 3 to 9 March; the line "In this period"
    // needs two of them.
    weigh(on(-5), 84.2);
    weigh(on(-1), 83.6);
    drink(on(-1), 1800);
    train(on(-2), QStringLiteral("Walking"), 40, 160);
    for (int i = 0; i < 3; ++i)
        checkIn(on(-14 * i), 86 - i, CheckInDecision::accepted, 1800);

    // The report ends on the fixture's day, 9 March, and that day counts as one of the seven.
    const PdfTools pdf(DocumentExports::summaryPdf(*state, 7));
    EXPECT_EQ(pdf.pages(), 1);
    // Letter paper, 8.5 by 11 inches, at 72 points to the inch.
    EXPECT_TRUE(pdf.infoValue(QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792 pts")))
        << pdf.info().toStdString();
    const QString text = flat(pdf.text());
    // The literals hold the dash as UTF-8 bytes, so they go through fromUtf8 before the
    // comparison.
    for (const char* expected :
         {"Weekly Nutrition Report \u2014 Mar 3, 2025 to Mar 9, 2025", "Prepared for Ana",
          "In this period: 84.2 kg on Mar 4 to 83.6 kg on Mar 8.", "Average daily nutrition (1 of 7 days logged)",
          "Net carbohydrates", "Targets Recalculated",
          "Tandelo \u2014 values are estimates, not medical advice. Page 1 of 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // The newest check-in comes first. The one of 23 February lies outside the week and is listed
    // all the same: this table is not limited to the report's period.
    EXPECT_LT(text.indexOf(QStringLiteral("Mar 9, 2025 86 kg")), text.indexOf(QStringLiteral("Feb 23, 2025 85 kg")));
    EXPECT_TRUE(pdf.renderFirstPage(QStringLiteral("weekly-report")));
}

TEST_F(ReportTest, MonthlyReportWithoutDataStillHasEveryBlock)
{
    SKIP_WITHOUT_PDF_TOOLS();
    // Thirty days with 9 March as the last: 21 days from 8 to 28 February and 9 in March.
    const PdfTools pdf(DocumentExports::summaryPdf(*state, 30));
    const QString text = flat(pdf.text());
    for (const char* expected :
         {"Monthly Progress Report \u2014 Feb 8, 2025 to Mar 9, 2025", "Average daily nutrition (0 of 30 days logged)",
          "Not logged", "Averages use only days with at least one logged item.", "Page 1 of 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // The check-ins are the exception: without any, their heading is left out, while the nutrition
    // table stays with a count of 0 days.
    EXPECT_FALSE(text.contains(QStringLiteral("Progress check-ins")));
    EXPECT_TRUE(pdf.renderFirstPage(QStringLiteral("monthly-report")));
}

TEST(PdfRenderer, LongTableRunsOnWithItsHeaderAndEveryPageHasItsFooter)
{
    SKIP_WITHOUT_PDF_TOOLS();
    // Built by hand and not from a state, so the test covers the renderer alone and the number of
    // rows is its own choice.
    DocContent doc;
    doc.footerPrefix = QStringLiteral("Footer text. ");
    doc.blocks.append(DocBlock::heading(QStringLiteral("Rows")));
    // The first row of a table is its header, the one the renderer repeats on the next page.
    QList<QStringList> rows{{QStringLiteral("Column A"), QStringLiteral("Column B")}};
    for (int i = 1; i <= 40; ++i)
        rows.append({QStringLiteral("row %1").arg(i), QStringLiteral("value %1").arg(i)});
    doc.blocks.append(DocBlock::table(rows));

    const PdfTools pdf(PdfRenderer::toPdf(doc));
    const int pages = pdf.pages();
    ASSERT_EQ(pages, 2) << "40 rows of 10 pt text need two pages";
    for (int page = 1; page <= pages; ++page) {
        const QString text = flat(pdf.text(page));
        // The renderer adds "Page 1 of 2" straight after the prefix, which therefore has to end
        // with a space.
        EXPECT_TRUE(text.contains(QStringLiteral("Footer text. Page %1 of %2").arg(page).arg(pages))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Column A Column B"))) << page;
    }
    // Every row is printed once, none is lost at the page break.
    const QString all = pdf.text();
    // The word boundaries keep "row 1" from also matching "row 10" to "row 19". A row printed
    // again after the page break would count 2, a lost one 0.
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("\\brow %1\\b").arg(i))), 1) << i;
}

TEST_F(ReportTest, RecipeCardHasNoFooter)
{
    SKIP_WITHOUT_PDF_TOOLS();
    // The stew is stored with four servings and printed for 2.5, so the servings line has to show
    // the number asked for.
    const PdfTools pdf(DocumentExports::recipePdf(stew(), SugarAlcoholPolicy::none, 2.5));
    EXPECT_EQ(pdf.pages(), 1);
    EXPECT_TRUE(pdf.infoValue(QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792 pts")));
    const QString text = flat(pdf.text());
    // The ampersands in the name and in the link must come out as plain characters, not as markup.
    // The servings line goes on with the other times; only its start is compared.
    for (const char* expected :
         {"Bean & Barley Stew", "2.5 servings \u00B7 Prep 15 min", "Ingredients", "For the topping", "Directions",
          "1. Simmer everything.", "Nutrition per serving (calculated)", "Source: https://example.org/stew?a=1&b=2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // The recipe card leaves the footer prefix empty, and the page number is then left out
    // together with it.
    EXPECT_FALSE(text.contains(QStringLiteral("Page 1")));
    EXPECT_TRUE(pdf.renderFirstPage(QStringLiteral("recipe-card")));
}
