// The diary's kept text against the encoding of the whole document, over long runs of the
// changes a diary goes through: entries added, deleted one by one and in long stretches,
// edited and moved between days in place; and drafts composed on another thread while the
// entries change, kept in any order or after the whole text was dropped.
#include "data/app_state/day_code.h"
#include "data/app_state/diary_text.h"
#include "data/app_state/document_names.h"
#include "data/app_state/state_documents.h"
#include "data/store/file_store.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cstring>
#include <thread>
#include <tuple>

namespace {

QString dayOf(int n)
{
    return QDate(2024, 1, 1).addDays(n).toString(Qt::ISODate);
}

Shared<DiaryEntry> entryOn(int day, int n)
{
    auto e = std::make_shared<DiaryEntry>();
    e->id = QStringLiteral("e%1").arg(n);
    e->date = dayOf(day);
    e->meal = MealType(n % 4);
    e->name = QStringLiteral("Food %1 ½").arg(n);
    e->quantity = 10 + n % 37;
    e->unit = QStringLiteral("g");
    e->unitNutrients = Nutrients({.kcal = 1.5, .protein = 0.1 + 0.2});
    e->kind = QStringLiteral("food");
    return e;
}

QByteArray wholeEncoding(const SharedList<DiaryEntry>& entries)
{
    StateData data;
    data.entries = entries;
    return FileStore::encode(StateDocuments::write(DocumentName::diary, data));
}

class DiaryTextRun : public ::testing::Test {
protected:
    SharedList<DiaryEntry> entries;
    DiaryText text;
    QRandomGenerator random{20261216};
    int made = 0;

    void add(int day) { entries.append(entryOn(day, made++)); }
    Shared<DiaryEntry> any() { return entries[random.bounded(int(entries.size()))]; }
    void expectWhole(const char* after)
    {
        ASSERT_EQ(text.document(entries), wholeEncoding(entries)) << "after " << after;
    }
};

} // namespace

TEST_F(DiaryTextRun, EveryDocumentEqualsTheWholeEncodingThroughAddsDeletesEditsAndMoves)
{
    for (int i = 0; i < 600; ++i)
        add(i / 6);
    // Encoded ahead on another thread, with one entry edited before the draft is kept.
    const std::shared_ptr<DiaryText::Draft> ahead = text.draft(entries);
    std::thread composing([&ahead] { ahead->compose(); });
    entries[10]->quantity = 999;
    text.dropDay(entries[10]->date);
    composing.join();
    text.adopt(*ahead);
    expectWhole("the first save");
    EXPECT_FALSE(text.draft(entries)->encodes()) << "nothing is left to encode once saved";

    for (int round = 0; round < 200; ++round) {
        const int kind = random.bounded(6);
        const char* what = "";
        if (kind == 0) {
            what = "an entry added to a past day";
            add(random.bounded(100));
        } else if (kind == 1 && entries.size() > 10) {
            what = "one deleted";
            entries.removeAt(random.bounded(int(entries.size())));
        } else if (kind == 2 && entries.size() > 200) {
            what = "a long stretch deleted";
            entries.remove(random.bounded(int(entries.size()) - 100), 100);
        } else if (kind == 3) {
            what = "one edited in place";
            const Shared<DiaryEntry> e = any();
            e->quantity += 1;
            text.dropDay(e->date);
        } else if (kind == 4) {
            what = "one moved to another day in place";
            const Shared<DiaryEntry> e = any();
            const QString before = e->date;
            e->date = dayOf(random.bounded(100));
            text.dropDay(before);
            text.dropDay(e->date);
        } else {
            what = "nothing changed";
        }
        if (round % 10 == 0) {
            // A draft composed on another thread while the change is made, kept after it.
            const std::shared_ptr<DiaryText::Draft> draft = text.draft(entries);
            std::thread composing([&draft] { draft->compose(); });
            const Shared<DiaryEntry> e = any();
            e->name += QStringLiteral(" again");
            text.dropDay(e->date);
            composing.join();
            text.adopt(*draft);
        }
        expectWhole(what);
    }
}

TEST_F(DiaryTextRun, OneEntryListedTwiceIsWrittenTwice)
{
    for (int i = 0; i < 10; ++i)
        add(0);
    expectWhole("the first save");
    entries.append(entries[4]);
    expectWhole("one listed twice");
    expectWhole("the same again");
}

TEST_F(DiaryTextRun, ADraftOlderThanTheKeptTextOrTakenBeforeAClearIsLeftAside)
{
    for (int i = 0; i < 30; ++i)
        add(i / 3);
    expectWhole("the first save");

    // An older draft kept after a newer one would bring back a text edited in between.
    const std::shared_ptr<DiaryText::Draft> older = text.draft(entries);
    entries[4]->quantity = 1234;
    text.dropDay(entries[4]->date);
    const std::shared_ptr<DiaryText::Draft> newer = text.draft(entries);
    newer->compose();
    older->compose();
    text.adopt(*newer);
    text.adopt(*older);
    expectWhole("an older draft kept after a newer one");

    // Every entry edited and the whole text dropped, as a change of the whole diary does.
    const std::shared_ptr<DiaryText::Draft> beforeClear = text.draft(entries);
    beforeClear->compose();
    for (const Shared<DiaryEntry>& e : std::as_const(entries))
        e->quantity += 1;
    text.clear();
    text.adopt(*beforeClear);
    expectWhole("a draft taken before the text was dropped");
}

// A text read from a file is kept as it stands when it is laid out as this class writes it:
// the next document shares it as long as nothing changed, and a change encodes only its day.
TEST_F(DiaryTextRun, AReadTextIsKeptAsItStandsAndSharedUntilAChange)
{
    for (int i = 0; i < 40; ++i)
        add(i / 4);
    const QByteArray read = wholeEncoding(entries);
    std::vector<DiaryText::Placed> placed;
    qsizetype at = qsizetype(std::strlen(R"({"entries":[)"));
    for (const Shared<DiaryEntry>& e : std::as_const(entries)) {
        const qsizetype size = FileStore::encode(e->toJson()).size();
        placed.push_back({at, size, 0});
        at += size + 1;
    }
    for (DiaryText::Placed& p : placed)
        p.day = dayCode(entries[&p - placed.data()]->date);

    ASSERT_TRUE(text.keep(read, entries, placed));
    EXPECT_EQ(text.dayBlocks().size(), 1u);
    const QByteArray shared = text.document(entries);
    EXPECT_EQ(shared, read);
    EXPECT_EQ(shared.constData(), read.constData()) << "nothing changed: the text read is the document";

    entries[7]->quantity = 99;
    text.dropDay(entries[7]->date);
    expectWhole("a change after the kept text");

    // Laid out otherwise (spaces between the entries, places that do not follow one another,
    // or one place too few), nothing is kept.
    QByteArray spaced = read;
    spaced.replace("},{", "}, {");
    std::vector<DiaryText::Placed> shifted = placed;
    shifted[3].offset += 1;
    std::vector<DiaryText::Placed> fewer(placed.begin(), placed.end() - 1);
    for (const auto& [what, bytes, places] :
         {std::tuple{"spaced", spaced, placed}, std::tuple{"shifted", read, shifted},
          std::tuple{"one too few", read, fewer}}) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(DiaryText::isLaidOut(bytes, places) && qsizetype(places.size()) == entries.size());
        EXPECT_FALSE(text.keep(bytes, entries, places));
        expectWhole("nothing kept");
    }
}
