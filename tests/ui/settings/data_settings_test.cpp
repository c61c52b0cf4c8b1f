// The Data page: every export saved, cancelled and failed through the fake dialogs, every
// restore answer from a picked file, the sample recipes, clearing the history and deleting
// everything.
#include "data/app_state/document_names.h"
#include "ui/settings/data_settings.h"

#include "settings_fixture.h"
#include "ui/app_window_fixture.h"

#include "support/fake_file_dialogs.h"
#include "support/weighing.h"
#include "ui/common/list_card/list_row.h"
#include "ui/onboarding/onboarding_flow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Two tests compare with this: a save answered with `fail`, and an export tapped when no dialogs
// are installed. The page has one wording for both.
const QString failed = QStringLiteral("That didn't work. Nothing was changed; please try again.");

// Puts the page on screen with fake file dialogs and drives it through its rows. A test sets the
// fake's answer, calls tap(), and then reads the toast, the fake's recorded requests or the
// confirmation. Both helpers return only once the background work has been waited for, so checks
// can follow directly.
class DataScreenTest : public SettingsPageTest {
protected:
    // The base goes first, because the page is pushed into the window it sets up.
    void SetUp() override
    {
        SettingsPageTest::SetUp();
        screen = push(new DataScreen);
    }
    // Dismisses the last toast before clicking, so toastShown() afterwards can report only what
    // this tap caused. Without that, a cancelled export, which expects no toast, would still see
    // the "saved" message of the tap before it.
    void tap(ListRow* row)
    {
        window->host->dismiss();
        QTest::mouseClick(row, Qt::LeftButton);
        state->waitForSaves(); // a backup is made, a picked file checked, on the state's writing thread
        // Comes after the wait, so that the page also handles what the finished work hands back to
        // it. Settling first could return while the writing thread is still busy.
        settle();
    }
    // Looks the dialog up anew on each call and gives null when none is open, so tests also use it
    // to check that no question was asked.
    QDialog* confirmation() const { return openDialog(window->window.get(), "confirmDialog"); }
    // Needs an open confirmation. The ASSERT leaves only this helper, not the test that called it,
    // so a test that reads the dialog itself asserts it beforehand.
    void answerConfirmation(bool yes)
    {
        QDialog* dialog = confirmation();
        ASSERT_TRUE(dialog);
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(yes ? QStringLiteral("confirmAccept") : QStringLiteral("confirmCancel")),
            Qt::LeftButton);
        state->waitForSaves(); // a restore is read and written on the state's writing thread
        settle();
    }
    // A sound backup of a profile named "Restored", taken before the state moves on.
    Json backupOfAnother()
    {
        // The export takes the name the state holds at that moment, so it is set first and changed
        // right after. From then on "Restored" in the state means the backup was applied and
        // "Current" means it was not. Calling this therefore leaves the profile named "Current".
        state->profile.firstName = QStringLiteral("Restored");
        Json backup = state->exportAll();
        state->profile.firstName = QStringLiteral("Current");
        return backup;
    }

    // As a member it is constructed before SetUp() runs, so the fake exists by the time the page
    // is pushed, and it outlives each test body.
    ScopedFileDialogs dialogs;
    DataScreen* screen = nullptr;
};

TEST_F(DataScreenTest, EveryExportIsSavedCancelledOrFailed)
{
    const struct {
        // Null for the CSV rows: csvRow() takes an index and so does not fit this pointer type.
        // The loop picks the getter or csvRow(csv) accordingly.
        ListRow* (DataScreen::*row)() const;
        int csv; // the CSV row's index when row is null
        // Backups and CSV files carry date and time, reports the date alone. The names are
        // literal, so the test depends on the fixture's clock standing at 2025-03-05 09:30.
        const char* file;
        const char* saved;
    } exports[] = {
        {&DataScreen::backupRow, 0, "Tandelo-backup-2025-03-05-0930.json", "Backup saved."},
        {&DataScreen::weeklyReportRow, 0, "Tandelo-weekly-report-2025-03-05.pdf", "Report saved."},
        {&DataScreen::monthlyReportRow, 0, "Tandelo-monthly-report-2025-03-05.pdf", "Report saved."},
        {nullptr, 0, "Tandelo-food-diary-2025-03-05-0930.csv", "Food diary exported."},
        {nullptr, 1, "Tandelo-weight-history-2025-03-05-0930.csv", "Weight history exported."},
        {nullptr, 2, "Tandelo-exercise-history-2025-03-05-0930.csv", "Exercise history exported."},
        {nullptr, 3, "Tandelo-check-in-history-2025-03-05-0930.csv", "Check-in history exported."},
    };
    using Answer = FakeFileDialogs::SaveAnswer;
    for (const auto& e : exports) {
        SCOPED_TRACE(e.file);
        ListRow* row = e.row ? (screen->*e.row)() : screen->csvRow(e.csv);
        for (const Answer answer : {Answer::choose, Answer::cancel, Answer::fail}) {
            dialogs.fake().saveAnswer = answer;
            // Emptied before each tap, so a size of exactly 1 shows that this tap asked once, and
            // index 0 is its request.
            dialogs.fake().saves.clear();
            tap(row);
            ASSERT_EQ(dialogs.fake().saves.size(), 1);
            EXPECT_EQ(dialogs.fake().saves[0].suggestedName, QString::fromLatin1(e.file));
            // Holds for cancel and fail too: the content is ready before the dialog gives its
            // answer.
            EXPECT_FALSE(dialogs.fake().saves[0].bytes.isEmpty());
            const QString expected = answer == Answer::choose   ? QString::fromLatin1(e.saved)
                                     : answer == Answer::cancel ? QString()
                                                                : failed;
            EXPECT_EQ(toastShown(), expected) << int(answer);
        }
    }
    // The list was cleared before the last tap, so this entry is the request of the last row,
    // csvRow(3), under the answer `fail`.
    EXPECT_TRUE(dialogs.fake().saves[0].bytes.startsWith("\xEF\xBB\xBF")); // the CSV's byte-order mark
}

// Every file dialog of the page offers the file's type before all files, gives a name typed
// without an extension the type's, and opens in the folder the last file was saved to or
// picked from: the documents folder the first time.
TEST_F(DataScreenTest, EveryFileDialogOffersItsTypeAndOpensWhereTheLastFileWent)
{
    const QStringList backup{"Backup files (*.json)", "All files (*)"};
    const QStringList pdf{"PDF files (*.pdf)", "All files (*)"};
    const QStringList csv{"CSV files (*.csv)", "All files (*)"};
    const struct {
        ListRow* (DataScreen::*row)() const;
        int csv; // the CSV row's index when row is null
        QStringList filters;
        const char* extension;
        // True for a row that picks a file, whose request is recorded in `opens`; the others are
        // recorded in `saves`.
        bool opens;
    } fileDialogs[] = {
        {&DataScreen::backupRow, 0, backup, "json", false},
        {&DataScreen::weeklyReportRow, 0, pdf, "pdf", false},
        {&DataScreen::monthlyReportRow, 0, pdf, "pdf", false},
        {nullptr, 0, csv, "csv", false},
        {nullptr, 1, csv, "csv", false},
        {nullptr, 2, csv, "csv", false},
        {nullptr, 3, csv, "csv", false},
        {&DataScreen::restoreRow, 0, backup, "json", true},
    };
    // Two folders in turn make each choice differ from the one before, so a page that remembered
    // only its first folder would be caught. Row 0 expects the documents folder, row 1 expects
    // folders[0], row 2 folders[1], and the restore row, index 7, folders[0], where the last CSV
    // went.
    QTemporaryDir folders[2];
    // The documents folder where there is one, else home.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString expectedFolder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    dialogs.fake().openBytes = QByteArray("[]"); // picked, then refused as no backup
    int turn = 0;
    for (const auto& d : fileDialogs) {
        // Reads `turn` before the next line advances it, so the number in the trace is the row's
        // index in the table.
        SCOPED_TRACE(d.filters.first().toStdString() + " #" + std::to_string(turn));
        const QString chosen = folders[turn++ % 2].path();
        dialogs.fake().chosenFolder = chosen;
        tap(d.row ? (screen->*d.row)() : screen->csvRow(d.csv));
        ASSERT_FALSE(d.opens ? dialogs.fake().opens.isEmpty() : dialogs.fake().saves.isEmpty());
        // Requests pile up over the loop here, so the newest one belongs to this tap.
        const FileDialogRequest asked = d.opens ? dialogs.fake().opens.last() : dialogs.fake().saves.last().dialog;
        EXPECT_EQ(asked.folder, expectedFolder);
        EXPECT_EQ(asked.nameFilters, d.filters);
        EXPECT_EQ(asked.extension, QString::fromLatin1(d.extension));
        expectedFolder = chosen;
    }
}

TEST_F(DataScreenTest, ASecondTapWhileTheBackupIsBeingMadeOpensNoSecondDialog)
{
    window->host->dismiss();
    // Clicks directly, since tap() would wait for the writing thread and the backup would be
    // finished before the second click.
    QTest::mouseClick(screen->backupRow(), Qt::LeftButton);
    QTest::mouseClick(screen->backupRow(), Qt::LeftButton); // before the writing thread answers
    // A different export is held back as well: one request in total, ending in .json, shows that
    // neither the repeated click nor this one got through.
    QTest::mouseClick(screen->csvRow(0), Qt::LeftButton);
    state->waitForSaves();
    settle();
    ASSERT_EQ(dialogs.fake().saves.size(), 1);
    EXPECT_TRUE(dialogs.fake().saves.first().suggestedName.endsWith(QStringLiteral(".json")));
    EXPECT_EQ(toastShown(), QStringLiteral("Backup saved."));

    tap(screen->backupRow()); // answered: the next tap makes the next backup
    EXPECT_EQ(dialogs.fake().saves.size(), 2);
}

TEST_F(DataScreenTest, WithoutASaveDialogAnExportFails)
{
    // install() returns the dialogs it replaces. They are held here and put back at the end, and
    // the checks between are EXPECTs, so a failed one still reaches that last line.
    const std::shared_ptr<FileDialogs> installed = FileDialogs::install(nullptr);
    tap(screen->backupRow());
    EXPECT_EQ(toastShown(), failed);
    tap(screen->weeklyReportRow());
    EXPECT_EQ(toastShown(), failed);
    FileDialogs::install(installed);
}

TEST_F(DataScreenTest, EveryRestoreAnswerFromAPickedFile)
{
    const Json sound = backupOfAnother();
    auto bytesOf = [](const Json& json) { return QByteArray::fromStdString(json.dump()); };
    // Works on a copy, so each case differs from the sound backup in one key only.
    auto with = [&](const char* key, const Json& value) {
        Json changed = sound;
        changed[key] = value;
        return bytesOf(changed);
    };
    auto without = [&](const char* key) {
        Json changed = sound;
        changed.erase(key);
        return bytesOf(changed);
    };
    const QString unreadable = QStringLiteral("That file could not be read as a Tandelo backup.");
    // The inserted text brings its own leading space, " from 2024-03-05", so an empty one still
    // reads "with the backup. Consider".
    const QString question = QStringLiteral("Everything currently in the app will be replaced with the backup%1. "
                                            "Consider saving a backup of your current data first.");
    // Each case fills either `toast` or `question`, and a non-empty toast selects the refused
    // branch. Version 1.5 is refused just like 2, so it must not be cut down to 1. A date that is
    // missing, of the wrong type or without a day, as in "T12:00", does not refuse the backup; the
    // question just leaves it out.
    const struct {
        const char* name;
        QByteArray bytes;
        QString toast;    // when refused
        QString question; // when asked
    } cases[] = {
        {"a list", "[1, 2]", unreadable, {}},
        {"not JSON", "tandelo", unreadable, {}},
        {"another format", with("format", "other-app"), QStringLiteral("This file is not a Tandelo backup."), {}},
        {"version 2", with("version", 2), QStringLiteral("This backup was made by a newer version of Tandelo."), {}},
        {"version 1.5",
         with("version", 1.5),
         QStringLiteral("This backup was made by a newer version of Tandelo."),
         {}},
        {"no profile", without("profile"), QStringLiteral("The backup is missing profile data."), {}},
        {"with a date",
         with("exportedAt", "2024-03-05T14:02:00"),
         {},
         question.arg(QStringLiteral(" from 2024-03-05"))},
        {"without a date", without("exportedAt"), {}, question.arg(QString())},
        {"a number for the date", with("exportedAt", 20240305), {}, question.arg(QString())},
        {"an object for the date", with("exportedAt", Json::object()), {}, question.arg(QString())},
        {"an empty date", with("exportedAt", "T12:00"), {}, question.arg(QString())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.fake().openBytes = c.bytes;
        tap(screen->restoreRow());
        if (!c.toast.isEmpty()) {
            EXPECT_EQ(toastShown(), c.toast);
            EXPECT_FALSE(confirmation());
            continue;
        }
        ASSERT_TRUE(confirmation());
        EXPECT_EQ(confirmation()->findChild<QLabel*>(QStringLiteral("confirmMessage"))->text(), c.question);
        EXPECT_EQ(confirmation()->windowTitle(), QStringLiteral("Restore this backup?"));
        // Declining also closes the dialog, so the next case starts with none open.
        answerConfirmation(false);
        EXPECT_EQ(state->profile.firstName, QStringLiteral("Current"));
        EXPECT_TRUE(toastShown().isEmpty());
    }
    EXPECT_EQ(dialogs.fake().opens.last().nameFilters, QStringList({"Backup files (*.json)", "All files (*)"}));

    // No value at all means nothing was picked, which differs from picking an empty file.
    dialogs.fake().openBytes.reset(); // cancelled
    tap(screen->restoreRow());
    EXPECT_FALSE(confirmation());
    EXPECT_TRUE(toastShown().isEmpty());
}

TEST_F(DataScreenTest, AConfirmedRestoreReplacesTheDataOrLeavesItWhole)
{
    Json broken = backupOfAnother();
    dialogs.fake().openBytes = QByteArray::fromStdString(broken.dump());
    tap(screen->restoreRow());
    answerConfirmation(true);
    EXPECT_EQ(toastShown(), QStringLiteral("Backup restored."));
    EXPECT_EQ(state->profile.firstName, QStringLiteral("Restored"));

    // This damage passes the check made on picking, so the question is still asked and the failure
    // comes only after confirming.
    broken["library"] = Json::parse(R"({"ratings": {"r:1": "five stars"}})"); // no number
    // The first restore left "Restored" here. Without the reset, the last check could not tell an
    // untouched profile from a replaced one.
    state->profile.firstName = QStringLiteral("Current");
    dialogs.fake().openBytes = QByteArray::fromStdString(broken.dump());
    tap(screen->restoreRow());
    answerConfirmation(true);
    EXPECT_EQ(toastShown(), QStringLiteral("The backup could not be restored."));
    EXPECT_EQ(state->profile.firstName, QStringLiteral("Current"));
}

// A backup (built and handed to the dialog) and a restore (written and reloaded) show the
// busy cursor while they run, and leave no cursor of their own behind.
TEST_F(DataScreenTest, BackupAndRestoreShowTheBusyCursorWhileTheyRun)
{
    QList<Qt::CursorShape> seen;
    // Called from inside the running work, because the cursor is back to normal once tap() or
    // answerConfirmation() returns. No override cursor is recorded as an arrow.
    const auto look = [&seen] {
        const QCursor* cursor = QApplication::overrideCursor();
        seen.append(cursor ? cursor->shape() : Qt::ArrowCursor);
    };
    const std::function<QDateTime()> clock = state->clock;
    state->clock = [&look, clock] { // the backup reads the clock for its name and "exportedAt"
        look();
        return clock();
    };
    tap(screen->backupRow());
    // Put back before the second half, where backupOfAnother() exports again and would otherwise
    // add samples that have nothing to do with the restore.
    state->clock = clock;
    EXPECT_EQ(toastShown(), QStringLiteral("Backup saved."));
    EXPECT_TRUE(seen.contains(Qt::BusyCursor)) << seen.size();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    seen.clear();
    dialogs.fake().openBytes = QByteArray::fromStdString(backupOfAnother().dump());
    tap(screen->restoreRow());
    // Connected after the file is picked, so only the confirmed restore is sampled. It is
    // disconnected again because the slot refers to the local `seen`, while the state lives on
    // after this test body.
    const QMetaObject::Connection reloaded = QObject::connect(state.get(), &AppState::changed, look);
    answerConfirmation(true);
    QObject::disconnect(reloaded);
    EXPECT_EQ(toastShown(), QStringLiteral("Backup restored."));
    EXPECT_TRUE(seen.contains(Qt::BusyCursor)) << seen.size();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DataScreenTest, SampleRecipesSubtitleFollowsTheHiddenOnes)
{
    const struct {
        QStringList hidden;
        const char* subtitle;
    } cases[] = {
        {{}, "All sample recipes are in your library"},
        {{QStringLiteral("r1")}, "1 removed sample recipe"},
        {{QStringLiteral("r1"), QStringLiteral("r2")}, "2 removed sample recipes"},
    };
    for (const auto& c : cases) {
        state->hiddenRecipes = c.hidden;
        // Setting the field alone tells nobody; this announces the change so that the page renews
        // its subtitle.
        state->markChanged(DocumentName::profile);
        settle();
        EXPECT_EQ(screen->samplesRow()->subtitle(), QString::fromLatin1(c.subtitle));
    }
    // The last case left two recipes hidden, so the tap has something to bring back.
    tap(screen->samplesRow());
    EXPECT_EQ(toastShown(), QStringLiteral("Sample recipes restored."));
    EXPECT_TRUE(state->hiddenRecipes.isEmpty());
    EXPECT_EQ(screen->samplesRow()->subtitle(), QStringLiteral("All sample recipes are in your library"));
}

TEST_F(DataScreenTest, ClearHistoryAsksAndKeepsTheLatestWeight)
{
    // The older weighing is the heavier one, so finding w2 afterwards shows that the latest by
    // date was kept, not the largest.
    state->weights = {weighing(QStringLiteral("w1"), QStringLiteral("2025-03-01"), 81),
                      weighing(QStringLiteral("w2"), QStringLiteral("2025-03-04"), 80)};
    state->addWater(QStringLiteral("2025-03-05"), 250);

    tap(screen->clearHistoryRow());
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(confirmation()->windowTitle(), QStringLiteral("Clear your history?"));
    answerConfirmation(false);
    EXPECT_EQ(state->weights.size(), 2);

    tap(screen->clearHistoryRow());
    answerConfirmation(true);
    ASSERT_EQ(state->weights.size(), 1);
    EXPECT_EQ(state->weights[0]->id, QStringLiteral("w2"));
    // Even the water of the newest day goes; the exception is for the weight alone.
    EXPECT_EQ(state->waterFor(QStringLiteral("2025-03-05")), 0);
    EXPECT_EQ(toastShown(), QStringLiteral("History cleared."));
}

TEST_F(DataScreenTest, Screens)
{
    // Saves one picture per width, settings_data_1200 and settings_data_600, and makes no
    // expectation of its own.
    for (const int width : {1200, 600}) {
        window->window->resize(width, 1500);
        saveScreen(window->window.get(), QStringLiteral("settings_data_%1").arg(width));
    }
}

// Uses the whole app window, because deleting replaces the navigator's root page, not just
// something on the Data page.
class DataDeleteTest : public AppWindowTest {};

TEST_F(DataDeleteTest, DeletingEverythingEndsOnOnboarding)
{
    openOnboarded();
    app->navigator()->push(new DataScreen);
    settle();
    auto* screen = qobject_cast<DataScreen*>(app->navigator()->top());
    ASSERT_TRUE(screen);

    QTest::mouseClick(screen->deleteRow(), Qt::LeftButton);
    settle();
    QDialog* dialog = openDialog(app.get(), "confirmDialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Delete all your data?"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("confirmCancel")), Qt::LeftButton);
    settle();
    // Cancelling keeps both the data and the page, so the second click below starts from the same
    // place.
    EXPECT_TRUE(state->profile.onboarded);
    EXPECT_EQ(app->navigator()->top(), screen);

    QTest::mouseClick(screen->deleteRow(), Qt::LeftButton);
    settle();
    dialog = openDialog(app.get(), "confirmDialog");
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("confirmAccept")), Qt::LeftButton);
    settle();
    EXPECT_FALSE(state->profile.onboarded);
    // Depth 0 means no page lies above the root: the Data page has been taken off, so `screen` is
    // not used from here on.
    EXPECT_EQ(app->navigator()->depth(), 0);
    EXPECT_TRUE(qobject_cast<OnboardingFlow*>(app->navigator()->root()));
    EXPECT_TRUE(ToastHost::of(app.get())->currentMessage().isEmpty());
    // Checked after settling, so a late save that wrote a document back would show up. Only files
    // directly in the folder count, not subfolders.
    EXPECT_TRUE(QDir(tmp.path() + QStringLiteral("/data")).entryList(QDir::Files).isEmpty());
}

} // namespace
