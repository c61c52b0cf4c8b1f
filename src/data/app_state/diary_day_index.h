#pragma once
// Where the days of a long diary lie in its file, noted in a small file beside it, so that
// start-up reads the entries of the last days without reading years of history first.
//
// The file's entries are taken in blocks of `blockEntries`; each block is noted with where it
// starts (its first entry's opening brace, and that entry's place in the list) and the latest
// day among its entries (dayCode): a block whose latest day is before the first day wanted
// holds none of the entries wanted. A note holds for the file of the size and modification
// time it names, and for no other; whatever a note says is checked again once the whole file
// is read.

#include <QByteArray>
#include <QString>

class FileStore;

#include <cstdint>
#include <optional>
#include <vector>

namespace DiaryDayIndex {

inline constexpr std::int64_t blockEntries = 256;

struct Block {
    std::int64_t offset = 0;   // of its first entry's opening brace, in the file
    std::int64_t position = 0; // of its first entry in the list
    std::uint32_t latest = 0;  // the latest dayCode among its entries
    friend bool operator==(const Block&, const Block&) = default;
};

// Which file a note is of.
struct FileStamp {
    std::int64_t bytes = 0;
    std::int64_t modifiedMs = 0; // since the epoch
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
    // The file as it is now; nothing when it is missing.
    static std::optional<FileStamp> of(const QString& path);
};

struct Index {
    FileStamp file;
    std::int64_t entries = 0;
    std::vector<Block> blocks; // in file order
    friend bool operator==(const Index&, const Index&) = default;
};

// The note's file beside the diary's file, and its name's ending after the document's file.
QString fileBeside(const QString& diaryFile);
inline constexpr const char* besideSuffix = ".days";

// The blocks of a document text whose `count` entries begin at offsetOf(i) and are dated
// dayOf(i) (dayCode), in list order.
template <class OffsetOf, class DayOf>
std::vector<Block> blocksOf(std::int64_t count, OffsetOf&& offsetOf, DayOf&& dayOf)
{
    std::vector<Block> blocks;
    blocks.reserve(std::size_t((count + blockEntries - 1) / blockEntries));
    for (std::int64_t i = 0; i < count; ++i) {
        const std::uint32_t day = dayOf(i);
        if (i % blockEntries == 0)
            blocks.push_back({std::int64_t(offsetOf(i)), i, day});
        else if (day > blocks.back().latest)
            blocks.back().latest = day;
    }
    return blocks;
}

// Writes the note of the diary's file as the store holds it now, the file's `entries`
// entries in `blocks`, right after the file was written. A note that cannot be written is
// left out: start-up then reads the whole file, as it does without one.
void noteBeside(const FileStore& store, std::int64_t entries, std::vector<Block> blocks);

// The note beside `diaryFile` when it is of that file as it is now (the file is then one this
// program wrote, each entry's text as it encodes it); nothing otherwise.
std::optional<Index> noteOfTheFileAsItIs(const QString& diaryFile);
inline bool notesTheFileAsItIs(const QString& diaryFile)
{
    return noteOfTheFileAsItIs(diaryFile).has_value();
}
// The note beside `diaryFile` when that file has the size it names, whatever its time: a copy
// that did not keep the file's time (any copy but `cp -a`, a restore from a file backup) still
// finds its recent days through it, and whatever the note says is checked once the whole file
// is read. Nothing otherwise.
std::optional<Index> noteOfTheFileOfItsSize(const QString& diaryFile);

QByteArray encode(const Index& index);
// Nothing for a text that is not a sound note: unreadable, or blocks that do not follow one
// another in both the file and the list.
std::optional<Index> decode(const QByteArray& text);

// A stretch of the file to read for the entries dated from a day on: from a block's first
// entry to the next block not wanted (the last stretch to the end of the file), with the
// place in the list of its first entry.
struct Stretch {
    std::int64_t begin = 0;
    std::int64_t end = 0;
    std::int64_t position = 0;
    bool last = false; // it runs to the end of the list
};
// The stretches holding every entry dated `from` (a dayCode) or later, in file order.
std::vector<Stretch> stretchesFrom(const Index& index, std::uint32_t from);

} // namespace DiaryDayIndex
