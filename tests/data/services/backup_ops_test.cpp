/*
 * Runs backup, restore and deletion of data against real files in a temporary folder, with fake
 * file dialogs. Most tests fill and save a state with populate(), then send its backup out through
 * saveBackup or exportText, or bring one back through validateBackup and importAll. The text a
 * backup should have is Backup::encode of the exportAll tree; the files it should leave alone are
 * compared with snapshots. Failing writes come from the file operations given to a state or from a
 * file size limit, and the previous documents have to survive them. A second state loaded from the
 * same folder shows what reached the disk.
 */
#include "data/app_state/app_state.h"
#include "data/services/backup.h"
#include "data/services/export_service.h"
#include "support/fail_once_file_ops.h"
#include "support/fake_file_dialogs.h"
#include "support/file_size_limit.h"
#include "support/gated_file_ops.h"
#include "support/picked_backup.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The id is made from the day, "w2025-03-01" for example, so two weighings made for the same day
// would share an id.
Shared<WeightEntry> backupWeighing(const QString& day, double kg)
{
    auto w = std::make_shared<WeightEntry>();
    w->id = "w" + day;
    w->date = day;
    w->kg = kg;
    return w;
}

// A state holding something in every document, written to disk.
void populate(AppState& s)
{
    // Loading comes first, as it would otherwise replace the values set below with those of the
    // files. The ids are fixed and the lists are assigned rather than appended to, so calling this
    // twice on one state saves the same records again instead of doubling them.
    s.load();
    s.profile.firstName = "Ana";
    s.profile.onboarded = true;
    s.storedTargets = Targets{.kcal = 1800, .protein = 120, .fat = 100, .carbs = 60, .fibre = 25, .netCarbs = 35};
    s.favFoods = {"cnf:1"};
    s.recentFoods = {"cnf:1", "c:2"};
    s.reminders.insert("water", Reminder{"water", true, 14, 0});
    auto e = std::make_shared<DiaryEntry>();
    e->id = "e1";
    e->date = "2025-03-04";
    e->name = "Eggs";
    e->quantity = 2;
    e->unit = "large";
    e->unitNutrients = Nutrients({.kcal = 72, .protein = 6.3, .fat = 4.8, .carbs = 0.4});
    s.entries = {e};
    s.weights = {backupWeighing("2025-03-01", 81), backupWeighing("2025-03-03", 80.4),
                 backupWeighing("2025-03-05", 80)};
    auto w = std::make_shared<WaterEntry>();
    w->id = "h1";
    w->date = "2025-03-04";
    w->ml = 500;
    s.water = {w};
    s.steps.insert("2025-03-04", 9000);
    s.notes.insert("2025-03-04", "Long walk");
    auto f = std::make_shared<Food>();
    f->id = "c:2";
    f->name = "Seed bread";
    s.customFoods = {f};
    s.ratings.insert("r:1", 4);
    auto c = std::make_shared<CheckIn>();
    c->id = "k1";
    c->date = "2025-03-01";
    c->kg = 81;
    s.checkIns = {c};
    // The fields above are set directly, without the operations that note a change, so the
    // documents are marked by hand. Without the marks flush() would have nothing to write.
    for (const char* name : {"profile", "diary", "logs", "library", "checkins"})
        s.markDirty(name);
    s.flush();
}

// A backup is made on the state's writing thread and handed to the dialog on the event loop.
void madeInBackground(AppState& state)
{
    // The order matters: the writing thread has to finish before its result can be waiting on the
    // event loop. Sending the posted events first could find nothing there, and the dialog would
    // not have been reached yet.
    state.waitForSaves();
    QCoreApplication::sendPostedEvents();
}

class BackupOps : public ::testing::Test, protected StateFixture {
protected:
    QString dataDir() const { return tmp.path() + "/data"; }
    QStringList dataFiles() const { return QDir(dataDir()).entryList(QDir::Files, QDir::Name); }
    // A missing or unreadable file gives empty bytes, the same as an empty file. Where that
    // difference matters, folder() is the one to use.
    QByteArray fileBytes(const QString& document) const
    {
        QFile f(dataDir() + "/" + document + ".json");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every file of the data folder by name, with its bytes.
    QMap<QString, QByteArray> folder() const
    {
        // Takes in whatever lies in the folder, ".bak" copies and leftover temporary files too,
        // while allFileBytes() looks at the five documents alone.
        QMap<QString, QByteArray> out;
        for (const QString& name : dataFiles()) {
            QFile f(dataDir() + "/" + name);
            out.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
        }
        return out;
    }
    // The bytes come in the order of the names listed here, so two results can be compared
    // position by position.
    QList<QByteArray> allFileBytes() const
    {
        QList<QByteArray> out;
        for (const char* name : {"profile", "diary", "logs", "library", "checkins"})
            out.append(fileBytes(name));
        return out;
    }
};

// The order is relied on: it is that of the documents within a backup and the one in which a
// restore replaces them, and a test below takes position 1 to be the diary.
const QStringList documents{"profile", "diary", "logs", "library", "checkins"};

} // namespace

TEST_F(BackupOps, BackupFileHasItsKeysInOrderOneSpaceIndentAndTheStampedName)
{
    auto state = makeState();
    populate(*state);
    ScopedFileDialogs dialogs;
    // Stays empty until the callback has run, so the assertion below tells a backup that never
    // finished from one that failed.
    std::optional<SaveOutcome> outcome;
    ExportService::saveBackup(*state, [&](SaveOutcome o) { outcome = o; });
    madeInBackground(*state);

    ASSERT_TRUE(outcome && outcome->saved);
    const auto& saved = dialogs.fake().saves.first();
    // The stamp comes from the fixture's clock: 2025-03-05 at 09:30 becomes "2025-03-05-0930" in
    // the name and the full time in "exportedAt".
    EXPECT_EQ(saved.suggestedName, "Tandelo-backup-2025-03-05-0930.json");
    EXPECT_TRUE(
        saved.bytes.startsWith("{\n \"format\": \"tandelo-backup\",\n \"version\": 1,\n"
                               " \"exportedAt\": \"2025-03-05T09:30:00.000\",\n \"profile\": {\n  \"profile\": {"))
        << saved.bytes.left(200).toStdString();
    const Json backup = Json::parse(saved.bytes.toStdString());
    QStringList keys;
    for (auto it = backup.begin(); it != backup.end(); ++it)
        keys.append(QString::fromStdString(it.key()));
    // The comparison relies on the parsed object keeping its keys in file order. Sorted by name,
    // "checkins" would come first and the order in the file could not be seen.
    EXPECT_EQ(keys,
              QStringList({"format", "version", "exportedAt", "profile", "diary", "logs", "library", "checkins"}));
    for (const QString& name : documents)
        EXPECT_EQ(backup.at(name.toStdString()), state->documentJson(name)) << name.toStdString();
}

// The backup is written from the documents' compact texts: it must stay what the encoder
// gives of the whole tree, whatever the values hold and after edits the kept diary text
// has to follow.
// Right after start-up no text of the diary is kept yet; the backup made then must be the
// one made once the text is kept, and what exportAll gives.
TEST_F(BackupOps, ABackupRightAfterStartUpEqualsOneTakenLaterByteForByte)
{
    {
        // The inner block ends this state before another one opens the same folder.
        auto source = makeState();
        populate(*source);
        // Forty days with two meals each make 80 entries, and the one from populate() brings the
        // total to the 81 expected below. The days run from 2025-01-02 to 2025-02-10, so the diary
        // covers many separate days.
        for (int day = 1; day <= 40; ++day) {
            const QString key = QDate(2025, 1, 1).addDays(day).toString(Qt::ISODate);
            for (const MealType meal : {MealType::breakfast, MealType::dinner}) {
                auto entry = std::make_shared<DiaryEntry>(*source->entries.first());
                entry->id = QStringLiteral("e%1-%2").arg(day).arg(int(meal));
                entry->date = key;
                entry->meal = meal;
                // Gives quantities that a double cannot hold exactly, such as 3 * 0.1 =
                // 0.30000000000000004, so a shortened number would show up in the byte comparison.
                entry->quantity = day * 0.1;
                source->addEntry(entry);
            }
        }
        source->flush();
    }
    auto started = makeState();
    started->load();
    ScopedFileDialogs dialogs;
    // Each backup is finished before the next is asked for, so the first is made with no diary
    // text kept and the later ones after it.
    for (int backup = 0; backup < 3; ++backup) {
        ExportService::saveBackup(*started, [](SaveOutcome) {});
        madeInBackground(*started);
    }
    ASSERT_EQ(dialogs.fake().saves.size(), 3);
    // Made after the three backups, so that building the tree cannot have any influence on how the
    // first of them was written.
    const QByteArray exported = Backup::encode(started->exportAll());
    EXPECT_EQ(dialogs.fake().saves[0].bytes, exported);
    EXPECT_EQ(dialogs.fake().saves[1].bytes, exported);
    EXPECT_EQ(dialogs.fake().saves[2].bytes, exported);
    EXPECT_EQ(started->entries.size(), 81);
}

// A diary written otherwise than this program writes it (a number as 1 rather than 1.0,
// members left out), in its file or in a restored backup, reads to the same records: a
// backup of it, then and after the next start, is the encoded state all the same.
TEST_F(BackupOps, ADiaryWrittenElsewhereBacksUpAsTheEncodedState)
{
    const QByteArray diary =
        R"({"entries":[{"id":"x1","date":"2025-03-04","meal":"lunch","name":"Soup","qty":1,"unit":"bowl",)"
        R"("n":{"kcal":180,"p":9}}]})";
    const auto backupOf = [](const AppState& state) { return state.exportText(); };
    for (const bool restored : {false, true}) {
        SCOPED_TRACE(restored ? "restored from a backup" : "in its own file");
        // Both rounds start from an empty folder; otherwise the second would load what the first
        // had saved.
        QDir(dataDir()).removeRecursively();
        QDir().mkpath(dataDir());
        if (restored) {
            auto writer = makeState();
            writer->load();
            Json backup = writer->exportAll();
            backup["diary"] = Json::parse(diary.toStdString());
            ASSERT_TRUE(writer->importAll(backup).ok);
            EXPECT_EQ(writer->entries.size(), 1);
            // Checked before the next start as well: the text kept from the restored diary must
            // not be the foreign spelling, where the quantity stands as 1 and members are absent.
            EXPECT_EQ(backupOf(*writer), Backup::encode(writer->exportAll()));
            writer->flush();
        } else {
            // Here the diary is the one file in the folder, so the other documents start from
            // their defaults.
            QFile file(dataDir() + "/diary.json");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(diary);
        }
        auto started = makeState();
        started->load();
        ASSERT_EQ(started->entries.size(), 1);
        EXPECT_EQ(backupOf(*started), Backup::encode(started->exportAll())) << "after a start";
    }
}

// The backup is the state as it was when it was asked for: what changed before is all in
// it, what changes while it waits behind a save held at the disk, in place or not, in the
// diary or elsewhere, none of it.
TEST_F(BackupOps, AChangeMadeWhileTheBackupIsBeingMadeIsWhollyInOrOutOfIt)
{
    {
        auto source = makeState();
        populate(*source);
        auto item = std::make_shared<ShoppingItem>();
        item->id = "s1";
        item->name = "Leeks";
        source->saveShoppingItem(item);
        source->flush();
    }
    // These file operations hold the writing thread until the gate is opened, which gives the test
    // time to change the state while the backup waits.
    auto gate = std::make_shared<GatedFileOps>();
    // Built by hand because the state has to use the gated operations. The fixture's clock must
    // then be set here too, or the export times in the compared texts would differ.
    AppState state(nullptr, *FileStore::openAt(dataDir(), nullptr, gate));
    state.clock = [this] { return clockTime; };
    state.load();
    ScopedFileDialogs dialogs;

    // This note is changed before the backup is asked for, so it has to be in it although its own
    // save has not reached the disk.
    state.setNote("2025-03-04", "Before the backup");
    state.saveInBackground();
    gate->waitForWriter(); // the writing thread is held: the backup waits behind the save
    ExportService::saveBackup(state, [](SaveOutcome) {});
    // The expected text is taken at the same moment as the request, before the edits below. It is
    // built on the test's own thread, so the held writer does not delay it.
    const QByteArray asked = Backup::encode(state.exportAll());
    EXPECT_TRUE(asked.contains("Before the backup"));

    // Points at the entry in the state's own list, not at a copy. The edits below thus change the
    // very objects the waiting backup was asked to save, which shows a backup that still reads
    // them.
    const Shared<DiaryEntry> eggs = state.entries.first();
    state.updateEntry(eggs, "2025-03-05", MealType::dinner, 7); // in place, to another day
    state.duplicateEntry(*eggs);
    state.setNote("2025-03-04", "While it is made");
    const Shared<ShoppingItem> leeks = state.shopping.first();
    leeks->name = "Onions"; // an edit made on the listed object
    state.saveShoppingItem(leeks);
    state.saveWeight(backupWeighing("2025-03-06", 79.5));
    // Changed directly on the listed object, with markChanged telling the state about it
    // afterwards.
    state.weights.first()->kg = 90;
    state.markChanged("logs");

    // From here the held save goes on and the backup behind it is made, after the edits above have
    // been done in memory.
    gate->open();
    madeInBackground(state);
    ASSERT_EQ(dialogs.fake().saves.size(), 1);
    EXPECT_EQ(dialogs.fake().saves[0].bytes, asked);
    const QByteArray now = Backup::encode(state.exportAll());
    // Shows that the edits would have been visible in a backup. Without this the equality above
    // could hold simply because nothing had changed.
    EXPECT_NE(now, asked);
    EXPECT_TRUE(now.contains("While it is made"));
    EXPECT_TRUE(now.contains("Onions"));
    state.flush();
}

TEST(BackupText, IndentingCompactTextGivesTheEncodersTextByteForByte)
{
    // Picked for what an indenter working on plain text can get wrong: empty lists and objects,
    // which stay on one line, punctuation and escaped quotes inside texts, numbers with signs and
    // exponents, deep nesting, and characters of several bytes.
    const char* const cases[] = {
        "{}",
        "[]",
        R"({"a": {}, "b": [], "c": [[], [{}], {"d": []}]})",
        R"({"text": "braces { } [ ] , : and \"quotes\" \\ and \/ \u0001\t\n", "": ""})",
        R"({"n": [0, -1, 1.5, -1.5e-07, 1e300, 18446744073709551615, -9223372036854775808, 0.1]})",
        R"({"literals": [null, true, false], "nested": [[[[[[[[[[1]]]]]]]]]]})",
        "{\"utf8\": \"caf\xC3\xA9 \xE2\x80\xA8 \xF0\x9F\x8D\x8E\"}",
        R"([{"a": 1, "b": {"c": [1, {"d": null}]}}, "x"])",
    };
    for (const char* text : cases) {
        const Json value = Json::parse(text);
        const QByteArray compact = FileStore::encode(value);
        const QByteArray expected = Backup::encode(value);
        EXPECT_EQ(Backup::indented(compact), expected) << text;
        // Given in two parts cut at any byte outside a text, a number or a literal: next to
        // punctuation met outside the texts.
        std::vector<bool> outside(std::size_t(compact.size()), false);
        // Marks the punctuation that stands outside the texts. In {"a":1} these are positions 0, 4
        // and 6.
        bool inText = false;
        for (qsizetype i = 0; i < compact.size(); ++i) {
            // Skips the character after a backslash, so an escaped quote does not end the text and
            // the second of two backslashes does not start an escape of its own.
            if (inText && compact[i] == '\\')
                ++i;
            else if (compact[i] == '"')
                inText = !inText;
            else if (!inText && QByteArrayView("{}[],:").contains(compact[i]))
                outside[std::size_t(i)] = true;
        }
        // Both parts hold at least one byte, as the cut runs from 1 to size - 1. For {"a":1} the
        // cuts tried are 1, 4, 5 and 6; 2 and 3 would fall inside the key and are passed over.
        for (qsizetype cut = 1; cut < compact.size(); ++cut) {
            if (!outside[std::size_t(cut - 1)] && !outside[std::size_t(cut)])
                continue;
            Backup::Indented parts(1); // outgrown at once
            parts.add(std::string_view(compact.constData(), std::size_t(cut)));
            parts.add(std::string_view(compact.constData() + cut, std::size_t(compact.size() - cut)));
            EXPECT_EQ(parts.take(), expected) << text << " cut at " << cut;
        }
    }
}

TEST_F(BackupOps, TheBackupTextIsTheEncodedTreeBeforeAndAfterEdits)
{
    auto state = makeState();
    populate(*state);
    // The name is full of quotes, braces, a backslash and a letter outside ASCII, which must not
    // be taken for structure when the kept text is indented.
    auto odd = std::make_shared<DiaryEntry>();
    odd->id = "e2";
    odd->date = "2025-03-05";
    odd->name = "Toast \"{with: [jam]}\", \\ caf\u00e9";
    odd->quantity = 0.1;
    odd->unit = "g";
    odd->unitNutrients = Nutrients({.kcal = 2.65, .protein = 0.09});
    state->addEntry(odd);
    EXPECT_EQ(state->exportText(), Backup::encode(state->exportAll()));

    // The kept text of a changed day is made again; the other days' is reused.
    state->updateEntry(state->entries.first(), "2025-03-05", MealType::dinner, 3.25);
    state->setNote("2025-03-05", "Late \"dinner\"");
    const QByteArray edited = state->exportText();
    // The update moved the entry from 2025-03-04 to 2025-03-05, so the kept text is out of date
    // for both days: the one it left and the one it joined.
    EXPECT_EQ(edited, Backup::encode(state->exportAll()));
    EXPECT_TRUE(edited.contains("\"qty\": 3.25")) << edited.toStdString();
    state->deleteEntry(odd);
    // Removing an entry has to renew the day's text just as adding or changing one does.
    EXPECT_EQ(state->exportText(), Backup::encode(state->exportAll()));
}

TEST_F(BackupOps, ExportPickValidateImportGivesIdenticalDocumentsAndResyncsReminders)
{
    auto source = makeState();
    populate(*source);
    ScopedFileDialogs dialogs;
    dialogs.fake().openBytes = Backup::encode(source->exportAll());
    const std::optional<ExportService::BackupPick> pick = pickedBackup(*source);
    ASSERT_TRUE(pick->backup) << pick->error.toStdString();
    ASSERT_EQ(dialogs.fake().opens.size(), 1);
    EXPECT_EQ(dialogs.fake().opens.first().nameFilters, QStringList({"Backup files (*.json)", "All files (*)"}));
    EXPECT_EQ(AppState::validateBackup(*pick->backup), std::nullopt);

    // A second fixture has a folder of its own, so whatever the target holds afterwards can only
    // have come from the backup.
    StateFixture other;
    auto target = other.makeState();
    target->load();
    int resyncs = 0;
    target->onRemindersChanged = [&] { ++resyncs; };
    QSignalSpy changed(target.get(), &AppState::changed);
    const StoreResult result = target->importAll(*pick->backup);

    ASSERT_TRUE(result.ok) << result.error.toStdString();
    for (const QString& name : documents)
        EXPECT_EQ(target->documentJson(name), source->documentJson(name)) << name.toStdString();
    EXPECT_EQ(target->profile.firstName, "Ana");
    EXPECT_TRUE(target->reminders.find("water")->enabled);
    // Exactly one resync for the whole restore, not one for each document or reminder. The changed
    // signal is less strict: at least once is enough.
    EXPECT_EQ(resyncs, 1);
    EXPECT_GE(changed.count(), 1);
    // The restored documents are on disk, not only in memory.
    auto reread = other.makeState();
    reread->load();
    for (const QString& name : documents)
        EXPECT_EQ(reread->documentJson(name), source->documentJson(name)) << name.toStdString();
}

TEST_F(BackupOps, ValidationGivesTheFirstMessageThatApplies)
{
    const QString notOurs = "This file is not a Tandelo backup.";
    const QString newer = "This backup was made by a newer version of Tandelo.";
    const QString noProfile = "The backup is missing profile data.";
    // The checks are tried in the order format, version, profile. A version has to be an integer
    // of at most 1, so 1.0, "1" and a missing one count as newer, while 0 and -3 pass.
    // 18446744073709551615 would turn into -1 if read as a signed 64-bit number and slip through
    // as an old version. Other documents are not looked at, so a diary of 5 is accepted here.
    const QList<std::pair<const char*, std::optional<QString>>> cases{
        {R"([])", notOurs},
        {R"({})", notOurs},
        {R"({"format": "other", "version": 1, "profile": {}})", notOurs},
        {R"({"format": null, "version": 1, "profile": {}})", notOurs},
        {R"({"format": "tandelo-backup", "profile": {}})", newer},
        {R"({"format": "tandelo-backup", "version": 2, "profile": {}})", newer},
        {R"({"format": "tandelo-backup", "version": 1.0, "profile": {}})", newer},
        {R"({"format": "tandelo-backup", "version": "1", "profile": {}})", newer},
        {R"({"format": "tandelo-backup", "version": 18446744073709551615, "profile": {}})", newer},
        {R"({"format": "tandelo-backup", "version": 1})", noProfile},
        {R"({"format": "tandelo-backup", "version": 1, "profile": []})", noProfile},
        {R"({"format": "tandelo-backup", "version": 1, "profile": {}})", std::nullopt},
        {R"({"format": "tandelo-backup", "version": 0, "profile": {}, "diary": 5})", std::nullopt},
        {R"({"format": "tandelo-backup", "version": -3, "profile": {}})", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(AppState::validateBackup(Json::parse(text)), expected) << text;
        // Both overloads have to agree, since a backup can be validated as a tree or as a document
        // read in place.
        EXPECT_EQ(AppState::validateBackup(*json::Document::parse(QByteArray(text))), expected) << text;
    }
}

// A chosen file is restored from its text read in place. One holding keys this version does
// not know (at the top, in documents, in records), with escapes and odd spacing, restores to
// the same records as through a tree; one as this version writes it, to the same files.
TEST_F(BackupOps, RestoringInPlaceGivesWhatATreeGives)
{
    auto source = makeState();
    populate(*source);
    Json backup = source->exportAll();
    // Unknown keys at three levels: here in the backup itself, then in the diary document, inside
    // one of its entries, and in the logs.
    backup["comment"] = {{"by", "a newer version"}, {"list", {1, 2.5, "x"}}};
    backup["diary"]["layout"] = 3;
    backup["diary"]["entries"][0]["mood"] = {{"score", 4}, {"words", {"fine", "caf\u00e9"}}};
    backup["logs"]["extra"] = Json::array({Json::object(), Json::array()});
    QByteArray bytes = Backup::encode(backup);
    // The note is spelled with escapes and has a quote, a slash and an accented letter added. The
    // line breaks are replaced afterwards, which touches only the spacing between values because
    // JSON writes a line break inside a text as an escape.
    bytes.replace("\"Long walk\"", "\"Long\\u0020walk \\\"\\/\\u00e9\"").replace("\n", "\r\n\t ");

    struct Restored {
        // Must stand before the state: the state's initializer uses it, and it has to outlive the
        // state.
        StateFixture at;
        std::unique_ptr<AppState> state = at.makeState();
        QList<QByteArray> files() const
        {
            QList<QByteArray> out;
            for (const QString& name : documents) {
                QFile f(at.tmp.path() + "/data/" + name + ".json");
                out.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>"));
            }
            return out;
        }
    };
    Restored inPlace;
    inPlace.state->load();
    const json::Document picked = Backup::decode(bytes);
    ASSERT_EQ(AppState::validateBackup(picked), std::nullopt);
    const StoreResult placed = inPlace.state->importAll(picked);
    ASSERT_TRUE(placed.ok) << placed.error.toStdString();

    Restored tree;
    tree.state->load();
    const Json parsed = Json::parse(bytes.constData(), bytes.constData() + bytes.size());
    ASSERT_EQ(AppState::validateBackup(parsed), std::nullopt);
    ASSERT_TRUE(tree.state->importAll(parsed).ok);

    EXPECT_EQ(inPlace.state->notes.value("2025-03-04"), "Long walk \"/\u00e9");
    EXPECT_EQ(inPlace.state->profile.firstName, "Ana");
    const QList<QByteArray> placedFiles = inPlace.files();
    const QList<QByteArray> treeFiles = tree.files();
    for (qsizetype i = 0; i < documents.size(); ++i) {
        SCOPED_TRACE(documents[i].toStdString());
        EXPECT_EQ(inPlace.state->documentJson(documents[i]), tree.state->documentJson(documents[i]));
        // Both files hold the same JSON, the unknown keys kept; only the spacing is gone.
        EXPECT_EQ(Json::parse(placedFiles[i].toStdString()), Json::parse(treeFiles[i].toStdString()));
        EXPECT_FALSE(placedFiles[i].contains('\n'));
    }
    // Position 1 is the diary. The unknown key of its entry is still in the file after the
    // restore, although the records in memory have no place for it.
    EXPECT_EQ(Json::parse(placedFiles[1].toStdString())["entries"][0]["mood"]["score"], 4);

    // The same backup without the odd spacing and escapes. Here the two ways have to give equal
    // bytes, not merely equal JSON.
    Restored exact;
    exact.state->load();
    ASSERT_TRUE(exact.state->importAll(Backup::decode(Backup::encode(backup))).ok);
    Restored again;
    again.state->load();
    ASSERT_TRUE(again.state->importAll(backup).ok);
    EXPECT_EQ(exact.files(), again.files());
}

TEST_F(BackupOps, PickingAFileGivesItsObjectNothingOnCancelOrTheDecodingError)
{
    ScopedFileDialogs dialogs;
    auto state = makeState();
    // The argument is what the open dialog returns; nullopt stands for a dialog that was
    // cancelled.
    const auto pick = [&](std::optional<QByteArray> bytes) {
        dialogs.fake().openBytes = std::move(bytes);
        return pickedBackup(*state);
    };
    const auto cancelled = pick(std::nullopt);
    EXPECT_FALSE(cancelled.backup);
    // Cancelling gives neither a backup nor an error, so failed() is what tells it from a file
    // that could not be read.
    EXPECT_FALSE(cancelled.failed());

    // Validated as it is decoded: what the restore would refuse comes with it.
    const auto object = pick(QByteArray(R"({"format": "tandelo-backup", "name": "caf\u00e9"})"));
    ASSERT_TRUE(object.backup);
    EXPECT_EQ(json::find(json::Object(object.backup->root()), "format")->text(), "tandelo-backup");
    EXPECT_EQ(object.problem, AppState::validateBackup(*object.backup));
    // The object is a readable file but has no version, so it comes back as a backup together with
    // the reason why it cannot be restored.
    EXPECT_TRUE(object.problem);
    const auto sound = pick(Backup::encode(state->exportAll()));
    ASSERT_TRUE(sound.backup) << sound.error.toStdString();
    EXPECT_EQ(sound.problem, std::nullopt);

    EXPECT_EQ(pick(QByteArray("[1, 2]")).error, "Not a backup file");
    // A stray byte, text that is no JSON and an empty file are all errors. The empty one in
    // particular must not pass for a cancelled dialog.
    for (const QByteArray& broken : {QByteArray("{\"a\": \"\xFF\"}"), QByteArray("not json"), QByteArray("")}) {
        const auto failed = pick(broken);
        EXPECT_FALSE(failed.backup) << broken.toStdString();
        EXPECT_TRUE(failed.failed()) << broken.toStdString();
    }

    // As with cancelling there are no bytes, but the error set here has to be reported.
    dialogs.fake().openError = "Permission denied";
    EXPECT_EQ(pick(std::nullopt).error, "Permission denied");
}

TEST_F(BackupOps, MissingOrNonObjectDocumentsRestoreEmpty)
{
    auto state = makeState();
    populate(*state);
    Json backup = state->exportAll();
    backup["profile"]["profile"]["firstName"] = "Bea";
    // Two ways of lacking a document: the diary is there but is a list, and the three below are
    // missing altogether.
    backup["diary"] = Json::array({1, 2});
    for (const char* name : {"logs", "library", "checkins"})
        backup.erase(name);
    ASSERT_EQ(AppState::validateBackup(backup), std::nullopt);

    const StoreResult result = state->importAll(backup);

    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(state->profile.firstName, "Bea");
    EXPECT_TRUE(state->entries.isEmpty());
    EXPECT_TRUE(state->weights.isEmpty());
    EXPECT_TRUE(state->customFoods.isEmpty());
    EXPECT_TRUE(state->checkIns.isEmpty());
    // The old diary is overwritten with an empty object rather than left in place; otherwise its
    // entries would be back at the next start.
    EXPECT_EQ(fileBytes("diary"), "{}");
    EXPECT_EQ(state->reminders.size(), 8);
}

TEST_F(BackupOps, ABackupWithABrokenRecordIsRefusedWithNothingWritten)
{
    auto state = makeState();
    populate(*state);
    // An unsaved change, so that the end of the test can see whether the refused restore lost it.
    state->notes.insert("2025-03-05", "not saved yet");
    state->markChanged("logs");
    const QList<QByteArray> before = allFileBytes();
    const qsizetype writes = ops->written.size();
    Json backup = state->exportAll();
    backup["profile"]["profile"]["firstName"] = "Bea";
    // The library comes after the profile, diary and logs, so finding its broken food with nothing
    // written shows that the records are checked before the first file is touched.
    backup["library"]["foods"] = Json::array({Json::object({{"id", "c:9"}})}); // a food without its name

    const StoreResult result = state->importAll(backup);

    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    // Counts the writes besides comparing bytes, so even a file written and then put back would be
    // noticed.
    EXPECT_EQ(ops->written.size(), writes);
    EXPECT_EQ(allFileBytes(), before);
    EXPECT_EQ(state->profile.firstName, "Ana");
    // A refused restore leaves the user's unsaved change waiting for its save.
    EXPECT_TRUE(state->savePending());
    EXPECT_EQ(state->dirtyDocuments(), QStringList{"logs"});
}

TEST_F(BackupOps, AWriteFailingPartWayPutsThePreviousDocumentsBack)
{
    auto failing = std::make_shared<FailOnceFileOps>();
    // Set before makeState(), so that the state is made with these file operations.
    ops = failing;
    auto state = makeState();
    populate(*state);
    state->notes.insert("2025-03-05", "not saved yet");
    state->markChanged("logs");
    const QByteArray profileBefore = fileBytes("profile");
    const QByteArray diaryBefore = fileBytes("diary");
    Json backup = state->exportAll();
    backup["profile"]["profile"]["firstName"] = "Bea";
    backup["diary"]["entries"] = Json::array();
    failing->failing = "logs.json.tmp"; // profile and diary are replaced before logs fails

    const StoreResult result = state->importAll(backup);

    EXPECT_FALSE(result.ok);
    // The message has to name the document whose write failed, not the ones that had already been
    // replaced.
    EXPECT_TRUE(result.error.contains("logs")) << result.error.toStdString();
    EXPECT_EQ(fileBytes("profile"), profileBefore);
    EXPECT_EQ(fileBytes("diary"), diaryBefore);
    EXPECT_EQ(state->profile.firstName, "Ana");
    EXPECT_EQ(state->entries.size(), 1);
    // The change that was waiting for its save was written with the previous documents.
    ASSERT_NE(state->notes.find("2025-03-05"), nullptr);
    // The reread state must equal the one in memory, so the unsaved note has to be on disk by now,
    // together with the documents that were put back.
    auto reread = makeState();
    reread->load();
    for (const QString& name : documents)
        EXPECT_EQ(reread->documentJson(name), state->documentJson(name)) << name.toStdString();
}

TEST_F(BackupOps, ARestoreFailingAtAnyDocumentLeavesEveryDocumentAsBeforeAndNoTemporaryFile)
{
    auto failing = std::make_shared<FailOnceFileOps>();
    ops = failing;
    auto state = makeState();
    populate(*state);
    populate(*state); // every document has its ".bak" copy too
    Json backup = state->exportAll();
    backup["profile"]["profile"]["firstName"] = "Bea";
    backup["diary"]["entries"] = Json::array();
    backup["logs"]["notes"] = Json::object();
    backup["library"]["foods"] = Json::array();
    backup["checkins"]["items"] = Json::array();
    const QMap<QString, QByteArray> before = folder();

    // The order of the rounds matters. A failed write replaces nothing, so the whole folder can be
    // compared with the first snapshot. A failed rename comes after other documents were replaced
    // and put back, which may leave different ".bak" copies, so those rounds run last and compare
    // the documents and the file names.
    for (const bool atRename : {false, true}) {
        for (const QString& name : documents) {
            SCOPED_TRACE((atRename ? "rename of " : "write of ") + name.toStdString());
            // The fault is set again for each round, as it strikes once. Going through all the
            // names covers a failure with nothing replaced yet as well as one at the last
            // document.
            failing->failing = name + ".json.tmp";
            failing->atRename = atRename;

            const StoreResult result = state->importAll(backup);

            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.error, QStringLiteral("Restore failed for %1: %2")
                                        .arg(name, atRename ? "Permission denied" : "No space left on device"));
            EXPECT_EQ(state->profile.firstName, "Ana");
            const QMap<QString, QByteArray> after = folder();
            if (!atRename) {
                EXPECT_EQ(after, before); // the ".bak" copies too: nothing was replaced
            } else {
                EXPECT_EQ(after.keys(), before.keys()); // no temporary file left
                for (const QString& document : documents)
                    EXPECT_EQ(after.value(document + ".json"), before.value(document + ".json"))
                        << document.toStdString();
            }
            // A failed restore must not leave marks behind either: nothing was unsaved before it,
            // so nothing may be waiting for a save after it.
            EXPECT_TRUE(state->dirtyDocuments().isEmpty());
        }
    }
    // With the fault gone the same backup restores.
    ASSERT_TRUE(state->importAll(backup).ok);
    EXPECT_EQ(state->profile.firstName, "Bea");
}

#ifndef _WIN32
TEST_F(BackupOps, ARestoreOnAFullFileSystemNamesTheDocumentAndTheSystemsReason)
{
    auto state = makeState();
    populate(*state);
    Json backup = state->exportAll();
    Json entry = backup["diary"]["entries"][0];
    // Makes the diary large enough for half its size to be a limit that the small profile stays
    // under while the diary runs into it.
    for (int i = 0; i < 2000; ++i) {
        entry["id"] = "e" + std::to_string(i);
        backup["diary"]["entries"].push_back(entry);
    }
    const qint64 diaryBytes = qint64(backup["diary"].dump().size());
    const QMap<QString, QByteArray> before = folder();
    StoreResult result;
    {
        // Profile fits, the diary's temporary file is cut short by the file system itself.
        const FileSizeLimit limit(rlim_t(diaryBytes / 2));
        result = state->importAll(backup);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Restore failed for diary: File too large");
    // The folder is compared whole, so the diary's cut-off temporary file has to be gone as well.
    EXPECT_EQ(folder(), before);
    EXPECT_EQ(state->entries.size(), 1);
}
#endif

TEST_F(BackupOps, RestoreDropsAPendingSaveSoItCannotOverwriteTheRestoredData)
{
    auto state = makeState();
    populate(*state);
    // Taken before the name is changed, so the backup still says "Ana" while the save that is
    // waiting would write "Changed later".
    const Json backup = state->exportAll();
    state->profile.firstName = "Changed later";
    state->markChanged("profile");
    ASSERT_TRUE(state->savePending());

    ASSERT_TRUE(state->importAll(backup).ok);

    EXPECT_FALSE(state->savePending());
    EXPECT_TRUE(state->dirtyDocuments().isEmpty());
    // If the earlier change were still marked, this flush would write it over the restored
    // profile, and the state read next would show it.
    state->flush();
    auto reread = makeState();
    reread->load();
    EXPECT_EQ(reread->profile.firstName, "Ana");
}

TEST_F(BackupOps, DeleteAllLeavesNoDocumentNoPendingSaveAndADefaultState)
{
    auto state = makeState();
    populate(*state);
    // Leaves a save waiting, which could otherwise bring a file back after the deletion.
    state->notes.insert("2025-03-05", "not saved yet");
    state->markChanged("logs");
    int resyncs = 0;
    state->onRemindersChanged = [&] { ++resyncs; };
    ASSERT_FALSE(dataFiles().isEmpty());

    const StoreResult result = state->deleteAllData();

    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // Looks at every file in the folder, so backup copies and temporary files have to be gone
    // along with the documents.
    EXPECT_TRUE(dataFiles().isEmpty()) << dataFiles().join(", ").toStdString();
    EXPECT_FALSE(state->savePending());
    EXPECT_TRUE(state->dirtyDocuments().isEmpty());
    EXPECT_FALSE(state->profile.onboarded);
    EXPECT_FALSE(state->storedTargets);
    EXPECT_TRUE(state->entries.isEmpty() && state->weights.isEmpty() && state->notes.isEmpty());
    // The eight reminders are still listed after the deletion, switched off, rather than the list
    // being empty. populate() had enabled the one for water.
    EXPECT_EQ(state->reminders.size(), 8);
    for (const auto& [kind, reminder] : state->reminders)
        EXPECT_FALSE(reminder.enabled) << kind.toStdString();
    EXPECT_EQ(resyncs, 1);
    state->flush();
    // Flushing right after the deletion must not write the default state out as new files.
    EXPECT_TRUE(dataFiles().isEmpty());
}

TEST_F(BackupOps, ClearHistoryKeepsTheLatestWeighingAndTheSetup)
{
    auto state = makeState();
    populate(*state);
    // Copies taken before clearing, to show below that these two documents are left exactly as
    // they were.
    const Json library = state->documentJson("library");
    const Json checkins = state->documentJson("checkins");
    QSignalSpy changed(state.get(), &AppState::changed);

    state->clearHistory();

    EXPECT_TRUE(state->entries.isEmpty());
    EXPECT_TRUE(state->water.isEmpty() && state->exercise.isEmpty());
    EXPECT_TRUE(state->steps.isEmpty() && state->notes.isEmpty());
    ASSERT_EQ(state->weights.size(), 1);
    // Of the three weighings from populate(), on the 1st, 3rd and 5th of March, the last one
    // stays, so the current weight is still known.
    EXPECT_EQ(state->weights.first()->date, "2025-03-05");
    EXPECT_TRUE(state->recentFoods.isEmpty());
    EXPECT_EQ(state->favFoods, QStringList{"cnf:1"});
    EXPECT_EQ(state->profile.firstName, "Ana");
    EXPECT_TRUE(state->storedTargets);
    EXPECT_TRUE(state->reminders.find("water")->enabled);
    EXPECT_EQ(state->documentJson("library"), library);
    EXPECT_EQ(state->documentJson("checkins"), checkins);
    // The whole clearing is announced once, however many lists it empties.
    EXPECT_EQ(changed.count(), 1);
    QStringList dirty = state->dirtyDocuments();
    // Sorted because the order in which documents were marked is of no importance. The library and
    // the check-ins must not be among them, as their content did not change.
    dirty.sort();
    EXPECT_EQ(dirty, QStringList({"diary", "logs", "profile"}));
}
