#pragma once
// The five state documents: which keys each holds and how they are read and written.
// Reading is all or nothing per document: a reader fills `into` only when every
// record of the document was read, and throws JsonReadError otherwise.

#include "core/json_input.h"
#include "data/app_state/state_data.h"

#include <QStringList>

#include <vector>

namespace StateDocuments {

inline const QStringList names{QStringLiteral("profile"), QStringLiteral("diary"), QStringLiteral("logs"),
                               QStringLiteral("library"), QStringLiteral("checkins")};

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

// A diary read in two steps, so that the entries of the last days are there before the
// whole history is decoded: first the entries dated from a given day on, in diary order;
// then, when asked (on any thread), the whole diary with those very records in their places.
// Together the two steps refuse what one reading refuses.
class DiaryInTwoSteps {
public:
    // The first step, from a checked diary document; throws JsonReadError for a document or
    // list that is not one, an entry that is no object, or a bad entry dated from `from` on.
    DiaryInTwoSteps(json::Document document, const QString& from);

    // The entries dated from `from` on. An entry whose date is not written as a plain day
    // key is left to the second step.
    const SharedList<DiaryEntry>& recent() const { return m_recent; }
    // The second step: every entry in diary order; throws JsonReadError for a bad entry
    // among the others. Called once.
    SharedList<DiaryEntry> whole() const;

private:
    json::Document m_document;
    SharedList<DiaryEntry> m_recent;
    std::vector<std::size_t> m_recentAt; // where each recent entry stands in the list, in order
    std::size_t m_count = 0;             // the entries in the list
};

// Adds each of the eight reminder kinds that is missing, off, at its default time.
void addDefaultReminders(StateData& data);
// Sorts weights and check-ins by day key.
void sortLogs(StateData& data);

} // namespace StateDocuments
