#include "data/app_state/diary_text.h"

#include "data/app_state/day_code.h"
#include "data/store/file_store.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

const QByteArray opening = QByteArrayLiteral("{\"entries\":[");
const QByteArray closing = QByteArrayLiteral("]}");

// How far past its expected place an entry is looked for before the whole list is: far
// enough to pass over a deleted meal or day.
constexpr qsizetype lookAhead = 64;

template <class Pieces>
std::vector<DiaryDayIndex::Block> blocksOfPieces(const Pieces& pieces)
{
    return DiaryDayIndex::blocksOf(
        std::int64_t(pieces.size()), [&](std::int64_t i) { return pieces[std::size_t(i)].offset; },
        [&](std::int64_t i) { return pieces[std::size_t(i)].day; });
}

} // namespace

void DiaryText::dropDay(const QString& day)
{
    // Entries of a date that is no day key and shares the hash of another lose their text
    // too; that only costs their encoding.
    const std::uint32_t hash = dayCode(day);
    for (Piece& piece : pieces_) {
        if (piece.day == hash)
            piece.size = -1;
    }
    if (sequence_ > keptSequence_) // a draft may be out: its text must lose the day too
        dropsSince_.emplace_back(sequence_, hash);
}

void DiaryText::clear()
{
    spare_ = QByteArray();
    text_.clear();
    pieces_.clear();
    clearedAt_ = sequence_;
    dropsSince_.clear();
}

qsizetype DiaryText::find(const DiaryEntry* entry, qsizetype guess) const
{
    const qsizetype count = qsizetype(pieces_.size());
    const qsizetype stop = std::min(count, guess + lookAhead);
    for (qsizetype i = guess; i < stop; ++i) {
        if (pieces_[size_t(i)].entry.get() == entry)
            return i;
    }
    if (guess >= count)
        return -1; // past the known entries: one added since
    for (qsizetype i = 0; i < count; ++i) {
        if (pieces_[size_t(i)].entry.get() == entry)
            return i;
    }
    return -1;
}

std::shared_ptr<DiaryText::Draft> DiaryText::draft(const SharedList<DiaryEntry>& entries)
{
    auto draft = std::make_shared<Draft>();
    draft->sequence_ = ++sequence_;
    draft->entries_ = entries;
    draft->kept_ = text_;
    // The text before last, once the writer is done with it, may take the new one: a fresh
    // buffer of this size costs thousands of page faults.
    if (spare_.isDetached())
        draft->buffer_ = std::exchange(spare_, QByteArray());
    const qsizetype count = entries.size();
    draft->parts_.resize(size_t(count));
    qsizetype guess = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = find(entries[i].get(), guess);
        if (at >= 0)
            guess = at + 1;
        Draft::Part& part = draft->parts_[size_t(i)];
        if (at >= 0 && pieces_[size_t(at)].size >= 0) {
            const Piece& kept = pieces_[size_t(at)];
            part = {kept.offset, kept.size, kept.day};
        } else {
            draft->copies_.push_back(*entries[i]); // the entry may change before it is encoded
        }
    }
    return draft;
}

const QByteArray& DiaryText::Draft::compose()
{
    if (composed_)
        return text_;
    // First everything that can throw: the texts of the copied entries.
    const qsizetype count = entries_.size();
    QList<QByteArray> fresh;
    fresh.reserve(qsizetype(copies_.size()));
    qsizetype total = opening.size() + closing.size() + std::max<qsizetype>(0, count - 1);
    for (const Part& part : parts_) {
        if (part.size >= 0) {
            total += part.size;
        } else {
            fresh.append(FileStore::encode(copies_[size_t(fresh.size())].toJson()));
            total += fresh.last().size();
        }
    }

    std::vector<Piece> pieces(static_cast<size_t>(count));
    if (copies_.empty() && total == kept_.size() && isKeptAsItStands()) {
        // Nothing changed or moved since the kept text was made: it is the text, shared
        // rather than copied.
        for (qsizetype i = 0; i < count; ++i) {
            const Part& part = parts_[size_t(i)];
            pieces[size_t(i)] = {entries_[i], part.offset, part.size, part.day};
        }
        finish(std::exchange(kept_, {}), std::move(pieces));
        return text_;
    }

    // Then the text: kept parts that follow each other in the old text are copied as one
    // run, their separating comma included.
    QByteArray text;
    if (buffer_.capacity() >= total)
        text = std::move(buffer_);
    buffer_ = QByteArray();
    text.resize(total);
    char* const start = text.data();
    char* out = start;
    const char* const old = kept_.constData();
    const auto write = [&out](const char* bytes, qsizetype size) {
        std::memcpy(out, bytes, size_t(size));
        out += size;
    };
    qsizetype runBegin = -1;
    qsizetype runEnd = -1;
    qsizetype written = 0; // the new text's length, the run not yet copied included
    const auto endRun = [&] {
        if (runBegin >= 0)
            write(old + runBegin, runEnd - runBegin);
        runBegin = -1;
    };
    const auto separate = [&](qsizetype i) {
        if (i > 0) {
            write(",", 1);
            written += 1;
        }
    };
    write(opening.constData(), opening.size());
    written = opening.size();
    qsizetype nextFresh = 0;
    for (qsizetype i = 0; i < count; ++i) {
        Piece& piece = pieces[size_t(i)];
        const Part& part = parts_[size_t(i)];
        if (part.size >= 0) {
            // Pieces lie one comma apart wherever they were put together.
            if (runBegin >= 0 && part.offset == runEnd + 1) {
                written += 1;
            } else {
                endRun();
                separate(i);
                runBegin = part.offset;
            }
            runEnd = part.offset + part.size;
            piece.size = part.size;
            piece.day = part.day;
        } else {
            endRun();
            separate(i);
            const QByteArray& encoded = fresh[nextFresh];
            write(encoded.constData(), encoded.size());
            piece.size = encoded.size();
            piece.day = dayCode(copies_[size_t(nextFresh)].date);
            ++nextFresh;
        }
        piece.offset = written;
        piece.entry = entries_[i];
        written += piece.size;
    }
    endRun();
    write(closing.constData(), closing.size());
    Q_ASSERT(out - start == total);
    finish(std::move(text), std::move(pieces));
    return text_;
}

bool DiaryText::Draft::isKeptAsItStands() const
{
    qsizetype next = opening.size();
    for (const Part& part : parts_) {
        if (part.offset != next)
            return false;
        next = part.offset + part.size + 1; // past its comma
    }
    return true;
}

void DiaryText::Draft::finish(QByteArray text, std::vector<Piece> pieces)
{
    text_ = std::move(text);
    pieces_ = std::move(pieces);
    // What it was made from goes now, so that the old text can serve as the next spare.
    kept_ = QByteArray();
    copies_ = {};
    entries_ = {};
    parts_ = {};
    composed_ = true;
}

void DiaryText::adopt(Draft& composed)
{
    const std::uint64_t sequence = composed.sequence_;
    if (!composed.composed_ || composed.taken_ || sequence <= keptSequence_ || sequence <= clearedAt_)
        return;
    spare_ = std::exchange(text_, composed.text_);
    pieces_ = std::move(composed.pieces_);
    composed.taken_ = true;
    keptSequence_ = sequence;
    // The days dropped after the draft was taken; the earlier ones it was drafted without.
    std::erase_if(dropsSince_, [sequence](const auto& drop) { return drop.first < sequence; });
    for (const auto& [after, hash] : dropsSince_) {
        for (Piece& piece : pieces_) {
            if (piece.day == hash)
                piece.size = -1;
        }
    }
    if (sequence_ == keptSequence_) // no later draft is out
        dropsSince_.clear();
}

bool DiaryText::isLaidOut(const QByteArray& text, const std::vector<Placed>& placed)
{
    if (!text.startsWith(opening) || !text.endsWith(closing))
        return false;
    // The entries follow one another one comma apart, from the opening to the closing.
    qsizetype next = opening.size();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (i > 0) {
            if (next >= text.size() || text[next] != ',')
                return false;
            ++next;
        }
        if (placed[i].offset != next || placed[i].size <= 0)
            return false;
        next += placed[i].size;
    }
    return next == text.size() - closing.size();
}

bool DiaryText::holdsItsEncodings(const QByteArray& text, const SharedList<DiaryEntry>& entries,
                                  const std::vector<Placed>& placed)
{
    if (qsizetype(placed.size()) != entries.size() || !isLaidOut(text, placed))
        return false;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const QByteArray encoded = FileStore::encode(entries[qsizetype(i)]->toJson());
        if (encoded.size() != placed[i].size ||
            std::memcmp(encoded.constData(), text.constData() + placed[i].offset, std::size_t(encoded.size())) != 0)
            return false;
    }
    return true;
}

std::optional<DiaryText::Encoded> DiaryText::encodeAll(const SharedList<DiaryEntry>& entries, qsizetype sizeHint)
{
    // Laid out as a draft composes it: the entries one comma apart between the document's
    // opening and closing.
    Encoded encoded;
    encoded.text.reserve(sizeHint);
    encoded.text.append(opening);
    encoded.placed.reserve(std::size_t(entries.size()));
    try {
        for (const Shared<DiaryEntry>& entry : entries) {
            if (!encoded.placed.empty())
                encoded.text.append(',');
            const QByteArray text = FileStore::encode(entry->toJson());
            encoded.placed.push_back({encoded.text.size(), text.size(), dayCode(entry->date)});
            encoded.text.append(text);
        }
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    encoded.text.append(closing);
    return encoded;
}

bool DiaryText::keep(QByteArray text, const SharedList<DiaryEntry>& entries, const std::vector<Placed>& placed)
{
    clear();
    if (qsizetype(placed.size()) != entries.size() || !isLaidOut(text, placed))
        return false;
    pieces_.reserve(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        pieces_.push_back({entries[qsizetype(i)], placed[i].offset, placed[i].size, placed[i].day});
    text_ = std::move(text);
    // Kept as a draft's text is, after the clear: the drafts taken before it are out of date.
    keptSequence_ = ++sequence_;
    return true;
}

std::vector<DiaryDayIndex::Block> DiaryText::dayBlocks() const
{
    return blocksOfPieces(pieces_);
}

std::vector<DiaryDayIndex::Block> DiaryText::Draft::dayBlocks() const
{
    return blocksOfPieces(pieces_);
}

QByteArray DiaryText::document(const SharedList<DiaryEntry>& entries)
{
    const std::shared_ptr<Draft> made = draft(entries);
    made->compose();
    adopt(*made);
    return text_;
}
