#pragma once
// The diary document's compact text, kept whole together with where each entry's text
// lies in it: a save encodes again only the entries of the days changed since the last
// save and copies the rest in a few long runs, so its cost on the event loop does not
// grow with years of history beyond one copy of the bytes. The text is byte for byte the
// compact encoding of the document's JSON object.
//
// The text can also be made off the event loop: a draft, taken on the event loop, holds
// the kept runs and copies of the entries that have no text yet, so that another thread
// can compose it while the entries change; adopting the composed draft makes it the kept
// text, with the days changed meanwhile dropped again.
//
// Entries are known by identity. An entry changed in place must be reported by
// dropDay() for the day it is on and, when it moved, for the day it was on before.
//
// A text read from a file can be kept as it is (keep()): the diary's own file right after a
// load, or a restored backup's diary, so that the first save or backup after it copies the
// text rather than encoding every entry; only a text known to hold each entry as this class
// encodes it (DiaryRead::asEncoded) is kept.

#include "data/app_state/diary_day_index.h"
#include "data/app_state/state_data.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class DiaryText {
    struct Piece {
        Shared<DiaryEntry> entry; // held, so no new entry can take its address
        qsizetype offset = 0;     // where its text starts in the text
        qsizetype size = -1;      // -1 once dropped
        std::uint32_t day = 0;    // dayCode of the day it was encoded on
    };

public:
    // Where one entry's text lies in a text of the whole document, and its day (dayCode).
    struct Placed {
        qsizetype offset = 0;
        qsizetype size = 0;
        std::uint32_t day = 0;
    };

    // The document's text for the entries as they were when it was taken. Composed once, on
    // any one thread; read by the event loop only once composed.
    class Draft {
    public:
        // The document's compact text. Throws Json::exception when an entry holds a text
        // that is no UTF-8; a draft that threw gives nothing to adopt.
        const QByteArray& compose();
        // Whether composing encodes entries, or only copies kept text.
        bool encodes() const { return !copies_.empty(); }
        // Once composed: the entries its text holds, and its day index (DiaryDayIndex).
        std::int64_t entries() const { return std::int64_t(pieces_.size()); }
        std::vector<DiaryDayIndex::Block> dayBlocks() const;

    private:
        friend class DiaryText;
        // Whether the kept parts, in order, are the kept text's own entries as they lie in it.
        bool isKeptAsItStands() const;
        void finish(QByteArray text, std::vector<Piece> pieces);
        struct Part {
            qsizetype offset = 0; // in `kept`; unused for a copied entry
            qsizetype size = -1;  // -1: the entry is copied into `copies`, to be encoded
            std::uint32_t day = 0;
        };
        std::uint64_t sequence_ = 0;
        SharedList<DiaryEntry> entries_; // the handles, in the document's order
        QByteArray kept_;                // the kept text the parts are copied from
        QByteArray buffer_;              // a spare buffer the text may be written into
        std::vector<Part> parts_;        // one per entry
        std::vector<DiaryEntry> copies_; // the entries without a kept text, in order
        QByteArray text_;
        std::vector<Piece> pieces_;
        bool composed_ = false;
        bool taken_ = false; // its pieces went to the kept text
    };

    // Forgets the text of the entries that were on `day` when they were encoded.
    void dropDay(const QString& day);
    void clear();
    // Keeps `text` as the document's text for `entries`, each entry's text lying where
    // `placed` (in the entries' order) says, in place of anything kept before: true when the
    // text is laid out as this class writes it ({"entries":[, the entries one comma apart,
    // ]}), else nothing is kept. The texts of the entries are taken as they are: a file
    // written by this program holds each as it encodes it.
    bool keep(QByteArray text, const SharedList<DiaryEntry>& entries, const std::vector<Placed>& placed);
    // Whether `text` is laid out as keep() asks, its entries where `placed` says.
    static bool isLaidOut(const QByteArray& text, const std::vector<Placed>& placed);
    // Whether, besides, each entry's text is the entry as this class encodes it (a text from
    // elsewhere may write a number or leave out a member otherwise): each entry is encoded.
    static bool holdsItsEncodings(const QByteArray& text, const SharedList<DiaryEntry>& entries,
                                  const std::vector<Placed>& placed);
    // The document's compact text for `entries`, made apart from any kept text, with where
    // each entry's text lies in it (in the entries' order): what keep() takes. Nothing when an
    // entry holds a text that is no UTF-8. Any thread may make it while nothing changes the
    // entries; `sizeHint` is the text's likely size.
    struct Encoded {
        QByteArray text;
        std::vector<Placed> placed;
    };
    static std::optional<Encoded> encodeAll(const SharedList<DiaryEntry>& entries, qsizetype sizeHint = 0);
    // The day index of the kept text (DiaryDayIndex); empty while nothing is kept.
    std::vector<DiaryDayIndex::Block> dayBlocks() const;
    // The document's compact text for `entries`, in their order, made and kept at once.
    // Throws Json::exception when an entry holds a text that is no UTF-8; what was kept
    // stays as it was then.
    QByteArray document(const SharedList<DiaryEntry>& entries);
    // A draft of the document for `entries` as they are now.
    std::shared_ptr<Draft> draft(const SharedList<DiaryEntry>& entries);
    // Keeps the composed draft's text, unless a later one is kept already or the whole
    // text was dropped since it was taken; the days dropped since are dropped from it.
    void adopt(Draft& composed);

private:
    // Where `entry` is among pieces_, looked for first at `guess` and a little after it
    // (entries only ever leave the list or join it at the end); -1 when it has no piece.
    qsizetype find(const DiaryEntry* entry, qsizetype guess) const;

    QByteArray text_;  // the pieces' texts back to back, with the document's punctuation
    QByteArray spare_; // the text before it, kept for its memory
    std::vector<Piece> pieces_;
    // Drafts are numbered as they are taken; the kept text is that of draft keptSequence_.
    std::uint64_t sequence_ = 0;
    std::uint64_t keptSequence_ = 0;
    std::uint64_t clearedAt_ = 0; // drafts numbered up to this one predate the last clear
    // The days dropped while a later draft than the kept one may be out, each with the
    // number of the latest draft taken before the drop.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> dropsSince_;
};
