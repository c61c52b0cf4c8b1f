#pragma once
// A state over a temporary data folder with an injected clock, for state tests.
#include "data/app_state/app_state.h"
#include "support/failing_file_ops.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class Catalog;

struct CountingFileOps : FailingFileOps {
    QStringList written; // temporary files written, in order
    bool writeDurably(const QString& path, const QByteArray& bytes, QString* error) override
    {
        written.append(path.section(QLatin1Char('/'), -1));
        return FailingFileOps::writeDurably(path, bytes, error);
    }
};

struct StateFixture {
    QTemporaryDir tmp;
    std::shared_ptr<CountingFileOps> ops = std::make_shared<CountingFileOps>();
    QDateTime clockTime{QDate(2025, 3, 5), QTime(9, 30)};

    FileStore store() const { return *FileStore::openAt(tmp.path() + QStringLiteral("/data"), nullptr, ops); }

    std::unique_ptr<AppState> makeState(std::shared_ptr<const Catalog> catalog = nullptr)
    {
        auto state = std::make_unique<AppState>(std::move(catalog), store());
        state->clock = [this] { return clockTime; };
        return state;
    }

    // A file of the data folder, written as a test's starting point.
    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(tmp.path() + QStringLiteral("/data"));
        QFile f(tmp.path() + QStringLiteral("/data/") + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << name.toStdString();
    }
};
