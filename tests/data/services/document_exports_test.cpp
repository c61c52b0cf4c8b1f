// The documents leaving through the save dialog, the print dialog and the share facility.
#include "report_fixture.h"

#include "data/services/document_exports.h"
#include "data/services/mailto_share_service.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_print_service.h"
#include "support/fake_share_service.h"

#include <QTest>

// Runs the weekly and the monthly report through the same dialogs object, so the recorded saves
// pile up and the newest one belongs to the current pass.
TEST_F(ReportTest, SummarySavedUnderItsDefaultName)
{
    ScopedFileDialogs dialogs;
    for (const auto& [days, name] : {std::pair{7, "Tandelo-weekly-report-2025-03-09.pdf"},
                                     std::pair{30, "Tandelo-monthly-report-2025-03-09.pdf"}}) {
        std::optional<SaveOutcome> outcome;
        DocumentExports::saveSummary(*state, days, [&](SaveOutcome o) { outcome = o; });
        // The outcome comes later than the call here, so the wait keeps the event loop turning
        // until the callback has run; a plain assertion would look too early.
        QTRY_VERIFY(outcome); // its pages are made on the state's writing thread
        EXPECT_TRUE(outcome->saved);
        ASSERT_FALSE(dialogs.fake().saves.isEmpty());
        EXPECT_EQ(dialogs.fake().saves.last().suggestedName, QString::fromUtf8(name));
        EXPECT_TRUE(dialogs.fake().saves.last().bytes.startsWith("%PDF-"));
    }
}

// A span of 0 days gives no report. The callback has then already run when the call returns, so no
// waiting is needed, and the dialog is never asked for a place to save.
TEST_F(ReportTest, SummaryThatCannotBeBuiltReportsFailureWithoutADialog)
{
    ScopedFileDialogs dialogs;
    std::optional<SaveOutcome> outcome;
    DocumentExports::saveSummary(*state, 0, [&](SaveOutcome o) { outcome = o; });
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->failed());
    EXPECT_TRUE(dialogs.fake().saves.isEmpty());
}

TEST_F(ReportTest, RecipeCardPrintedUnderTheRecipesName)
{
    std::optional<PrintOutcome> outcome;
    DocumentExports::printRecipe(stew(), SugarAlcoholPolicy::none, 2, [&](PrintOutcome o) { outcome = o; });
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->failed()) << "no print dialog is installed";

    ScopedPrintService printing;
    printing.fake().answer = FakePrintService::Answer::cancel;
    // Cleared so that the failure from the first call cannot satisfy the assertion on the second.
    outcome.reset();
    DocumentExports::printRecipe(stew(), SugarAlcoholPolicy::none, 2, [&](PrintOutcome o) { outcome = o; });
    ASSERT_TRUE(outcome);
    // A cancelled print is neither printed nor failed, yet the job still reached the service, so
    // its name and content can be checked.
    EXPECT_FALSE(outcome->printed);
    EXPECT_FALSE(outcome->failed());
    ASSERT_EQ(printing.fake().jobs.size(), 1);
    EXPECT_EQ(printing.fake().jobs[0].name, QStringLiteral("Bean & Barley Stew"));
    // The printed blocks must equal the card built directly for the same policy and the same last
    // argument, 2, so passing on another value would show.
    EXPECT_EQ(printing.fake().jobs[0].content.blocks,
              ReportModel::recipeCard(stew(), SugarAlcoholPolicy::none, 2).blocks);
}

// Empty text fails before the share service is called, which the empty record shows. The recipe
// share afterwards proves that the same installed service does accept text.
TEST_F(ReportTest, EmptyTextIsNeverShared)
{
    ScopedShareService sharing;
    std::optional<ShareOutcome> outcome;
    DocumentExports::shareText(QString(), QStringLiteral("Subject"), [&](ShareOutcome o) { outcome = o; });
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->failed());
    EXPECT_TRUE(sharing.fake().shared.isEmpty());

    outcome.reset();
    DocumentExports::shareRecipe(stew(), SugarAlcoholPolicy::none, 4, [&](ShareOutcome o) { outcome = o; });
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->failed());
    ASSERT_EQ(sharing.fake().shared.size(), 1);
    EXPECT_EQ(sharing.fake().shared[0].first, ReportModel::recipeText(stew(), SugarAlcoholPolicy::none, 4));
    EXPECT_EQ(sharing.fake().shared[0].second, QStringLiteral("Bean & Barley Stew"));
}

// A raw & would begin a new field and a raw # would cut the body off as a fragment, so they become
// %26 and %23. A percent sign becomes %25, a space %20 rather than +, and each newline a CRLF
// pair, %0D%0A. Other characters are encoded from their UTF-8 bytes, so the one-half sign gives
// %C2%BD.
TEST(MailtoShare, SubjectAndBodyAreEncodedSoNoCharacterEndsTheirPart)
{
    const QUrl url = MailtoShareService::mailtoUrl(QStringLiteral("a&b=c #1 50% ?\n\u2022 \u00BD cup\n"),
                                                   QStringLiteral("Bean & Barley \u2014 Stew"));
    EXPECT_EQ(url.toEncoded(), QByteArray("mailto:?subject=Bean%20%26%20Barley%20%E2%80%94%20Stew"
                                          "&body=a%26b%3Dc%20%231%2050%25%20%3F%0D%0A%E2%80%A2%20%C2%BD%20cup%0D%0A"));
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
}

TEST(MailtoShare, OpenerThatFailsFailsTheShare)
{
    for (const bool opens : {true, false}) {
        QList<QUrl> opened;
        // The opener is passed in, so no mail program starts; its return value alone decides
        // whether the share succeeds, and the list shows it was called once with the complete
        // address.
        MailtoShareService service([&](const QUrl& url) {
            opened.append(url);
            return opens;
        });
        std::optional<ShareOutcome> outcome;
        service.share(QStringLiteral("text"), QStringLiteral("subject"), [&](ShareOutcome o) { outcome = o; });
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->failed(), !opens);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0], MailtoShareService::mailtoUrl(QStringLiteral("text"), QStringLiteral("subject")));
    }
}
