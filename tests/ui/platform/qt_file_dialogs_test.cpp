/*
 * Runs the save and open calls of QtFileDialogs against real dialogs and real files, and checks
 * both the reported outcome and what is on disk. A test starts a call with a callback that stores
 * its outcome, finds the dialog now showing, chooses a path and accepts or rejects. After
 * accepting, it must let the event loop run until the outcome arrives, because the file work
 * happens elsewhere; a cancel is reported at once. Further tests cover the size limit, writes
 * still pending when the object is destroyed, and the folder, filters and file extension of a
 * request.
 */
#include "ui/platform/qt_file_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The first filter is the one a dialog must start with, and the last value is the extension added
// to a name typed without one.
FileDialogRequest csvIn(const QString& folder)
{
    return {folder, {QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*)")}, QStringLiteral("csv")};
}

FileDialogRequest backupIn(const QString& folder)
{
    return {folder, {QStringLiteral("Backup files (*.json)"), QStringLiteral("All files (*)")}, QStringLiteral("json")};
}

// The dialog the call opened: open() returns at once and leaves it showing.
QFileDialog* openDialog()
{
    // A dialog that has been closed may still exist as a hidden top-level widget, so it has to be
    // visible as well as carry the right object name. Tests that open one dialog after another
    // depend on this.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<QFileDialog*>(w);
            d && d->isVisible() && d->objectName() == QtFileDialogs::dialogObjectName)
            return d;
    }
    return nullptr;
}

// Opens `path` through the open dialog with that limit; the outcome, or none when no
// dialog showed or it reported nothing.
std::optional<OpenOutcome> openThrough(QtFileDialogs& dialogs, const QString& path, qint64 limit)
{
    std::optional<OpenOutcome> outcome;
    dialogs.open(backupIn(QFileInfo(path).absolutePath()), limit, [&](OpenOutcome o) { outcome = std::move(o); });
    QFileDialog* dialog = openDialog();
    if (!dialog)
        return std::nullopt;
    // Widens the filter to any name, since the device opened below has no .json extension.
    dialog->setNameFilter(QStringLiteral("*"));
    dialog->setDirectory(QFileInfo(path).absolutePath());
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();                   // QFileDialog::accept, through the public slot
    if (!QTest::qWaitFor([&] { return outcome.has_value(); })) // read off the event loop
        return std::nullopt;
    return outcome;
}

} // namespace

// The line break in the data is CRLF on purpose, and the file is read back without text mode, so
// any translation of line ends would show.
TEST(QtFileDialogs, SaveWritesTheBytesToTheChosenPathOrReportsCancel)
{
    QTemporaryDir dir;
    QtFileDialogs dialogs;
    std::optional<SaveOutcome> outcome;
    dialogs.save(csvIn(dir.path()), "Tandelo-x.csv", "a,b\r\n1,2", [&](SaveOutcome o) { outcome = o; });
    QFileDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(outcome); // nothing is reported while the dialog is open
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    const QString path = dir.filePath("chosen.csv");
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, through the public slot

    EXPECT_FALSE(outcome) << "the file is written off the event loop, and told on it afterwards";
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->saved) << outcome->error.toStdString();
    EXPECT_EQ(outcome->path, path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("a,b\r\n1,2"));

    // Cleared before the second call, otherwise the outcome of the first would satisfy the checks.
    outcome.reset();
    dialogs.save(csvIn(dir.path()), "Tandelo-y.csv", "z", [&](SaveOutcome o) { outcome = o; });
    ASSERT_NE(openDialog(), nullptr);
    // A cancel needs no file work, so its outcome is there as soon as reject() returns. It counts
    // as neither saved nor failed, which lets a caller tell it from an error.
    openDialog()->reject();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->saved);
    EXPECT_FALSE(outcome->failed());
}

TEST(QtFileDialogs, SavesStillBeingWrittenWhenTheDialogsGoAreWrittenWhole)
{
    // Dialogs replaced (as at quit) while writes are queued wait for them, and tell nothing
    // afterwards.
    QTemporaryDir dir;
    // The first file is 8 << 20 = 8,388,608 bytes, big enough that its write is likely still going
    // on when the small one is queued behind it.
    const std::pair<QString, QByteArray> saves[] = {{dir.filePath("large.json"), QByteArray(8 << 20, 'x')},
                                                    {dir.filePath("small.json"), QByteArray("last")}};
    int told = 0;
    {
        // The inner scope destroys the dialogs right after the last accept, with no event loop run
        // in between. The files are checked after that, so the destructor must have waited for
        // both writes.
        QtFileDialogs dialogs;
        for (const auto& [path, bytes] : saves) {
            dialogs.save(backupIn(dir.path()), "Tandelo-backup.json", bytes, [&](SaveOutcome) { ++told; });
            QFileDialog* dialog = openDialog();
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, through the public slot
        }
    }
    for (const auto& [path, bytes] : saves) {
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(written.readAll(), bytes);
    }
    // Runs whatever is still queued for the event loop. Without it, `told` could be 0 just because
    // a late callback had not had its turn yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(told, 0);
}

TEST(QtFileDialogs, OpenGivesTheChosenFilesBytesOrNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("backup.json");
    {
        // The block closes the file, and so flushes it, before the dialog reads it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\"format\": 1}");
    }
    QtFileDialogs dialogs;
    std::optional<OpenOutcome> outcome;
    dialogs.open(backupIn(dir.path()), 1024, [&](OpenOutcome o) { outcome = o; });
    QFileDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, through the public slot
    EXPECT_FALSE(outcome) << "the file is read off the event loop";
    QTRY_VERIFY(outcome.has_value());
    ASSERT_TRUE(outcome->bytes) << outcome->error.toStdString();
    EXPECT_EQ(*outcome->bytes, QByteArray("{\"format\": 1}"));
    EXPECT_EQ(outcome->path, path);

    outcome.reset();
    dialogs.open(backupIn(dir.path()), 1024, [&](OpenOutcome o) { outcome = o; });
    ASSERT_NE(openDialog(), nullptr);
    openDialog()->reject();
    ASSERT_TRUE(outcome);
    // As with saving, a cancel gives no bytes and still does not count as a failure.
    EXPECT_FALSE(outcome->bytes);
    EXPECT_FALSE(outcome->failed());
}

TEST(QtFileDialogs, OpenRefusesAFileOverTheLimitWithoutReadingIt)
{
    QTemporaryDir dir;
    // The limit itself is allowed: 1,024 bytes pass with a limit of 1,024, and 1,025 are refused.
    // The sizes are cast to qint64 before the shift because 2 << 30 does not fit in a 32-bit int.
    struct Case {
        const char* name;
        qint64 size;
        qint64 limit;
        bool refused;
    };
    // Sparse files: their size costs no disk, and reading one whole would take gigabytes.
    const Case cases[] = {
        {"2 GB", qint64(2) << 30, qint64(64) << 20, true},
        {"one byte over", 1025, 1024, true},
        {"right at the limit", 1024, 1024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("big-%1.json").arg(c.size));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_TRUE(f.resize(c.size));
        }
        QtFileDialogs dialogs;
        const std::optional<OpenOutcome> outcome = openThrough(dialogs, path, c.limit);
        ASSERT_TRUE(outcome);
        // Too large is an outcome of its own, apart from failed(), and it comes without bytes.
        EXPECT_FALSE(outcome->failed()) << outcome->error.toStdString();
        EXPECT_EQ(outcome->tooLarge, c.refused);
        EXPECT_EQ(outcome->bytes.has_value(), !c.refused);
        if (outcome->bytes) {
            EXPECT_EQ(outcome->bytes->size(), c.size);
        }
    }
}

#ifndef _WIN32
TEST(QtFileDialogs, OpenReadsAFileWithoutASizeOnlyUpToTheLimit)
{
    // A character device reports no size and never ends: the limit alone stops the read.
    QtFileDialogs dialogs;
    // The reported size of 0 is below 4,096, so a check of the size before reading would let this
    // through. The refusal has to come from counting what is read.
    const std::optional<OpenOutcome> outcome = openThrough(dialogs, QStringLiteral("/dev/zero"), 4096);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->tooLarge) << outcome->error.toStdString();
    EXPECT_FALSE(outcome->bytes);
}
#endif

TEST(QtFileDialogs, BothDialogsOpenInTheRequestedFolderWithTheTypesFilterChosen)
{
    QTemporaryDir dir;
    QtFileDialogs dialogs;
    for (const bool saving : {true, false}) {
        SCOPED_TRACE(saving ? "save" : "open");
        const FileDialogRequest request = saving ? csvIn(dir.path()) : backupIn(dir.path());
        if (saving)
            dialogs.save(request, "Tandelo-x.csv", "a", [](SaveOutcome) {});
        else
            dialogs.open(request, 1024, [](OpenOutcome) {});
        QFileDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        // Both sides go through QDir, so a difference in how the path is written does not matter.
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
        EXPECT_EQ(dialog->nameFilters(), request.nameFilters);
        EXPECT_EQ(dialog->selectedNameFilter(), request.nameFilters.first());
        // Closes the dialog before the next round, where openDialog() could otherwise find this
        // one again.
        dialog->reject();
    }
}

// What the user types in the save dialog's name field: the type's extension is added to a
// name without one, and a name the user gave an extension keeps it.
TEST(QtFileDialogs, ANameTypedWithoutTheExtensionIsSavedWithIt)
{
    QTemporaryDir dir;
    QtFileDialogs dialogs;
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"diary", "diary.csv"}, {"march.csv", "march.csv"}, {"notes.txt", "notes.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::optional<SaveOutcome> outcome;
        dialogs.save(csvIn(dir.path()), "Tandelo-x.csv", "a,b", [&](SaveOutcome o) { outcome = o; });
        QFileDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        // The name Qt gives the line edit in its own widget dialog. A native system dialog has no
        // such child, so the test needs Qt's version.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("Tandelo-x.csv")) << "the suggested name comes first";
        name->selectAll();
        QTest::keyClicks(name, QString::fromLatin1(c.typed));
        // Return in the name field accepts the dialog the way a user would, so the typed text goes
        // through the dialog's own handling of extensions.
        QTest::keyClick(name, Qt::Key_Return);

        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
        EXPECT_TRUE(outcome->saved) << outcome->error.toStdString();
        // The reported path must carry the added extension too: "diary" comes back as diary.csv,
        // the name the file really has on disk.
        EXPECT_EQ(outcome->path, dir.filePath(QString::fromLatin1(c.written)));
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(QString::fromLatin1(c.written))));
    }
}
