// The data folder and every file in it are the user's alone (0700 and 0600) whatever the
// umask, after a save, a recovery and a restore, and a folder an earlier version left open
// is closed at start-up; deleting all data leaves the running copy's lock. Posix modes.
#include "data/store/copying_file_ops.h"

#include "support/state_fixture.h"

#include <QDirIterator>
#include <QLockFile>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>

namespace {

QString modeOf(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("missing");
    return QString::number(info.st_mode & 07777, 8);
}

// Every file of the folder with its mode, and the folder's own first.
QStringList modes(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System); it.hasNext();) {
        const QString path = it.next();
        files.append(QFileInfo(path).fileName() + QLatin1Char(' ') + modeOf(path));
    }
    files.sort();
    files.prepend(QStringLiteral("folder ") + modeOf(folder));
    return files;
}

// The modes every entry of `found` should have: the same names, the folder 0700, files 0600.
QStringList privateModes(const QStringList& found)
{
    QStringList expected;
    for (const QString& entry : found) {
        const QString name = entry.section(QLatin1Char(' '), 0, 0);
        expected.append(name + (name == QLatin1String("folder") ? QStringLiteral(" 700") : QStringLiteral(" 600")));
    }
    return expected;
}

// The usual umask of a desktop session while it lives, whatever the test run's is.
class UsualUmask {
public:
    UsualUmask() : saved_(::umask(022)) {}
    ~UsualUmask() { ::umask(saved_); }
    UsualUmask(const UsualUmask&) = delete;
    UsualUmask& operator=(const UsualUmask&) = delete;

private:
    mode_t saved_;
};

const QByteArray onboardedProfile = R"({"profile":{"firstName":"Ana","onboarded":true}})";

} // namespace

TEST(PrivateFiles, TheDataFolderAndItsFilesAreTheUsersAloneAfterEveryKindOfWrite)
{
    const auto twoSaves = [](AppState& state) {
        state.setNote(state.today(), QStringLiteral("first"));
        state.flush();
        state.setNote(state.today(), QStringLiteral("second"));
        state.flush();
    };
    struct Case {
        const char* name;
        std::shared_ptr<FileOps> ops; // none: the system's, with links
        // What an earlier version or the person left in the folder (and its mode) before the start.
        std::function<void(StateFixture&)> before;
        // What the program does over the folder once started.
        std::function<void(AppState&)> act;
        QStringList files; // what it leaves, each checked
    };
    const Case cases[] = {
        {"two saves, the older copy a link", nullptr, [](StateFixture&) {}, twoSaves, {"logs.json", "logs.json.bak"}},
        {"two saves, the older copy copied byte for byte",
         copyingFileOps(),
         [](StateFixture&) {},
         twoSaves,
         {"logs.json", "logs.json.bak"}},
        {"a recovery from the earlier copy and damaged files set aside, in a folder left open",
         nullptr,
         [](StateFixture& fixture) {
             fixture.writeFile(QStringLiteral("profile.json"), "{damaged");
             fixture.writeFile(QStringLiteral("profile.json.bak"), onboardedProfile);
             fixture.writeFile(QStringLiteral("diary.json"), "[]");
             QFile::setPermissions(fixture.tmp.path() + QStringLiteral("/data"),
                                   QFileDevice::Permissions(0x7755)); // 0755
         },
         [](AppState& state) { state.flush(); },
         {"profile.json", "profile.json.bak", "profile.json.corrupt-*", "diary.json.corrupt-*"}},
        {"a restore over saved documents",
         nullptr,
         [](StateFixture& fixture) { fixture.writeFile(QStringLiteral("profile.json"), onboardedProfile); },
         [](AppState& state) {
             const Json backup = Json::parse(R"({"format":"tandelo-backup","version":1,
                 "profile":{"profile":{"firstName":"Bea","onboarded":true}},"diary":{"entries":[]},
                 "logs":{},"library":{},"checkins":{}})");
             const StoreResult restored = state.importAll(backup);
             EXPECT_TRUE(restored.ok) << restored.error.toStdString();
         },
         {"profile.json", "profile.json.bak", "diary.json", "logs.json", "library.json", "checkins.json"}},
    };
    const UsualUmask umask022;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateFixture fixture;
        c.before(fixture);
        const QString folder = fixture.tmp.path() + QStringLiteral("/data");
        // Opening the store is the start-up's first step.
        auto state = c.ops ? std::make_unique<AppState>(nullptr, *FileStore::openAt(folder, nullptr, c.ops))
                           : fixture.makeState();
        state->load();
        c.act(*state);
        const QStringList found = modes(folder);
        EXPECT_EQ(found, privateModes(found));
        for (const QString& file : c.files)
            EXPECT_FALSE(QDir(folder).entryList({file}).isEmpty())
                << file.toStdString() << " in " << found.join(", ").toStdString();
    }
}

TEST(PrivateFiles, DeletingAllDataLeavesTheRunningCopysLock)
{
    StateFixture fixture;
    fixture.writeFile(QStringLiteral("profile.json"), onboardedProfile);
    const FileStore store = fixture.store();
    QLockFile lock(store.lockFile());
    ASSERT_TRUE(lock.tryLock(0));
    auto state = fixture.makeState();
    state->load();
    ASSERT_TRUE(state->profile.onboarded);

    const StoreResult deleted = state->deleteAllData();
    ASSERT_TRUE(deleted.ok) << deleted.error.toStdString();
    EXPECT_FALSE(state->profile.onboarded);
    EXPECT_EQ(QDir(store.dir()).entryList(QDir::Files | QDir::Hidden), QStringList{"tandelo.lock"});
    EXPECT_TRUE(lock.isLocked());
    // A later start still finds the folder owned.
    QLockFile later(store.lockFile());
    EXPECT_FALSE(later.tryLock(0));
    EXPECT_EQ(later.error(), QLockFile::LockFailedError);
}
#endif
