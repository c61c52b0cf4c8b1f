#pragma once
// The diary document's compact text, kept whole together with where each entry's text
// lies in it: a save encodes again only the entries of the days changed since the last
// save and copies the rest in a few long runs, so its cost on the event loop does not
// grow with years of history beyond one copy of the bytes. The text is byte for byte the
// compact encoding of the document's JSON object.
//
// Entries are known by identity. An entry changed in place must be reported by
// dropDay() for the day it is on and, when it moved, for the day it was on before.

#include "data/app_state/state_data.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

class DiaryText {
public:
    // Forgets the text of the entries that were on `day` when they were encoded.
    void dropDay(const QString& day);
    void clear();
    // The document's compact text for `entries`, in their order. Throws Json::exception
    // when an entry holds a text that is no UTF-8; what was kept stays as it was then.
    QByteArray document(const SharedList<DiaryEntry>& entries);
    // Encodes up to `count` entries that have no text yet, ahead of the save that needs
    // them; gives how many entries now have one.
    qsizetype encodeAhead(const SharedList<DiaryEntry>& entries, qsizetype count);

private:
    struct Piece {
        Shared<DiaryEntry> entry; // held, so no new entry can take its address
        qsizetype offset = 0;     // where its text starts in m_text
        qsizetype size = -1;      // -1 once dropped
        std::uint32_t day = 0;    // the hash of the day it was encoded on
    };
    // Where `entry` is among m_pieces, looked for first at `guess` and a little after it
    // (entries only ever leave the list or join it at the end); -1 when it has no piece.
    qsizetype find(const DiaryEntry* entry, qsizetype guess) const;

    QByteArray m_text;  // the pieces' texts back to back, with the document's punctuation
    QByteArray m_spare; // the text before it, kept for its memory
    std::vector<Piece> m_pieces;
};
