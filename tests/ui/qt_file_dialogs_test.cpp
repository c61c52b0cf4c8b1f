/*
 * Runs the file dialogs' save and open calls with a real QFileDialog, accepting it once and
 * rejecting it once in each test. Both calls return while the dialog is still showing and report
 * later through a callback, so a test finds the dialog among the application's top-level widgets,
 * acts on it and then looks at the outcome. The outcome is an optional that stays empty until the
 * callback has run.
 */
#include "ui/platform/qt_file_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The dialog the call opened: open() returns at once and leaves it showing.
QFileDialog* openDialog()
{
    // The visibility check passes over a dialog already closed but not yet deleted, so a second
    // call finds its own.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<QFileDialog*>(w);
            d && d->isVisible() && d->objectName() == QtFileDialogs::dialogObjectName)
            return d;
    }
    return nullptr;
}

} // namespace

TEST(QtFileDialogs, SaveWritesTheBytesToTheChosenPathOrReportsCancel)
{
    QTemporaryDir dir;
    QtFileDialogs dialogs;
    std::optional<SaveOutcome> outcome;
    dialogs.save("Tandelo-x.csv", "a,b\r\n1,2", [&](SaveOutcome o) { outcome = o; });
    QFileDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(outcome); // nothing is reported while the dialog is open
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    const QString path = dir.filePath("chosen.csv");
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, through the public slot

    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->saved) << outcome->error.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("a,b\r\n1,2"));

    // Emptied so that the cancelled call has to report for itself.
    outcome.reset();
    dialogs.save("Tandelo-y.csv", "z", [&](SaveOutcome o) { outcome = o; });
    ASSERT_NE(openDialog(), nullptr);
    openDialog()->reject();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->saved);
    // Cancelling is neither a save nor a failure.
    EXPECT_FALSE(outcome->failed());
}

TEST(QtFileDialogs, OpenGivesTheChosenFilesBytesOrNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("backup.json");
    {
        // The inner scope closes the file, so its bytes are on disk before the dialog reads it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\"format\": 1}");
    }
    QtFileDialogs dialogs;
    std::optional<OpenOutcome> outcome;
    dialogs.open({"json"}, [&](OpenOutcome o) { outcome = o; });
    QFileDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->nameFilters(), QStringList{"*.json"});
    dialog->setDirectory(dir.path());
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, through the public slot
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(outcome->bytes) << outcome->error.toStdString();
    EXPECT_EQ(*outcome->bytes, QByteArray("{\"format\": 1}"));

    outcome.reset();
    dialogs.open({"json"}, [&](OpenOutcome o) { outcome = o; });
    ASSERT_NE(openDialog(), nullptr);
    openDialog()->reject();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->bytes);
    EXPECT_FALSE(outcome->failed());
}
