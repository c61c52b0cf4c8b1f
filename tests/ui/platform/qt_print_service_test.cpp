// The printer path after the dialog: a PDF-file printer set to another paper still gets the
// document on US Letter, under the job's name.
#include "ui/platform/qt_print_service.h"

#include "data/services/report_model.h"
#include "domain/models/recipe.h"
#include "support/pdf_tools.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Prints a recipe card into a temporary PDF through QtPrintService and reads the finished file
// back, so the checks see what reached the paper and not what was asked of the printer. The
// outcome is checked first, then the page size, title and text of the file.
TEST(QtPrintService, PrintsTheContentOnLetterUnderTheJobName)
{
    SKIP_WITHOUT_PDF_TOOLS();
    Recipe recipe;
    recipe.name = QStringLiteral("Lentil Soup");
    recipe.servings = 2;
    // Two cups for two servings, printed for one: 2 × 1 / 2 gives the "1 cup lentils" looked for
    // below.
    recipe.ingredients = {{false, QStringLiteral("2 cups lentils")}};
    recipe.steps = {QStringLiteral("Cook.")};

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("job.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4)); // as if the dialog had chosen A4
    const PrintOutcome outcome =
        QtPrintService::printOn(printer, ReportModel::recipeCard(recipe, SugarAlcoholPolicy::none, 1), recipe.name);
    EXPECT_TRUE(outcome.printed);
    EXPECT_FALSE(outcome.failed());

    QFile file(printer.outputFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const PdfTools pdf(file.readAll());
    // US Letter is 8.5 x 11 inches, at 72 points an inch 612 x 792; A4 would come out near 595 x
    // 842.
    EXPECT_TRUE(pdf.infoValue(QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792 pts")))
        << pdf.info().toStdString();
    EXPECT_EQ(pdf.infoValue(QStringLiteral("Title")), QStringLiteral("Lentil Soup"));
    const QString text = pdf.text().simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("1 serving"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1 cup lentils"))) << text.toStdString();
}
