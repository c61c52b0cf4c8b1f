// The folder the file dialogs open in: the documents folder until a file is chosen, then that
// file's folder, kept in the settings file for the runs after, while the folder exists.
#include "data/services/export_service.h"
#include "data/services/file_dialog_start.h"

#include "support/fake_file_dialogs.h"
#include "support/picked_backup.h"
#include "support/state_fixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A home folder of the test's own, with or without a documents folder in it.
class TemporaryHome {
public:
    TemporaryHome() : oldHome_(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(home_.path())); }
    ~TemporaryHome() { qputenv("HOME", oldHome_); }
    QString path() const { return home_.path(); }
    static QString documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

private:
    QTemporaryDir home_;
    QByteArray oldHome_;
};

} // namespace

TEST(FileDialogStart, TheDocumentsFolderUntilAFileIsChosenThenItsFolderWhileItExists)
{
    TemporaryHome home;
    const QString documents = TemporaryHome::documents();
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(FileDialogStart::forExtension(QStringLiteral("csv")).folder, documents);

    auto chosen = std::make_unique<QTemporaryDir>();
    FileDialogStart::remember(chosen->filePath(QStringLiteral("weight.csv")));
    for (const char* extension : {"csv", "json", "pdf"})
        EXPECT_EQ(FileDialogStart::forExtension(QString::fromLatin1(extension)).folder, chosen->path()) << extension;

    // Written to the settings file, where the next run reads it.
    QSettings().sync();
    QFile file(QSettings().fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_TRUE(file.readAll().contains(chosen->path().toUtf8()));

    chosen.reset(); // the folder is deleted
    EXPECT_EQ(FileDialogStart::forExtension(QStringLiteral("csv")).folder, documents);
}

// With nothing remembered, a home that has no documents folder opens the dialogs at home,
// not in the folder the program was started from.
TEST(FileDialogStart, TheHomeFolderWhereThereIsNoDocumentsFolder)
{
    TemporaryHome home;
    for (const bool made : {false, true}) {
        SCOPED_TRACE(made ? "a documents folder" : "no documents folder");
        const QString documents = TemporaryHome::documents();
        ASSERT_TRUE(documents.startsWith(home.path())) << documents.toStdString();
        if (made)
            ASSERT_TRUE(QDir().mkpath(documents));
        EXPECT_EQ(FileDialogStart::forExtension(QStringLiteral("pdf")).folder, made ? documents : home.path());
    }
}

TEST(FileDialogStart, ASavedOrPickedFileMovesTheNextDialogThereAndACancelledOneDoesNot)
{
    ScopedFileDialogs dialogs;
    QTemporaryDir first, second;
    auto save = [] { ExportService::saveBytes(QStringLiteral("Tandelo-x.csv"), "a", [](SaveOutcome) {}); };
    StateFixture fixture;
    const std::unique_ptr<AppState> state = fixture.makeState();
    auto pick = [&state] { pickedBackup(*state); };

    dialogs.fake().chosenFolder = first.path();
    save();
    dialogs.fake().chosenFolder = second.path();
    dialogs.fake().saveAnswer = FakeFileDialogs::SaveAnswer::cancel;
    save();
    dialogs.fake().openBytes = QByteArray("not a backup"); // picked, then refused: the folder still counts
    pick();
    dialogs.fake().chosenFolder = first.path();
    dialogs.fake().openBytes.reset(); // cancelled
    pick();
    pick();

    ASSERT_EQ(dialogs.fake().saves.size(), 2);
    EXPECT_EQ(dialogs.fake().saves[1].dialog.folder, first.path());
    ASSERT_EQ(dialogs.fake().opens.size(), 3);
    EXPECT_EQ(dialogs.fake().opens[0].folder, first.path()) << "a cancelled save moves nothing";
    EXPECT_EQ(dialogs.fake().opens[1].folder, second.path());
    EXPECT_EQ(dialogs.fake().opens[2].folder, second.path()) << "a cancelled pick moves nothing";
}
