#pragma once
// The files the user takes out of the application: CSV exports, the backup and (elsewhere
// in this folder) the reports. Stateless: every file is built from the state before a dialog
// opens (the backup and the CSV files on the state's writing thread), and leaves through saveBytes. Results
// come back through callbacks (the dialogs never run a nested event loop); a callback that
// touches a page must check that the page still exists.

#include "core/json_read.h"
#include "data/services/file_dialogs.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class AppState;
struct StateData;

class ExportService {
public:
    ExportService() = delete;

    // The time stamp of default file names: the day key, "-", two-digit hour and minute ("2025-03-09-1405").
    static QString stamp(const QDateTime& time);

    // Offers the bytes through the save dialog under the suggested name, in the folder used
    // last and with the filter of the name's extension. Saved when a path was chosen and
    // written; neither when the user cancelled; an error when no dialog is available or the
    // file could not be written.
    static void saveBytes(const QString& fileName, const QByteArray& bytes, std::function<void(SaveOutcome)> done);

    // "Tandelo-<kind>-<stamp>.csv" for the time of the save.
    static QString csvFileName(const QString& kind, const QDateTime& at);
    // The file's bytes: the UTF-8 byte-order mark, then the text in UTF-8.
    static QByteArray csvBytes(const QString& csv);
    // One CSV export (a kind of CsvExport and its text) through the save dialog; `at` is the
    // current local time (the state's now()).
    static void saveCsv(const QString& kind, const QString& csv, const QDateTime& at,
                        std::function<void(SaveOutcome)> done);

    // One CSV export through the save dialog, its text made by `build` off the event loop from
    // a copy of the documents it reads (AppState::readOffTheLoop), named by the state's time.
    static void saveCsvOf(AppState& state, const QString& kind, const QStringList& documents,
                          QString (*build)(const StateData&), std::function<void(SaveOutcome)> done);

    // The backup of all data through the save dialog, named by the state's current time. The
    // file is made off the event loop from the state as it is now; the dialog opens once it is.
    static void saveBackup(AppState& state, std::function<void(SaveOutcome)> done);

    // A chosen backup file: its checked text (an object, read in place) and why it cannot be
    // restored (AppState::validateBackup, a message for the user) if it cannot, nothing when
    // the user cancelled, or the error that reading or decoding it gave ("Not a backup file"
    // for JSON that is no object).
    struct BackupPick {
        std::optional<json::Document> backup;
        QString error;
        std::optional<QString> problem;
        bool failed() const { return !error.isEmpty(); }
    };
    // The open dialog for backup files, in the folder used last. The chosen file is decoded
    // and validated on the state's writing thread; `done` gets it on the event loop.
    static void pickBackup(AppState& state, std::function<void(BackupPick)> done);
};
