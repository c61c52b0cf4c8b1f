#pragma once
// The five state documents: which keys each holds and how they are read and written.
// Reading is all or nothing per document: a reader fills `into` only when every
// record of the document was read, and throws JsonReadError otherwise.

#include "core/json_input.h"
#include "core/json_skim.h"
#include "data/app_state/diary_read.h"
#include "data/app_state/document_names.h"
#include "data/app_state/state_data.h"

#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace StateDocuments {

inline const QStringList names{DocumentName::profile, DocumentName::diary, DocumentName::logs, DocumentName::library,
                               DocumentName::checkins};

bool isDocument(const QString& name);

// Fills the fields of document `name` from its JSON object (throws on a bad record).
void read(const QString& name, const Json& document, StateData& into);
// The same, read in place from a checked text.
void read(const QString& name, const json::Value& document, StateData& into);
// Resets the fields of document `name` to their empty values.
void clear(const QString& name, StateData& data);
// Moves the fields of document `name` from `from` into `to`.
void take(const QString& name, StateData& from, StateData& to);
// The JSON object of document `name`; throws std::invalid_argument for another name.
Json write(const QString& name, const StateData& data);
// The fields of every document but the diary, each record copied, so that another thread
// can write them while these change; the diary's entries are left out.
StateData copyWithoutDiary(const StateData& data);
// The fields of document `name` alone, copied as copyWithoutDiary copies them, for a save
// to write on another thread (`write` of the copy is the document as it is now); throws
// std::invalid_argument for the diary, whose text is drafted instead, and another name.
StateData copyOf(const QString& name, const StateData& data);

// The diary read from its checked text in place, with its text and day totals; throws
// JsonReadError for a bad entry, as read() does.
DiaryRead readDiary(const json::Document& document);

// A diary read in two steps, so that the entries of the last days are there before the
// whole history is decoded: first the entries dated from a given day on, in diary order;
// then, when asked (on any thread), the whole diary with those very records in their places.
// Together the two steps refuse what one reading refuses.
class DiaryInTwoSteps {
public:
    // The first step, from a checked diary document; throws JsonReadError for a document or
    // list that is not one, an entry that is no object, or a bad entry dated from `from` on.
    DiaryInTwoSteps(json::Document document, const QString& from);
    // The first step from the diary's text before it is checked, which costs a fraction of
    // the check: the entries are found by a quick look over the text (core/json_skim.h) and
    // the recent ones checked and read on their own; the whole text is checked in the second
    // step. Nothing where the look gives up or a recent entry cannot be read: the text is
    // then to be checked first, which tells why.
    static std::optional<DiaryInTwoSteps> skimmed(const QByteArray& text, const QString& from);
    // The first step from the diary's file and the day index beside it (DiaryDayIndex),
    // reading only the stretches of the file that hold entries dated from `from` on, looked
    // over as skimmed() looks over the whole text; the second step reads the whole file, and
    // when it is no longer what the first step read, reads it as one reading would. Nothing
    // when there is no index of a file of this size (DiaryDayIndex::noteOfTheFileOfItsSize),
    // or the stretches are not as it says. A note of the file's size but not its time has the
    // second step encode the entries again to tell whether the text is as this program writes
    // it (DiaryRead::noteAgain).
    static std::optional<DiaryInTwoSteps> fromDayIndex(const QString& file, const QString& from);

    // The entries dated from `from` on. An entry whose date is not written as a plain day
    // key is left to the second step.
    const SharedList<DiaryEntry>& recent() const { return recent_; }
    // The second step: every entry in diary order; throws JsonReadError for a bad entry
    // among the others, and DiaryTextRefused when a text taken unchecked fails the check.
    // Its text is the file's when a day note names the file as it is; else the entries are
    // encoded again, and the text is theirs as this program writes it. Called once.
    DiaryRead whole() const;

private:
    DiaryInTwoSteps() = default;
    // The whole diary as its text is, before anything tells whether this program wrote it.
    DiaryRead wholeAsRead() const;
    DiaryRead wholeFrom(const json::Document& document) const;
    void addRecent(DiaryEntry entry, std::size_t position, qsizetype offset, std::size_t size);
    // The records `records` picked, in a text whose first byte is at `textOffset` in the
    // diary's, the first of its records at `firstPosition` in the list; false for one that
    // cannot be read.
    bool readRecent(const json::SkimmedList& records, const char* text, qsizetype textOffset,
                    std::size_t firstPosition);
    // Whether the checked document holds the stretches the first step read, its recent
    // entries where the first step placed them.
    bool isFirstStepOf(const json::Document& document) const;
    // Whether the first step read the file through its day note, and the file is still as the
    // note named it: one this program wrote.
    bool isNotedFileAsItIs() const;

    std::optional<json::Document> checked_;
    QByteArray unchecked_;               // the text of a first step that skimmed it
    QString file_;                       // the file of a first step from the day index, read whole by the second
    DiaryDayIndex::FileStamp notedFile_; // that file as its day note named it
    std::vector<std::pair<qsizetype, QByteArray>> stretches_; // what that first step read, and where
    SharedList<DiaryEntry> recent_;
    std::vector<std::size_t> recentAt_;           // where each recent entry stands in the list, in order
    std::vector<DiaryText::Placed> recentPlaced_; // and where its text lies in the diary's
    std::size_t count_ = 0;                       // the entries in the list
};

// What the check of a diary's text found wrong, as reading the file tells it.
class DiaryTextRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Adds each of the eight reminder kinds that is missing, off, at its default time.
void addDefaultReminders(StateData& data);
// Sorts weights and check-ins by day key.
void sortLogs(StateData& data);

} // namespace StateDocuments
