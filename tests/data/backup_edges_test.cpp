// Backup files at the edges: huge, cut short, not UTF-8, nested very deeply, holding
// numbers out of range. Each is refused with a message, nothing on disk changes, and the
// process survives.
#include "data/app_state/app_state.h"
#include "data/services/backup.h"
#include "data/services/export_service.h"
#include "support/fake_file_dialogs.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <limits>

#include <gtest/gtest.h>

namespace {

// Ends in three closing braces, so chopping sets where appended text lands: chopped(1) adds a
// top-level key beside "profile", chopped(2) adds inside the outer profile section, and chopped(3)
// inside the innermost record after "firstName". The appended text has to close what was chopped
// off.
const QByteArray head = R"({"format": "tandelo-backup", "version": 1, "profile": {"profile": {"firstName": "Bea"}}})";
// A backup-shaped object whose "name" holds `bytes`.
QByteArray named(const QByteArray& bytes)
{
    return R"({"format": "tandelo-backup", "name": ")" + bytes + "\"}";
}

// Depth 2 gives "[[]]". With an opener that ends in a key, such as {"a":, the innermost value is
// missing and the text is not JSON until the caller fills it in.
QByteArray nested(int depth, const QByteArray& open = "[", const QByteArray& close = "]")
{
    return open.repeated(depth) + close.repeated(depth);
}

class BackupEdges : public ::testing::Test, protected StateFixture {
protected:
    // Built after the StateFixture base, whose members makeState may use, and destroyed before it.
    std::unique_ptr<AppState> state = makeState();

    void SetUp() override
    {
        state->load();
        state->updateProfile([](Profile& p) { p.firstName = QStringLiteral("Ana"); });
        state->setSteps(QStringLiteral("2025-03-04"), 9000);
        state->setNote(QStringLiteral("2025-03-04"), QStringLiteral("walk"));
        // Marks all five stores dirty so that the flush does not depend on which of them the edits
        // above touched.
        for (const char* name : {"profile", "diary", "logs", "library", "checkins"})
            state->markDirty(QString::fromLatin1(name));
        state->flush();
        // The snapshot has to follow the flush; taken earlier, the setup's own writes would look
        // like changes made by a refused backup.
        before = files();
    }

    // Maps each file name to its bytes, so one comparison of two maps shows a file that was added,
    // removed or altered. Subfolders are not entered. A file that cannot be opened gets a marker
    // text, which keeps it distinct from an empty one.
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

    // Runs the real picking code with a fake dialog that hands over `bytes`. The callback must
    // have run by the time pickBackup returns: value() throws on an empty optional, which fails
    // the test.
    ExportService::BackupPick pick(const QByteArray& bytes)
    {
        ScopedFileDialogs dialogs;
        dialogs.fake().openBytes = bytes;
        std::optional<ExportService::BackupPick> result;
        ExportService::pickBackup([&](ExportService::BackupPick p) { result = std::move(p); });
        return std::move(result).value();
    }

    QMap<QString, QByteArray> before;
};

} // namespace

TEST_F(BackupEdges, FilesThatCannotBeABackupAreRefusedWhenPicked)
{
    const QByteArray exported = Backup::encode(state->exportAll());
    // Ends in a comma so that copies can be joined by plain repetition; the case that uses them
    // closes the list with an empty object.
    const QByteArray entry =
        R"({"id": "e1", "date": "2025-03-04", "name": "Eggs", "qty": 2, "unit": "g", "n": {"kcal": 72}}, )";
    const qsizetype huge = Backup::maxBytes + 1024 * 1024;
    // The division rounds down, so one more copy takes the text past `huge`. With a 100-byte entry
    // and a `huge` of 1050 it would be 11 copies, 1100 bytes.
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
    // The expected message also fixes which check speaks first. Unclosed brackets are bad JSON
    // however deep they go, and complete nested lists without a backup around them are "not a
    // backup" rather than too deep. The enclosing object counts as a level: maxDepth lists inside
    // it make maxDepth + 1 and are refused, while maxDepth - 1 lists reach the limit exactly and
    // are read. In the nested objects case, replace() turns the innermost unfinished object into
    // {}.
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
        EXPECT_TRUE(picked.error.contains(c.message)) << c.name << ": " << picked.error.toStdString();
    }
    // Right at the limits a backup is still read.
    const ExportService::BackupPick deepest = pick(head.chopped(1) + R"(, "x": )" + nested(Backup::maxDepth - 1) + "}");
    EXPECT_TRUE(deepest.backup) << deepest.error.toStdString();
    // Compared once after all picks, the accepted one included: picking alone must not write.
    EXPECT_EQ(files(), before);
}

TEST_F(BackupEdges, OutOfRangeOrDeepDocumentsAreRefusedByTheRestoreWithNothingChanged)
{
    const QString newer = QStringLiteral("This backup was made by a newer version of Tandelo.");
    struct Case {
        const char* name;
        QByteArray text; // parsed here without limits: the restore is its own last defence
        // Empty when validateBackup accepts the document and the refusal is left to importAll.
        // When it holds a text, `refusal` stays empty because the restore is not tried.
        std::optional<QString> validation;
        QString refusal; // a part of the restore's message
    };
    // 1e30 is a finite double, so it parses, but no 64-bit integer can hold it. The 19-digit
    // rating is the largest signed 64-bit integer, so its refusal shows that the accepted range is
    // narrower than that.
    const Case cases[] = {
        {"a version of 1e30", R"({"format": "tandelo-backup", "version": 1e30, "profile": {}})", newer, {}},
        {"steps of 1e30", head.chopped(1) + R"(, "logs": {"steps": {"2025-03-01": 1e30}}})", std::nullopt,
         QStringLiteral(R"(logs data cannot be read: the number under "2025-03-01" is out of range)")},
        {"a reminder hour of -1e30",
         head.chopped(2) + R"(, "reminders": [{"kind": "water", "on": true, "h": -1e30, "m": 0}]}})", std::nullopt,
         QStringLiteral(R"(profile data cannot be read: the number under "h" is out of range)")},
        {"a rating of 19 digits", head.chopped(1) + R"(, "library": {"ratings": {"r:1": 9223372036854775807}}})",
         std::nullopt, QStringLiteral(R"(library data cannot be read: the number under "r:1" is out of range)")},
        {"100000 nested lists in the profile", head.chopped(2) + R"(, "extra": )" + nested(100000) + "}}", std::nullopt,
         QStringLiteral("profile data cannot be read: it is nested too deeply")},
        {"100000 nested lists as diary entries", head.chopped(1) + R"(, "diary": {"entries": )" + nested(100000) + "}}",
         std::nullopt, QStringLiteral("diary data cannot be read: it is nested too deeply")},
    };
    // Counted before the first attempt. Comparing files alone would miss a write that puts the
    // same bytes back.
    const qsizetype writes = ops->written.size();
    for (const Case& c : cases) {
        const Json backup = Json::parse(c.text.constData(), c.text.constData() + c.text.size());
        EXPECT_EQ(AppState::validateBackup(backup), c.validation) << c.name;
        // The same text read in place, as a chosen file is, with no depth limit of its own.
        const std::optional<json::Document> inPlace = json::Document::parse(c.text, std::numeric_limits<int>::max());
        // Has to stop the test on failure, since the next lines dereference the document.
        ASSERT_TRUE(inPlace) << c.name;
        EXPECT_EQ(AppState::validateBackup(*inPlace), c.validation) << c.name;
        if (c.validation)
            continue; // the restore is not offered
        // Both restores run while the list is being built, before either result is checked, so the
        // second one also starts from whatever the first left behind.
        for (const StoreResult& result : {state->importAll(backup), state->importAll(*inPlace)}) {
            EXPECT_FALSE(result.ok) << c.name;
            EXPECT_TRUE(result.error.contains(c.refusal)) << c.name << ": " << result.error.toStdString();
        }
    }
    EXPECT_EQ(ops->written.size(), writes);
    EXPECT_EQ(files(), before);
    // The state in memory must be untouched too: a restore that got as far as the profile would
    // leave "Bea" from `head` here.
    EXPECT_EQ(state->profile.firstName, "Ana");
    EXPECT_EQ(state->steps.value(QStringLiteral("2025-03-04")), 9000);
}
