#pragma once
// Reads PDF files back with poppler's command-line tools (pdftotext, pdfinfo, pdftoppm),
// so tests can check what a reader sees: the text of each page, the page count and size.
#include "support/test_paths.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#define SKIP_WITHOUT_PDF_TOOLS()                                                                                       \
    if (!PdfTools::available())                                                                                        \
    GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed (Debian poppler-utils)"

class PdfTools {
public:
    static bool available()
    {
        for (const char* tool : {"pdftotext", "pdfinfo", "pdftoppm"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                return false;
        return true;
    }

    explicit PdfTools(const QByteArray& pdf) : path_(dir_.filePath(QStringLiteral("doc.pdf")))
    {
        QFile file(path_);
        if (file.open(QIODevice::WriteOnly))
            file.write(pdf);
    }

    // The text of one page (from 1), or of every page when none is given; pages end in form feeds.
    QString text(int page = 0) const
    {
        QStringList args;
        if (page > 0)
            args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
        return run(QStringLiteral("pdftotext"), args << path_ << QStringLiteral("-"));
    }

    QString info() const { return run(QStringLiteral("pdfinfo"), {path_}); }
    // The value of one "Key: value" line of pdfinfo.
    QString infoValue(const QString& key) const
    {
        const auto match =
            QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption)
                .match(info());
        return match.hasMatch() ? match.captured(1).trimmed() : QString();
    }
    int pages() const { return infoValue(QStringLiteral("Pages")).toInt(); }

    // Writes the first page as <build>/pdf-pages/<name>.png for a person to look at.
    bool renderFirstPage(const QString& name) const
    {
        const QString dir = testBuildDir() + QStringLiteral("/pdf-pages");
        QDir().mkpath(dir);
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("1"), path_, dir + '/' + name});
        return QFile::exists(dir + '/' + name + QStringLiteral(".png"));
    }

private:
    static QString run(const QString& tool, const QStringList& args)
    {
        QProcess process;
        process.start(tool, args);
        if (!process.waitForFinished(60000))
            return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir dir_;
    QString path_;
};
