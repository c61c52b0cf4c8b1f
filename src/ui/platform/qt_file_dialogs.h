#pragma once
// The system's save and open dialogs through QFileDialog, opened with open() (never a
// nested event loop). An open's result comes back through the callback once the chosen file
// is read, a save's once it is written: both happen off the event loop.

#include "data/services/file_dialogs.h"
#include "data/services/file_writes.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QtFileDialogs : public FileDialogs {
public:
    // Dialogs are shown over `parent`, or over the active window when it is null or gone.
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent), writes_(std::make_shared<FileWrites>()) {}

    void save(const FileDialogRequest& request, const QString& suggestedName, const QByteArray& bytes,
              std::function<void(SaveOutcome)> done) override;
    void open(const FileDialogRequest& request, qint64 maxBytes, std::function<void(OpenOutcome)> done) override;

    // Object name of the dialogs, for finding them in tests.
    static constexpr const char* dialogObjectName = "tandeloFileDialog";

private:
    QWidget* parentWindow() const;
    QPointer<QWidget> parent_;
    // Shared with the dialogs still open, which may outlive this object.
    std::shared_ptr<FileWrites> writes_;
};
