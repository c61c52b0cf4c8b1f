#include "fuzz_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void startQt()
{
    static int argc = 1;
    static char name[] = "tandelo_fuzz";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    QStandardPaths::setTestModeEnabled(true);
    // The readers log every refused file; at thousands of inputs a second that is noise.
    // A fatal message still aborts after the handler returns.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    new QCoreApplication(argc, argv); // lives as long as the process
}

QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

std::optional<QString> utf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

const QString& scratchFolder()
{
    static QTemporaryDir* folder = [] {
        // run-fuzz.sh names a folder it removes itself: a crash ends the process before
        // QTemporaryDir could clean up.
        QString base = qEnvironmentVariable("TANDELO_FUZZ_SCRATCH");
        const QString ram = QStringLiteral("/dev/shm");
        if (base.isEmpty())
            base = QFileInfo(ram).isDir() && QFileInfo(ram).isWritable() ? ram : QDir::tempPath();
        auto* dir = new QTemporaryDir(base + QStringLiteral("/tandelo-fuzz-XXXXXX"));
        if (!dir->isValid())
            broken("a scratch folder can be made", dir->errorString());
        std::atexit([] { delete folder; });
        return dir;
    }();
    static const QString path = folder->path();
    return path;
}

void broken(const char* promise, const QString& detail)
{
    std::fprintf(stderr, "\n*** Broken: %s\n%s\n", promise, qPrintable(detail));
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
