#pragma once
// Texts that repeat from record to record of a long list (a diary's days, its foods' names
// and units), decoded once while the list is read in place. While a SharedTexts is in force
// on a thread, the text readers (core/json_read.h) give a text under one of its keys the
// same QString as every earlier text of the same bytes under those keys: the list holds
// each such text once, and it is decoded and allocated once rather than once per record.

#include "core/json_input.h"

#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace json {

class SharedTexts {
public:
    // In force on this thread until it ends. The texts it keeps point into the checked text
    // they were read from, which must outlive it.
    explicit SharedTexts(std::span<const std::string_view> keys);
    ~SharedTexts();
    SharedTexts(const SharedTexts&) = delete;
    SharedTexts& operator=(const SharedTexts&) = delete;

    // The text of a text value read under `key`: shared as above when the SharedTexts in
    // force on this thread shares that key, else decoded.
    static QString read(const Value& value, const char* key);

private:
    struct Last {
        std::string_view raw;
        QString text;
    };
    // A text known by its bytes as written, quotes included. A table of its own rather
    // than a QHash: a look-up is most of the cost of a shared text, and a diary asks for
    // several in every record.
    struct Known {
        std::string_view raw; // empty while the slot is free
        std::uint64_t hash = 0;
        QString text;
    };
    // Which shared key `key` is, by its address.
    struct KeyGuess {
        const char* key = nullptr;
        int index = -1; // in keys_, or -1 when not shared
    };
    int keyIndex(const char* key);
    QString text(Last& last, const Value& value);
    const QString& known(const Value& value);

    std::span<const std::string_view> keys_;
    KeyGuess keyGuesses_[16];
    QVarLengthArray<Last, 8> last_; // per key: a record often repeats the one before
    std::vector<Known> known_;      // open addressing, a power of two in size
    std::size_t knownCount_ = 0;
    SharedTexts* outer_; // the one in force before, back in force after
};

} // namespace json
