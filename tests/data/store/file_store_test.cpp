/*
 * Checks a store that keeps each JSON document in a file of its own, with the version before it in
 * a ".bak" beside it. A save goes through a temporary file and a rename; a read turns to the
 * ".bak" when the main file gives no JSON object. Most tests share a fixture whose file operations
 * can be told to fail at a chosen step, and they look at the folder directly to see what a save
 * left there. The last test covers the ids made from a time and a random number.
 */
#include "data/store/copying_file_ops.h"
#include "data/store/file_store.h"
#include "data/store/new_id.h"
#include "support/failing_file_ops.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

// The store lives in a temporary folder and shares ops with the test, which sets failAt to break a
// later save. The order of the members matters: store is opened with tmp and ops, so both have to
// be declared before it.
class FileStoreTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    std::shared_ptr<FailingFileOps> ops = std::make_shared<FailingFileOps>();
    FileStore store = *FileStore::openAt(tmp.path() + "/app/data", nullptr, ops);

    // Writes raw bytes past the store, to plant damaged or left-over files that a save would not
    // produce.
    void put(const QString& name, const QByteArray& bytes)
    {
        QFile f(store.dir() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The marker tells a file that is not there from one that is empty.
    QByteArray contents(const QString& name)
    {
        QFile f(store.dir() + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// The version tells one save from another, and the "ü" shows whether text outside ASCII is written
// as plain UTF-8. Tests compare the bytes, so "version" also has to stay ahead of "name" in the
// file.
Json doc(int version)
{
    return Json{{"version", version}, {"name", "ü"}};
}

} // namespace

TEST_F(FileStoreTest, RefusesEmptyOrRelativeFolders)
{
    QString error;
    EXPECT_FALSE(FileStore::openAt("", &error).has_value());
    EXPECT_FALSE(FileStore::openAt("data", &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(tmp.path() + "/app/data").exists()); // created with its parents
}

TEST_F(FileStoreTest, FirstAndSecondSave)
{
    ASSERT_TRUE(store.write("diary", doc(1)).ok);
    // The first save replaces nothing, so there is nothing to keep a copy of.
    EXPECT_FALSE(QFile::exists(store.backupFile("diary")));
    EXPECT_EQ(contents("diary.json"), R"({"version":1,"name":"ü"})");
    ASSERT_TRUE(store.write("diary", doc(2)).ok);
    EXPECT_EQ(contents("diary.json.bak"), R"({"version":1,"name":"ü"})");
    EXPECT_EQ(store.read("diary"), doc(2));
    EXPECT_FALSE(QFile::exists(store.file("diary") + ".tmp"));
}

// Linked or copied, the ".bak" holds the whole version before the latest after every save,
// and never shares its bytes with the document that replaced it.
TEST(FileStoreBackups, EachSaveKeepsTheWholeVersionBeforeIt)
{
    const struct {
        const char* name;
        std::shared_ptr<FileOps> ops;
        bool linked;
    } cases[] = {{"hard link", FileOps::system(), true}, {"byte copy", copyingFileOps(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        const FileStore store = *FileStore::openAt(tmp.path(), nullptr, c.ops);
        const std::filesystem::path probe = std::filesystem::path(tmp.path().toStdString()) / "probe";
        ASSERT_TRUE(store.write("diary", doc(1)).ok);
        for (int version = 2; version <= 5; ++version) {
            // A second name for the file about to be replaced tells a link from a copy.
            std::filesystem::remove(probe);
            // This overload throws if the name already exists, hence the removal before it in each
            // pass. The link keeps hold of the old file after the save has put a new one in its
            // place.
            std::filesystem::create_hard_link(store.file("diary").toStdString(), probe);
            ASSERT_TRUE(store.write("diary", doc(version)).ok);
            EXPECT_EQ(FileStore::readObject(store.backupFile("diary")), doc(version - 1));
            EXPECT_EQ(FileStore::readObject(store.file("diary")), doc(version));
            // True when both names lead to the same file: a linked backup is the old file itself,
            // a copied one is a new file with the same bytes.
            EXPECT_EQ(std::filesystem::equivalent(probe, store.backupFile("diary").toStdString()), c.linked);
            // If the two shared one file, writing the document in place would change the backup
            // along with it.
            EXPECT_FALSE(std::filesystem::equivalent(store.file("diary").toStdString(),
                                                     store.backupFile("diary").toStdString()));
        }
        EXPECT_EQ(QDir(tmp.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST_F(FileStoreTest, ReadFallsBackToTheBackupCopy)
{
    struct Case {
        const char* main;
        const char* bak;
        std::optional<Json> expected;
    };
    // Blank text, an array and JSON that breaks off all count as unreadable and lead to the
    // backup, and so does a missing file. A readable main file wins over the backup, and a backup
    // holding "null" is no object either, so the result is empty.
    const Case cases[] = {
        {"  \n ", R"({"v":1})", Json{{"v", 1}}},
        {"[1,2]", R"({"v":1})", Json{{"v", 1}}},
        {"[1,2]", nullptr, std::nullopt},
        {R"({"v":)", R"({"v":2})", Json{{"v", 2}}},
        {R"({"v":3})", R"({"v":2})", Json{{"v", 3}}},
        {nullptr, R"({"v":2})", Json{{"v", 2}}},
        {nullptr, "null", std::nullopt},
    };
    for (const Case& c : cases) {
        // Clears what the case before left, so that a null entry in the table really means a
        // missing file.
        QFile::remove(store.file("logs"));
        QFile::remove(store.backupFile("logs"));
        if (c.main)
            put("logs.json", c.main);
        if (c.bak)
            put("logs.json.bak", c.bak);
        EXPECT_EQ(store.read("logs"), c.expected) << (c.main ? c.main : "(none)");
    }
}

TEST_F(FileStoreTest, AFailedWriteLosesNothing)
{
    ASSERT_TRUE(store.write("profile", doc(1)).ok);
    ASSERT_TRUE(store.write("profile", doc(2)).ok);

    for (auto step : {FailingFileOps::Step::write, FailingFileOps::Step::rename}) {
        ops->failAt = step;
        // The write breaks off after five bytes, leaving a piece of the document in the temporary
        // file and not in the real one.
        ops->bytesBeforeFailure = 5;
        const StoreResult r = store.write("profile", doc(3));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.isEmpty());
        // Version 2 was the last to be saved. Getting version 1 here would mean that the failed
        // save had cost the latest data.
        EXPECT_EQ(store.read("profile"), doc(2));
    }
    // A ".bak" that cannot be copied does not stop the save.
    ops->failAt = FailingFileOps::Step::copy;
    EXPECT_TRUE(store.write("profile", doc(4)).ok);
    EXPECT_EQ(store.read("profile"), doc(4));
}

TEST_F(FileStoreTest, TemporaryFilesGoWithTheFailedSaveOrTheNextSuccessfulOne)
{
    // Lists the folder anew at each call. The pattern covers the temporary file of the document
    // and that of its ".bak".
    const auto temporaries = [this] {
        return QDir(store.dir()).entryList({"diary.json*.tmp"}, QDir::Files | QDir::Hidden);
    };
    ASSERT_TRUE(store.write("diary", doc(1)).ok);
    // A full disk: the temporary file is made and nothing fits in it.
    ops->failAt = FailingFileOps::Step::write;
    ops->bytesBeforeFailure = 0;
    EXPECT_FALSE(store.write("diary", doc(2)).ok);
    EXPECT_EQ(temporaries(), QStringList());
    ops->failAt = FailingFileOps::Step::none;

    // What a process killed in the middle of saving leaves: empty temporary files of the
    // document and of its ".bak" copy.
    put("diary.json.tmp", "");
    put("diary.json.bak.tmp", "");
    // Makes sure that the pattern finds both files; otherwise the empty list after the save would
    // prove nothing.
    ASSERT_EQ(temporaries().size(), 2);
    ASSERT_TRUE(store.write("diary", doc(3)).ok);
    EXPECT_EQ(temporaries(), QStringList());
    EXPECT_EQ(store.read("diary"), doc(3));
    // Version 1 and not 2: the failed save did not become the document, so it must not turn up as
    // the one before version 3.
    EXPECT_EQ(contents("diary.json.bak"), R"({"version":1,"name":"ü"})");
}

TEST_F(FileStoreTest, AFolderWhereTheTemporaryFileGoesFailsTheWrite)
{
    ASSERT_TRUE(store.write("library", doc(1)).ok);
    // A folder with the temporary file's name cannot be opened for writing, so this save fails
    // without help from ops.
    ASSERT_TRUE(QDir().mkpath(store.file("library") + ".tmp"));
    EXPECT_FALSE(store.write("library", doc(2)).ok);
    EXPECT_EQ(store.read("library"), doc(1));
}

TEST_F(FileStoreTest, DeleteAllRemovesEveryFileButKeepsFolders)
{
    ASSERT_TRUE(store.write("diary", doc(1)).ok);
    ASSERT_TRUE(store.write("diary", doc(2)).ok);
    // A file the store did not write itself; it has to go as well.
    put("stray.txt", "x");
    ASSERT_TRUE(QDir().mkpath(store.dir() + "/sub"));
    ASSERT_TRUE(store.deleteAll().ok);
    EXPECT_EQ(store.read("diary"), std::nullopt);
    EXPECT_EQ(QDir(store.dir()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    EXPECT_TRUE(QDir(store.dir() + "/sub").exists());
}

TEST_F(FileStoreTest, SetAsideMovesAnUnreadableFile)
{
    put("checkins.json", "garbage");
    // Takes the full path and a stamp, and returns the new path. The bytes move unchanged, so the
    // damaged content can still be looked at.
    const auto aside = store.setAside(store.file("checkins"), "20240305-1200");
    ASSERT_TRUE(aside.has_value());
    EXPECT_TRUE(aside->endsWith("checkins.json.corrupt-20240305-1200"));
    EXPECT_FALSE(QFile::exists(store.file("checkins")));
    EXPECT_EQ(contents("checkins.json.corrupt-20240305-1200"), "garbage");
}

TEST(NewId, FormatAndPadding)
{
    EXPECT_EQ(makeId(0, 255), "00000073"); // "0" then 255 = "73", padded to seven
    EXPECT_EQ(makeId(1700000000000000LL, 0).size(), 10 + 7);
    // The time gives "z", base 36 for 35. The largest 32-bit number takes exactly seven digits, so
    // with that width the second part has the same length for every value.
    EXPECT_EQ(makeId(35, 4294967295u), "z1z141z3");

    quint32 next = 1;
    // Fixes both sources: 1000 = 27 * 36 + 28 gives "rs", and the first number gives "0000001".
    // Counting up makes the next ids differ although the time stands still.
    setIdSources([&] { return next++; }, [] { return qint64(1000); });
    EXPECT_EQ(newId(), "rs0000001");
    EXPECT_NE(newId(), newId());
    // Has to happen before the test ends: the first source refers to the local variable next,
    // which a later newId() would otherwise read after it is gone.
    setIdSources({});
    EXPECT_EQ(newId().size(), 17);
}
