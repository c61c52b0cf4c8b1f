/*
 * Turns app state or a recipe into documents by passing ReportModel's content to PdfRenderer, the
 * print service or the share service. Saving the summary is the one path that changes threads: the
 * model is built on the calling thread, painted in a background job, then passed to
 * ExportService::saveBytes.
 */
#include "data/services/document_exports.h"

#include "data/app_state/app_state.h"
#include "data/services/export_service.h"
#include "data/services/pdf_renderer.h"
#include "data/services/report_model.h"
#include "domain/models/recipe.h"

#include <QCoreApplication>

#include <memory>

QByteArray DocumentExports::summaryPdf(AppState& state, int days)
{
    return PdfRenderer::toPdf(ReportModel::summary(state, days));
}

QString DocumentExports::summaryFileName(int days, const QString& today)
{
    // The limit is inclusive: 7 gives "weekly", 8 already gives "monthly".
    const QString kind = days <= 7 ? QStringLiteral("weekly") : QStringLiteral("monthly");
    return QStringLiteral("Tandelo-") + kind + QStringLiteral("-report-") + today + QStringLiteral(".pdf");
}

void DocumentExports::saveSummary(AppState& state, int days, std::function<void(SaveOutcome)> done)
{
    // The model is read from the state here; the pages are laid out and painted off the
    // event loop.
    std::shared_ptr<const DocContent> content;
    // Unlike summaryPdf, which lets exceptions through, this reports them to `done`, here before
    // any job has started.
    try {
        content = std::make_shared<const DocContent>(ReportModel::summary(state, days));
    } catch (const std::exception& e) {
        done(SaveOutcome::failure(QString::fromUtf8(e.what())));
        return;
    }
    // The job fills one of these and the reply reads them after this function has returned, hence
    // the shared ownership.
    auto pdf = std::make_shared<QByteArray>();
    auto error = std::make_shared<QString>();
    // The job holds the finished content and not the state, so later edits cannot change the
    // pages. The file name is worked out here too and keeps the day of the request.
    state.runOffTheLoop(
        [content, pdf, error] {
            // An exception must not leave the job, so its text travels to the reply in `error`.
            try {
                *pdf = PdfRenderer::toPdf(*content);
            } catch (const std::exception& e) {
                *error = QString::fromUtf8(e.what());
            }
        },
        [name = summaryFileName(days, state.today()), pdf, error, done = std::move(done)]() mutable {
            // An empty error means the PDF is complete and may be moved out, as nothing else reads
            // it afterwards.
            if (error->isEmpty())
                ExportService::saveBytes(name, std::move(*pdf), std::move(done));
            else
                done(SaveOutcome::failure(*error));
        });
}

QByteArray DocumentExports::recipePdf(const Recipe& recipe, SugarAlcoholPolicy policy, double servings)
{
    return PdfRenderer::toPdf(ReportModel::recipeCard(recipe, policy, servings));
}

void DocumentExports::printRecipe(const Recipe& recipe, SugarAlcoholPolicy policy, double servings,
                                  std::function<void(PrintOutcome)> done)
{
    // Checked before the card is built, so a missing service costs no work and `done` is called
    // before this returns.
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
    // Tested before the service is looked up, so an empty text gives this message even where no
    // share facility exists.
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
