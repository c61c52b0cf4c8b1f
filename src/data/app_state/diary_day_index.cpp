/*
 * Writes and reads a small JSON note beside the diary file that divides it into blocks, each with
 * its byte offset, its position in the entry list and its latest day code. noteBeside() stamps the
 * note with the file's size and modification time, and the two look-ups return it only while the
 * stamp still fits. decode() gives nothing for a note that breaks a rule, and stretchesFrom()
 * relies on the block order checked there to turn the index into the byte ranges worth reading.
 */
#include "data/app_state/diary_day_index.h"

#include "core/json_read.h"
#include "data/app_state/document_names.h"
#include "data/store/file_store.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace DiaryDayIndex {

std::optional<FileStamp> FileStamp::of(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    return FileStamp{info.size(), info.lastModified().toMSecsSinceEpoch()};
}

QString fileBeside(const QString& diaryFile)
{
    return diaryFile + QLatin1String(besideSuffix);
}

void noteBeside(const FileStore& store, std::int64_t entries, std::vector<Block> blocks)
{
    const QString diary = DocumentName::diary;
    // The stamp comes from the file on disk, so the diary has to be written before this is called.
    // With no file there is nothing to describe and no note is written.
    const std::optional<FileStamp> file = FileStamp::of(store.file(diary));
    if (!file)
        return;
    store.writeBeside(diary, QLatin1String(besideSuffix), encode({*file, entries, std::move(blocks)}));
}

namespace {

std::optional<Index> noteBesideOf(const QString& diaryFile)
{
    QFile note(fileBeside(diaryFile));
    if (!note.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decode(note.readAll());
}

} // namespace

std::optional<Index> noteOfTheFileAsItIs(const QString& diaryFile)
{
    std::optional<Index> index = noteBesideOf(diaryFile);
    // Size and time must both match. A missing diary gives an empty stamp, which equals no stored
    // one.
    if (!index || FileStamp::of(diaryFile) != index->file)
        return std::nullopt;
    return index;
}

std::optional<Index> noteOfTheFileOfItsSize(const QString& diaryFile)
{
    std::optional<Index> index = noteBesideOf(diaryFile);
    const std::optional<FileStamp> file = FileStamp::of(diaryFile);
    // Size alone is compared, so a file copied with a new time still matches; equal size does not
    // prove equal content.
    if (!index || !file || file->bytes != index->file.bytes)
        return std::nullopt;
    return index;
}

QByteArray encode(const Index& index)
{
    Json blocks = Json::array();
    for (const Block& b : index.blocks)
        blocks.push_back(Json::array({b.offset, b.position, b.latest}));
    Json note = Json::object();
    note["file"] = {{"bytes", index.file.bytes}, {"modified", index.file.modifiedMs}};
    note["entries"] = index.entries;
    note["blocks"] = std::move(blocks);
    const std::string text = note.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}

namespace {

std::int64_t wholeNumber(const json::Value* value)
{
    // Covers a missing key (null), a fraction, text and a negative number alike; decode() catches
    // the exception and returns no index.
    if (!value || !value->isInteger() || value->integer() < 0)
        throw std::invalid_argument("not a count");
    return value->integer();
}

} // namespace

std::optional<Index> decode(const QByteArray& text)
{
    const std::optional<json::Document> document = json::Document::parse(text);
    if (!document || !document->root().isObject())
        return std::nullopt;
    try {
        Index index;
        const json::Object note(document->root());
        const json::Value* file = note.find("file");
        const json::Value* blocks = note.find("blocks");
        if (!file || !file->isObject() || !blocks || !blocks->isArray())
            return std::nullopt;
        const json::Object stamp(*file);
        index.file = {wholeNumber(stamp.find("bytes")), wholeNumber(stamp.find("modified"))};
        index.entries = wholeNumber(note.find("entries"));
        for (const json::Value& item : json::Array(*blocks)) {
            if (!item.isArray())
                return std::nullopt;
            std::vector<std::int64_t> numbers;
            for (const json::Value& number : json::Array(item))
                numbers.push_back(wholeNumber(&number));
            // The third number is narrowed to 32 bits below, so a larger one is refused rather
            // than cut short.
            if (numbers.size() != 3 || numbers[2] > std::int64_t(UINT32_MAX))
                return std::nullopt;
            const Block block{numbers[0], numbers[1], std::uint32_t(numbers[2])};
            // Each block starts past the one before, in the file and in the list.
            const bool follows = index.blocks.empty() ? block.position == 0
                                                      : block.offset > index.blocks.back().offset &&
                                                            block.position > index.blocks.back().position;
            // With 1000 bytes and 50 entries, blocks at offset 2, position 0 and offset 400,
            // position 20 pass; a third at offset 400 fails, as does one at position 50.
            if (!follows || block.offset >= index.file.bytes || block.position >= index.entries)
                return std::nullopt;
            index.blocks.push_back(block);
        }
        // A diary with entries needs at least one block, and one without entries may have none.
        if (index.blocks.empty() != (index.entries == 0))
            return std::nullopt;
        return index;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<Stretch> stretchesFrom(const Index& index, std::uint32_t from)
{
    std::vector<Stretch> stretches;
    const std::size_t count = index.blocks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Block& block = index.blocks[i];
        // Nothing in this block reaches `from`. Codes of texts that are not day keys lie above
        // every day key, so a block whose latest is such a code is kept for any day asked for.
        if (block.latest < from)
            continue;
        const bool last = i + 1 == count;
        // A block stores no end: it runs to the next block's offset, or to the end of the file.
        const std::int64_t end = last ? index.file.bytes : index.blocks[i + 1].offset;
        // With blocks at 2, 400 and 700 in 1000 bytes, wanting the last two gives one stretch, 400
        // to 1000; wanting the first and last gives 2 to 400 and 700 to 1000. A joined stretch
        // keeps the position of its first block.
        if (!stretches.empty() && stretches.back().end == block.offset) {
            stretches.back().end = end; // the block right after the last one wanted
            stretches.back().last = last;
        } else {
            stretches.push_back({block.offset, end, block.position, last});
        }
    }
    return stretches;
}

} // namespace DiaryDayIndex
