#pragma once
// A FileOps that behaves like the real one until told to fail one step.
#include "data/store/file_ops.h"

class FailingFileOps : public FileOps {
public:
    enum class Step { none, write, copy, rename };
    Step failAt = Step::none;
    // With failAt == write: how many bytes reach the file before the write fails
    // (a cut-short write leaves a partial temporary file, as a full disk does).
    qsizetype bytesBeforeFailure = 0;
    int failures = 0;

    bool writeDurably(const QString& path, const QByteArray& bytes, QString* error) override
    {
        if (failAt == Step::write) {
            ++failures;
            FileOps::system()->writeDurably(path, bytes.left(bytesBeforeFailure), error);
            *error = QStringLiteral("No space left on device");
            return false;
        }
        return FileOps::system()->writeDurably(path, bytes, error);
    }
    bool copyReplacing(const QString& from, const QString& to, QString* error) override
    {
        if (failAt == Step::copy) {
            ++failures;
            *error = QStringLiteral("copy refused");
            return false;
        }
        return FileOps::system()->copyReplacing(from, to, error);
    }
    bool renameReplacing(const QString& from, const QString& to, QString* error) override
    {
        if (failAt == Step::rename) {
            ++failures;
            *error = QStringLiteral("rename refused");
            return false;
        }
        return FileOps::system()->renameReplacing(from, to, error);
    }
    void syncFolder(const QString& folder) override { FileOps::system()->syncFolder(folder); }
};
