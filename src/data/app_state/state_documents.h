#pragma once
// The five state documents: which keys each holds and how they are read and written.
// Reading is all or nothing per document: a reader fills `into` only when every
// record of the document was read, and throws JsonReadError otherwise.

#include "data/app_state/state_data.h"

#include <QStringList>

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

// Adds each of the eight reminder kinds that is missing, off, at its default time.
void addDefaultReminders(StateData& data);
// Sorts weights and check-ins by day key.
void sortLogs(StateData& data);

} // namespace StateDocuments
