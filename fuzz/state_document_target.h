#pragma once
// One fuzz input as the stored file of a state document: read the way AppState::load
// reads it (FileStore::readDocument, then StateDocuments::read, the default reminders and
// the sorted logs). A file that is no JSON object, or a record the readers refuse with
// JsonReadError, is a normal refusal. A document that was read must also survive a save:
// its JSON dumps, reads back without error, and writes again to the same JSON; and the
// tree reader (FileStore::readObject) reads the same file to the same records.

#include <QString>

#include <cstddef>
#include <cstdint>

int fuzzStateDocument(const QString& name, const std::uint8_t* data, std::size_t size);
