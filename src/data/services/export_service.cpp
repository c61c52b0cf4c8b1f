/*
 * Gets CSV text, backups and other bytes out through the save dialog, and a backup in through the
 * open dialog. The saving paths converge on saveBytes, which alone talks to the dialog and
 * remembers the folder. Work on whole documents runs through AppState off the event loop; its
 * reply then opens the dialog or reports the error.
 */
#include "data/services/export_service.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/services/backup.h"
#include "data/services/file_dialog_start.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ExportService::stamp(const QDateTime& time)
{
    return Day::key(time) + QLatin1Char('-') + time.toString(QStringLiteral("HHmm"));
}

void ExportService::saveBytes(const QString& fileName, const QByteArray& bytes, std::function<void(SaveOutcome)> done)
{
    FileDialogs* dialogs = FileDialogs::current();
    if (!dialogs) {
        done(SaveOutcome::failure(QCoreApplication::translate("ExportService", "No file dialog is available")));
        return;
    }
    // The file's own extension picks the filter and completes a name typed without it.
    const FileDialogRequest request = FileDialogStart::forExtension(QFileInfo(fileName).suffix());
    // The folder is stored before `done` runs, because the outcome is moved into `done`. A
    // cancelled or failed save leaves the remembered folder unchanged.
    dialogs->save(request, fileName, bytes, [done = std::move(done)](SaveOutcome outcome) {
        if (outcome.saved)
            FileDialogStart::remember(outcome.path);
        done(std::move(outcome));
    });
}

QString ExportService::csvFileName(const QString& kind, const QDateTime& at)
{
    return QStringLiteral("Tandelo-") + kind + QLatin1Char('-') + stamp(at) + QStringLiteral(".csv");
}

QByteArray ExportService::csvBytes(const QString& csv)
{
    // The three-byte mark lets spreadsheet programs recognise the text as UTF-8; without it some
    // would misread accented letters.
    return QByteArrayLiteral("\xEF\xBB\xBF") + csv.toUtf8();
}

void ExportService::saveCsv(const QString& kind, const QString& csv, const QDateTime& at,
                            std::function<void(SaveOutcome)> done)
{
    saveBytes(csvFileName(kind, at), csvBytes(csv), std::move(done));
}

// `build` is a plain function pointer, so it can capture nothing, and what it gets to read is the
// copy passed to it.
void ExportService::saveCsvOf(AppState& state, const QString& kind, const QStringList& documents,
                              QString (*build)(const StateData&), std::function<void(SaveOutcome)> done)
{
    // Taken before the job starts, so the stamp shows when the export was asked for, however long
    // building takes.
    const QString name = csvFileName(kind, state.now());
    // Shared because the job writes the bytes and the reply moves them out after this function has
    // returned.
    auto bytes = std::make_shared<QByteArray>();
    state.readOffTheLoop(
        documents, [build, bytes](const StateData& copy) { *bytes = csvBytes(build(copy)); },
        [name, bytes, done = std::move(done)](const QString& error) mutable {
            if (error.isEmpty())
                saveBytes(name, std::move(*bytes), std::move(done));
            else
                done(SaveOutcome::failure(error));
        });
}

void ExportService::saveBackup(AppState& state, std::function<void(SaveOutcome)> done)
{
    // The name's time and "exportedAt" are read separately, as two readings of the clock.
    const QString name = Backup::fileName(state.now());
    // Either `bytes` is set or `error` says why not; the dialog opens only in the first case.
    state.exportTextInBackground([name, done = std::move(done)](AppState::BackupText text) mutable {
        if (text.bytes)
            saveBytes(name, *text.bytes, std::move(done));
        else
            done(SaveOutcome::failure(text.error));
    });
}

void ExportService::pickBackup(AppState& state, std::function<void(BackupPick)> done)
{
    FileDialogs* dialogs = FileDialogs::current();
    if (!dialogs) {
        done({std::nullopt, QCoreApplication::translate("ExportService", "No file dialog is available")});
        return;
    }
    const FileDialogRequest request = FileDialogStart::forExtension(QStringLiteral("json"));
    // `state` is captured by reference and used once the dialog answers, so it must outlive the
    // open dialog.
    dialogs->open(request, Backup::maxBytes, [&state, done = std::move(done)](OpenOutcome outcome) mutable {
        FileDialogStart::remember(outcome.path); // where the user looked, whatever the file held
        // Comes before the test for missing bytes: a file refused for its size has none either and
        // would otherwise pass for a cancelled dialog.
        if (outcome.tooLarge) {
            done({std::nullopt, QCoreApplication::translate("Backup", Backup::tooLargeMessage)});
            return;
        }
        if (outcome.failed()) {
            done({std::nullopt, outcome.error});
            return;
        }
        // No bytes and no error means the user cancelled; the empty pick tells the caller so.
        if (!outcome.bytes) {
            done({});
            return;
        }
        // Decoded and checked where it does not hold up the window.
        auto pick = std::make_shared<BackupPick>();
        state.runOffTheLoop(
            [pick, bytes = std::move(*outcome.bytes)] {
                try {
                    pick->backup = Backup::decode(bytes);
                    // A problem found here does not discard the backup: the caller gets both, and
                    // failed() stays false.
                    pick->problem = AppState::validateBackup(*pick->backup);
                } catch (const std::exception& e) {
                    // Validation can throw after decoding has succeeded, so the backup is dropped
                    // to keep a failed pick from carrying one.
                    pick->backup.reset();
                    pick->error = QString::fromUtf8(e.what());
                }
            },
            [pick, done = std::move(done)] { done(std::move(*pick)); });
    });
}
