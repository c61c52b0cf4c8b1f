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
        QString suggestedName;
        QByteArray bytes;
    };
    // How the save dialog answers: the user chose a path (and the bytes were written), cancelled, or it failed.
    enum class SaveAnswer { choose, cancel, fail };
    SaveAnswer saveAnswer = SaveAnswer::choose;
    QList<SaveRequest> saves; // every request, in order

    // The open dialog gives these bytes, or cancels when none are set, or fails with openError;
    // bytes over the request's limit are refused as too large, as the real dialog does.
    std::optional<QByteArray> openBytes;
    QString openError;
    QList<QStringList> opens; // the extensions of every request
    QList<qint64> openLimits; // the byte limit of every request

    void save(const QString& suggestedName, const QByteArray& bytes, std::function<void(SaveOutcome)> done) override
    {
        saves.append({suggestedName, bytes});
        switch (saveAnswer) {
        case SaveAnswer::choose:
            done(SaveOutcome::written());
            break;
        case SaveAnswer::cancel:
            done(SaveOutcome::cancelled());
            break;
        case SaveAnswer::fail:
            done(SaveOutcome::failure(QStringLiteral("Disk full")));
            break;
        }
    }

    void open(const QStringList& extensions, qint64 maxBytes, std::function<void(OpenOutcome)> done) override
    {
        opens.append(extensions);
        openLimits.append(maxBytes);
        if (!openError.isEmpty())
            done({std::nullopt, openError});
        else if (openBytes && openBytes->size() > maxBytes)
            done({std::nullopt, {}, true});
        else
            done({openBytes, {}});
    }
};

using ScopedFileDialogs = ScopedService<FileDialogs, FakeFileDialogs>;
