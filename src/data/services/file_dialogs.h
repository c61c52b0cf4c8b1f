#pragma once
// The platform's save and open dialogs, behind an interface: the data layer hands files
// to the user without depending on Widgets, and tests answer the dialogs through a fake.
// Both calls return at once and report through their callback, exactly once.
// The application installs its Qt implementation at start-up; until then none is installed.
// What the dialogs start in and offer is decided by the caller (file_dialog_start.h).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Where a dialog opens and what it offers.
struct FileDialogRequest {
    QString folder;          // the folder it shows first
    QStringList nameFilters; // the file type's filter first, then all files
    QString extension;       // a save dialog gives it to a typed name that has none ("csv", no dot)

    bool operator==(const FileDialogRequest&) const = default;
};

// What a save dialog did: the bytes were written to `path` (saved), the user cancelled
// (neither), or choosing or writing failed (error).
struct SaveOutcome {
    bool saved = false;
    QString error;
    QString path; // the file written

    bool failed() const { return !error.isEmpty(); }
    static SaveOutcome written(QString path) { return {true, {}, std::move(path)}; }
    static SaveOutcome cancelled() { return {}; }
    static SaveOutcome failure(QString message) { return {false, std::move(message), {}}; }
};

// What an open dialog gave: the chosen file's bytes, nothing when cancelled, or an error
// when the file could not be read. A file over the caller's limit is refused unread: no
// bytes, and tooLarge set. `path` is the chosen file, also when it could not be used.
struct OpenOutcome {
    std::optional<QByteArray> bytes;
    QString error;
    bool tooLarge = false;
    QString path;

    bool failed() const { return !error.isEmpty(); }
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Offers `bytes` under the suggested file name and writes them to the path the user chooses.
    virtual void save(const FileDialogRequest& request, const QString& suggestedName, const QByteArray& bytes,
                      std::function<void(SaveOutcome)> done) = 0;
    // Lets the user choose one existing file and reads it, unless it holds more than `maxBytes`.
    virtual void open(const FileDialogRequest& request, qint64 maxBytes, std::function<void(OpenOutcome)> done) = 0;

    // The dialogs in use, or null when none is installed.
    static FileDialogs* current();
    // Installs `dialogs` (null: none) and gives back the ones it replaces.
    static std::shared_ptr<FileDialogs> install(std::shared_ptr<FileDialogs> dialogs);
};
