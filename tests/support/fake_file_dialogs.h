#pragma once
// File dialogs that record what they were asked and answer at once as told. Installed for
// the lifetime of the ScopedFileDialogs; the previous dialogs come back afterwards.
#include "data/services/file_dialogs.h"
#include "scoped_service.h"

#include <QList>

#include <memory>

class FakeFileDialogs : public FileDialogs {
public:
    struct SaveRequest {
        FileDialogRequest dialog;
        QString suggestedName;
        QByteArray bytes;
    };
    // How the save dialog answers: the user chose a path (and the bytes were written), cancelled, or it failed.
    enum class SaveAnswer { choose, cancel, fail };
    SaveAnswer saveAnswer = SaveAnswer::choose;
    QList<SaveRequest> saves; // every request, in order
    // The folder the user moves to before choosing; empty: the one the dialog opened in.
    QString chosenFolder;

    // The open dialog gives these bytes (of "picked.json" in the chosen folder), or cancels
    // when none are set, or fails with openError; bytes over the request's limit are refused
    // as too large, as the real dialog does.
    std::optional<QByteArray> openBytes;
    QString openError;
    QList<FileDialogRequest> opens; // every request, in order
    QList<qint64> openLimits;       // the byte limit of every request

    void save(const FileDialogRequest& request, const QString& suggestedName, const QByteArray& bytes,
              std::function<void(SaveOutcome)> done) override
    {
        saves.append({request, suggestedName, bytes});
        switch (saveAnswer) {
        case SaveAnswer::choose:
            done(SaveOutcome::written(folderChosenFrom(request) + QLatin1Char('/') + suggestedName));
            break;
        case SaveAnswer::cancel:
            done(SaveOutcome::cancelled());
            break;
        case SaveAnswer::fail:
            done(SaveOutcome::failure(QStringLiteral("Disk full")));
            break;
        }
    }

    void open(const FileDialogRequest& request, qint64 maxBytes, std::function<void(OpenOutcome)> done) override
    {
        opens.append(request);
        openLimits.append(maxBytes);
        const QString path = folderChosenFrom(request) + QStringLiteral("/picked.json");
        if (!openError.isEmpty())
            done({std::nullopt, openError, false, path});
        else if (openBytes && openBytes->size() > maxBytes)
            done({std::nullopt, {}, true, path});
        else if (openBytes)
            done({openBytes, {}, false, path});
        else
            done({});
    }

private:
    QString folderChosenFrom(const FileDialogRequest& request) const
    {
        return chosenFolder.isEmpty() ? request.folder : chosenFolder;
    }
};

using ScopedFileDialogs = ScopedService<FileDialogs, FakeFileDialogs>;
