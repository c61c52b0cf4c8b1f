// Backup files at the edges: huge, cut short, not UTF-8, nested very deeply, holding
// numbers too large for a double. Each is refused with a message, nothing on disk changes,
// and the process survives. Numbers far past anything real that a loaded state can hold
// are restored as they were.
#include "data/app_state/app_state.h"
#include "data/services/backup.h"
#include "data/services/export_service.h"
#include "support/fake_file_dialogs.h"
#include "support/picked_backup.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <limits>

#include <gtest/gtest.h>

namespace {

// A small but complete backup ending in three braces, which the tests cut off to insert something
// at a chosen level. chopped(1) leaves room for a key of the backup itself, chopped(2) for one in
// the profile document, chopped(3) for one beside "firstName". What is appended has to close the
// same number of braces again.
const QByteArray head = R"({"format": "tandelo-backup", "version": 1, "profile": {"profile": {"firstName": "Bea"}}})";
// A backup-shaped object whose "name" holds `bytes`.
QByteArray named(const QByteArray& bytes)
{
    // The bytes go in unescaped, so a sequence that is not UTF-8 reaches the decoder exactly as
    // given.
    return R"({"format": "tandelo-backup", "name": ")" + bytes + "\"}";
}

// The depth counts the opening brackets: nested(3) is "[[[]]]". Placed as a value inside an object
// it lies one level deeper, since the object counts as a level too.
QByteArray nested(int depth, const QByteArray& open = "[", const QByteArray& close = "]")
{
    return open.repeated(depth) + close.repeated(depth);
}

class BackupEdges : public ::testing::Test, protected StateFixture {
protected:
    // Base classes are constructed before members, so the fixture is ready when this initializer
    // calls makeState().
    std::unique_ptr<AppState> state = makeState();

    // Leaves a saved state whose name, "Ana", differs from the "Bea" in `head`, so a restore that
    // wrongly went through would show both in memory and on disk.
    void SetUp() override
    {
        state->load();
        state->updateProfile([](Profile& p) { p.firstName = QStringLiteral("Ana"); });
        state->setSteps(QStringLiteral("2025-03-04"), 9000);
        state->setNote(QStringLiteral("2025-03-04"), QStringLiteral("walk"));
        for (const char* name : {"profile", "diary", "logs", "library", "checkins"})
            state->markDirty(QString::fromLatin1(name));
        state->flush();
        // Taken after the flush, so the snapshot holds the five documents as saved and later
        // comparisons see nothing but what the test itself caused.
        before = files();
    }

    // Maps the name of each file in the data folder to its bytes. Comparing two such maps
    // therefore notices a file that was added, removed or changed, a forgotten temporary file
    // included. The placeholder keeps an unreadable file from looking like an empty one.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> out;
        const QDir dir(tmp.path() + QStringLiteral("/data"));
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile f(dir.filePath(name));
            out.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
        }
        return out;
    }

    // The fake dialogs last for this one call and hand over `bytes` as the content of the chosen
    // file.
    ExportService::BackupPick pick(const QByteArray& bytes)
    {
        ScopedFileDialogs dialogs;
        dialogs.fake().openBytes = bytes;
        return pickedBackup(*state);
    }

    QMap<QString, QByteArray> before;
};

} // namespace

TEST_F(BackupEdges, FilesThatCannotBeABackupAreRefusedWhenPicked)
{
    const QByteArray exported = Backup::encode(state->exportAll());
    const QByteArray entry =
        R"({"id": "e1", "date": "2025-03-04", "name": "Eggs", "qty": 2, "unit": "g", "n": {"kcal": 72}}, )";
    // One mebibyte past the limit. The division below rounds down, so one more repetition is added
    // to be sure that the entries alone exceed it. Each repetition ends in a comma, which is why
    // the list is closed with an empty object.
    const qsizetype huge = Backup::maxBytes + 1024 * 1024;
    const QByteArray manyEntries = entry.repeated(huge / entry.size() + 1);
    const QString tooLarge = QStringLiteral("too large");
    const QString notJson = QStringLiteral("not valid JSON");
    const QString notUtf8 = QStringLiteral("not UTF-8");
    const QString tooDeep = QStringLiteral("nested too deeply");
    const QString numberTooLarge = QStringLiteral("number too large");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message; // a part of it
    };
    // The message tells which check comes into play. Brackets never closed are invalid JSON
    // however deep they go, and a closed list is no backup because its root is not an object;
    // depth is reported for objects. In the nested objects the innermost pair would read {"a":},
    // which is not JSON, so it is replaced by {}. With nested(maxDepth) inside the backup object
    // the total is maxDepth + 1.
    const Case cases[] = {
        {"valid-looking JSON over the size limit",
         head.chopped(1) + R"(, "diary": {"entries": [)" + manyEntries + R"({}]}})", tooLarge},
        {"junk over the size limit", QByteArray(huge, 'x'), tooLarge},
        {"a backup cut in half", exported.left(exported.size() / 2), notJson},
        {"a backup missing its last byte", exported.chopped(1), notJson},
        {"a stray 0xFF byte in a text", named("\xFF"), notUtf8},
        {"Latin-1 text", named("caf\xE9"), notUtf8},
        {"an overlong encoding of '/'", named("\xC0\xAF"), notUtf8},
        {"an encoded surrogate half", named("\xED\xA0\x80"), notUtf8},
        {"100000 '[' never closed", QByteArray(100000, '['), notJson},
        {"100000 nested lists", nested(100000), QStringLiteral("Not a backup file")},
        {"a backup holding 100000 nested lists", head.chopped(1) + R"(, "x": )" + nested(100000) + "}", tooDeep},
        {"100000 nested lists with a key after them", head.chopped(1) + R"(, "x": )" + nested(100000) + R"(, "y": 1})",
         tooDeep},
        {"a backup holding 100000 nested objects",
         head.chopped(1) + R"(, "x": )" + nested(100000, R"({"a":)", "}").replace(R"({"a":})", "{}") + "}", tooDeep},
        {"one nesting level past the limit", head.chopped(1) + R"(, "x": )" + nested(Backup::maxDepth) + "}", tooDeep},
        {"1e400", head.chopped(1) + R"(, "x": 1e400})", numberTooLarge},
        {"-1e400 in a record", head.chopped(3) + R"(, "currentWeightKg": -1e400}}})", numberTooLarge},
    };
    for (const Case& c : cases) {
        const ExportService::BackupPick picked = pick(c.bytes);
        EXPECT_FALSE(picked.backup) << c.name;
        // The reason is matched as a part of the message, so the wording around it can change
        // without touching the table.
        EXPECT_TRUE(picked.error.contains(c.message)) << c.name << ": " << picked.error.toStdString();
    }
    // Right at the limits a backup is still read.
    const ExportService::BackupPick deepest = pick(head.chopped(1) + R"(, "x": )" + nested(Backup::maxDepth - 1) + "}");
    // The backup object is one level and the lists are maxDepth - 1, which makes exactly maxDepth:
    // the deepest file still accepted.
    EXPECT_TRUE(deepest.backup) << deepest.error.toStdString();
    EXPECT_EQ(files(), before);
}

// Goes past the picking step, where these files would already be stopped by depth, and calls
// validation and restore directly. Both have to give the same answers for a parsed tree and for a
// document read in place.
TEST_F(BackupEdges, AFarNewerVersionOrDeepDocumentsAreRefusedByTheRestoreWithNothingChanged)
{
    const QString newer = QStringLiteral("This backup was made by a newer version of Tandelo.");
    struct Case {
        const char* name;
        QByteArray text; // parsed here without limits: the restore is its own last defence
        // What validateBackup is expected to answer. With a message here the restore is not tried
        // and `refusal` stays empty; with nullopt the restore itself has to refuse.
        std::optional<QString> validation;
        QString refusal; // a part of the restore's message
    };
    const Case cases[] = {
        {"a version of 1e30", R"({"format": "tandelo-backup", "version": 1e30, "profile": {}})", newer, {}},
        {"100000 nested lists in the profile", head.chopped(2) + R"(, "extra": )" + nested(100000) + "}}", std::nullopt,
         QStringLiteral("profile data cannot be read: it is nested too deeply")},
        {"100000 nested lists as diary entries", head.chopped(1) + R"(, "diary": {"entries": )" + nested(100000) + "}}",
         std::nullopt, QStringLiteral("diary data cannot be read: it is nested too deeply")},
        {"a document one level past the limit", head.chopped(2) + R"(, "extra": )" + nested(Backup::maxDepth) + "}}",
         std::nullopt, QStringLiteral("profile data cannot be read: it is nested too deeply")},
    };
    // Comparing the files alone would miss a write that was undone or that put the same bytes
    // back, so the number of writes is compared as well.
    const qsizetype writes = ops->written.size();
    for (const Case& c : cases) {
        const Json backup = Json::parse(c.text.constData(), c.text.constData() + c.text.size());
        EXPECT_EQ(AppState::validateBackup(backup), c.validation) << c.name;
        // The same text read in place, as a chosen file is, with no depth limit of its own.
        const std::optional<json::Document> inPlace = json::Document::parse(c.text, std::numeric_limits<int>::max());
        ASSERT_TRUE(inPlace) << c.name;
        EXPECT_EQ(AppState::validateBackup(*inPlace), c.validation) << c.name;
        if (c.validation)
            continue; // the restore is not offered
        // The braced list runs both imports before the loop body looks at the first result, so the
        // second one starts from whatever the first refusal left behind.
        for (const StoreResult& result : {state->importAll(backup), state->importAll(*inPlace)}) {
            EXPECT_FALSE(result.ok) << c.name;
            EXPECT_TRUE(result.error.contains(c.refusal)) << c.name << ": " << result.error.toStdString();
        }
    }
    EXPECT_EQ(ops->written.size(), writes);
    EXPECT_EQ(files(), before);
    // A refusal must leave the state in memory as it was too, not only the files.
    EXPECT_EQ(state->profile.firstName, "Ana");
    EXPECT_EQ(state->steps.value(QStringLiteral("2025-03-04")), 9000);
}

namespace {

// Stored documents holding finite numbers far past anything real, one record of each
// kind: loading takes them without a word (a refused record would set its whole document
// aside), so the backup of that state must restore them.
struct HugeNumbers : StateFixture {
    // Writes the files by hand before a state is made, so the numbers come in through loading. The
    // quantity 18446744073709551616 is 2 to the power of 64, one more than an unsigned 64-bit
    // integer can hold, so it has to be read as a double, which represents it exactly. The three
    // sets of targets in the check-in are ordinary; its weight is the extreme value.
    HugeNumbers()
    {
        const QByteArray targets = R"({"kcal": 1800, "p": 120, "f": 100, "c": 60, "fib": 25, "net": 35})";
        writeFile("profile.json", R"({"profile": {"firstName": "Ana", "onboarded": true, "heightCm": 1e300}})");
        writeFile("diary.json",
                  R"({"entries": [{"id": "e1", "date": "2025-03-04", "name": "Rice", "qty": 1e300, "unit": "g",)"
                  R"( "n": {"kcal": 1.5}}, {"id": "e2", "date": "2025-03-04", "name": "Oats",)"
                  R"( "qty": 18446744073709551616, "unit": "g", "n": {"kcal": 3.8}}]})");
        writeFile("library.json", R"({"foods": [{"id": "c:1", "name": "Dense", "basis": {"kcal": 1e300}}]})");
        writeFile("logs.json", R"({"weights": [{"id": "w1", "date": "2025-03-04", "kg": 1e300}],)"
                               R"( "steps": {"2025-03-04": 1e30}})");
        writeFile("checkins.json", R"({"items": [{"id": "k1", "date": "2025-03-04", "kg": -1e300, "goalKg": 70,)"
                                   R"( "before": )" +
                                       targets + R"(, "suggested": )" + targets + R"(, "after": )" + targets + "}]}");
    }
};

// Doubles are compared exactly because a number written and read again must be the same one. The
// ASSERT lines guard the indexing after them; when one fails it leaves this helper, and the
// calling test goes on.
void expectHugeNumbers(const AppState& s)
{
    ASSERT_EQ(s.entries.size(), 2);
    EXPECT_EQ(s.entries[0]->quantity, 1e300);
    EXPECT_EQ(s.entries[1]->quantity, 18446744073709551616.0);
    EXPECT_EQ(s.profile.heightCm, 1e300);
    ASSERT_EQ(s.customFoods.size(), 1);
    EXPECT_EQ(s.customFoods[0]->basis.kcal(), 1e300);
    ASSERT_EQ(s.weights.size(), 1);
    EXPECT_EQ(s.weights[0]->kg, 1e300);
    ASSERT_EQ(s.checkIns.size(), 1);
    EXPECT_EQ(s.checkIns[0]->kg, -1e300);
}

} // namespace

// Every state the program holds is one its backup restores: the restore reads with the
// rules the documents were loaded with.
TEST(BackupOfALoadedState, HugeNumbersAreBackedUpAndRestoredToEqualRecords)
{
    HugeNumbers stored;
    const std::unique_ptr<AppState> loaded = stored.makeState();
    loaded->load();
    // An empty list means that no document was set aside, so what follows works on the records
    // from the files and not on defaults.
    EXPECT_TRUE(loaded->loadRecoveries().isEmpty());
    expectHugeNumbers(*loaded);

    const QByteArray text = loaded->exportText();
    const json::Document picked = Backup::decode(text);
    EXPECT_EQ(AppState::validateBackup(picked), std::nullopt);
    StateFixture elsewhere;
    const std::unique_ptr<AppState> restored = elsewhere.makeState();
    restored->load();
    const StoreResult inPlace = restored->importAll(picked);
    ASSERT_TRUE(inPlace.ok) << inPlace.error.toStdString();
    expectHugeNumbers(*restored);
    // Compares the whole exported state, beyond the few fields looked at above. The export time is
    // part of it, so both fixtures' clocks have to show the same moment.
    EXPECT_EQ(restored->exportAll(), loaded->exportAll());

    // The tree of the same file restores alike, and what was written loads again as it was.
    const StoreResult fromTree = restored->importAll(Json::parse(text.constData(), text.constData() + text.size()));
    ASSERT_TRUE(fromTree.ok) << fromTree.error.toStdString();
    // A new state on the same folder can know nothing but the files, so it shows what the restore
    // really wrote.
    const std::unique_ptr<AppState> reloaded = elsewhere.makeState();
    reloaded->load();
    expectHugeNumbers(*reloaded);
    EXPECT_EQ(reloaded->exportAll(), loaded->exportAll());
}
