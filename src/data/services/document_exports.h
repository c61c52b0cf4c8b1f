#pragma once
// The printable documents and the shareable text: the summary report saved as a PDF file,
// the recipe card sent to the print dialog, and the recipe's text handed to the share
// facility. Stateless; every document is built before a dialog opens (the report off the
// event loop), and each result comes back through its callback exactly once (failures as the
// outcome's error).

#include "data/services/file_dialogs.h"
#include "data/services/print_service.h"
#include "data/services/share_service.h"
#include "domain/nutrients.h"

#include <QByteArray>
#include <QString>

#include <functional>

class AppState;
struct Recipe;

class DocumentExports {
public:
    DocumentExports() = delete;

    // The summary report over the `days` days up to today as a PDF file (7: the weekly
    // report, 30: the monthly one). Throws std::runtime_error when a font asset is missing or
    // the writer fails, std::invalid_argument for fewer than one day.
    static QByteArray summaryPdf(AppState& state, int days);
    // "Tandelo-weekly-report-<today>.pdf", or "monthly" for more than 7 days.
    static QString summaryFileName(int days, const QString& today);
    // The report through the save dialog under its default name; its model is read from the
    // state at once, and its pages are made on the state's writing thread.
    static void saveSummary(AppState& state, int days, std::function<void(SaveOutcome)> done);

    // The recipe card for `servings` servings as a PDF file; throws like summaryPdf.
    static QByteArray recipePdf(const Recipe& recipe, SugarAlcoholPolicy policy, double servings);
    // The recipe card through the print dialog, as a job named after the recipe.
    static void printRecipe(const Recipe& recipe, SugarAlcoholPolicy policy, double servings,
                            std::function<void(PrintOutcome)> done);

    static QString recipeText(const Recipe& recipe, SugarAlcoholPolicy policy, double servings);
    // Hands the text to the share facility; an empty text is refused without reaching it.
    static void shareText(const QString& text, const QString& subject, std::function<void(ShareOutcome)> done);
    // The recipe's text, with the recipe's name as the subject.
    static void shareRecipe(const Recipe& recipe, SugarAlcoholPolicy policy, double servings,
                            std::function<void(ShareOutcome)> done);
};
