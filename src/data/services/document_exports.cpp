#include "data/services/document_exports.h"

#include "data/app_state/app_state.h"
#include "data/services/export_service.h"
#include "data/services/pdf_renderer.h"
#include "data/services/report_model.h"
#include "domain/models/recipe.h"

#include <QCoreApplication>

QByteArray DocumentExports::summaryPdf(AppState& state, int days)
{
    return PdfRenderer::toPdf(ReportModel::summary(state, days));
}

QString DocumentExports::summaryFileName(int days, const QString& today)
{
    const QString kind = days <= 7 ? QStringLiteral("weekly") : QStringLiteral("monthly");
    return QStringLiteral("Tandelo-") + kind + QStringLiteral("-report-") + today + QStringLiteral(".pdf");
}

void DocumentExports::saveSummary(AppState& state, int days, std::function<void(SaveOutcome)> done)
{
    QByteArray bytes;
    try {
        bytes = summaryPdf(state, days);
    } catch (const std::exception& e) {
        done(SaveOutcome::failure(QString::fromUtf8(e.what())));
        return;
    }
    ExportService::saveBytes(summaryFileName(days, state.today()), bytes, std::move(done));
}

QByteArray DocumentExports::recipePdf(const Recipe& recipe, SugarAlcoholPolicy policy, double servings)
{
    return PdfRenderer::toPdf(ReportModel::recipeCard(recipe, policy, servings));
}

void DocumentExports::printRecipe(const Recipe& recipe, SugarAlcoholPolicy policy, double servings,
                                  std::function<void(PrintOutcome)> done)
{
    PrintService* service = PrintService::current();
    if (!service) {
        done(PrintOutcome::failure(QCoreApplication::translate("DocumentExports", "No print dialog is available")));
        return;
    }
    service->print(ReportModel::recipeCard(recipe, policy, servings), recipe.name, std::move(done));
}

QString DocumentExports::recipeText(const Recipe& recipe, SugarAlcoholPolicy policy, double servings)
{
    return ReportModel::recipeText(recipe, policy, servings);
}

void DocumentExports::shareText(const QString& text, const QString& subject, std::function<void(ShareOutcome)> done)
{
    if (text.isEmpty()) {
        done({QCoreApplication::translate("DocumentExports", "There is nothing to share")});
        return;
    }
    ShareService* service = ShareService::current();
    if (!service) {
        done({QCoreApplication::translate("DocumentExports", "No share facility is available")});
        return;
    }
    service->share(text, subject, std::move(done));
}

void DocumentExports::shareRecipe(const Recipe& recipe, SugarAlcoholPolicy policy, double servings,
                                  std::function<void(ShareOutcome)> done)
{
    shareText(recipeText(recipe, policy, servings), recipe.name, std::move(done));
}
