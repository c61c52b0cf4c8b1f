// Reading a whole file for a parse: the bytes from the current position to the end, exactly,
// whatever the size the file reports.
#include "data/store/whole_file.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Bytes that differ from one position to the next, so that a lost or doubled block shows.
QByteArray patterned(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 2463534242u;
    for (char& c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    return bytes;
}

} // namespace

TEST(WholeFile, GivesEveryByteFromThePositionToTheEnd)
{
    QTemporaryDir tmp;
    // Empty, small, and past several large pages with a ragged end.
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(4097), qsizetype(5 * 1024 * 1024 + 123)}) {
        const QByteArray bytes = patterned(size);
        const QString path = tmp.filePath(QStringLiteral("f%1").arg(size));
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_EQ(out.write(bytes), size);
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const std::optional<QByteArray> whole = readWholeFile(in);
        ASSERT_TRUE(whole.has_value()) << size;
        EXPECT_TRUE(*whole == bytes) << size;

        if (size > 10) {
            ASSERT_TRUE(in.seek(10));
            const std::optional<QByteArray> rest = readWholeFile(in);
            ASSERT_TRUE(rest.has_value());
            EXPECT_TRUE(*rest == bytes.mid(10)) << size;
        }
    }
}

TEST(WholeFile, AFileThatReportsNoSizeIsStillReadToItsEnd)
{
    // The kernel's files report a size of 0 and hold text all the same.
    QFile expected(QStringLiteral("/proc/self/cmdline"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QByteArray text = expected.readAll();
    ASSERT_FALSE(text.isEmpty());
    QFile in(QStringLiteral("/proc/self/cmdline"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    ASSERT_EQ(in.size(), 0);
    const std::optional<QByteArray> whole = readWholeFile(in);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(*whole, text);
}
