#include "data/app_state/diary_text.h"

#include "data/store/file_store.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

const QByteArray opening = QByteArrayLiteral("{\"entries\":[");
const QByteArray closing = QByteArrayLiteral("]}");

// How far past its expected place an entry is looked for before the whole list is: far
// enough to pass over a deleted meal or day.
constexpr qsizetype lookAhead = 64;

std::uint32_t dayHash(const QString& day)
{
    return std::uint32_t(qHash(day));
}

} // namespace

void DiaryText::dropDay(const QString& day)
{
    // Entries sharing the hash of another day lose their text too; that only costs their encoding.
    const std::uint32_t hash = dayHash(day);
    for (Piece& piece : m_pieces) {
        if (piece.day == hash)
            piece.size = -1;
    }
}

void DiaryText::clear()
{
    m_spare = QByteArray();
    m_text.clear();
    m_pieces.clear();
}

qsizetype DiaryText::find(const DiaryEntry* entry, qsizetype guess) const
{
    const qsizetype count = qsizetype(m_pieces.size());
    const qsizetype stop = std::min(count, guess + lookAhead);
    for (qsizetype i = guess; i < stop; ++i) {
        if (m_pieces[size_t(i)].entry.get() == entry)
            return i;
    }
    if (guess >= count)
        return -1; // past the known entries: one added since
    for (qsizetype i = 0; i < count; ++i) {
        if (m_pieces[size_t(i)].entry.get() == entry)
            return i;
    }
    return -1;
}

QByteArray DiaryText::document(const SharedList<DiaryEntry>& entries)
{
    // First everything that can throw: the texts of the entries without a kept one.
    const qsizetype count = entries.size();
    std::vector<qsizetype> kept(size_t(count), -1); // the index of each entry's piece, or -1
    QList<QByteArray> fresh;
    qsizetype total = opening.size() + closing.size() + std::max<qsizetype>(0, count - 1);
    qsizetype guess = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = find(entries[i].get(), guess);
        if (at >= 0)
            guess = at + 1;
        if (at >= 0 && m_pieces[size_t(at)].size >= 0) {
            kept[size_t(i)] = at;
            total += m_pieces[size_t(at)].size;
        } else {
            fresh.append(FileStore::encode(entries[i]->toJson()));
            total += fresh.last().size();
        }
    }

    // Then the new text: kept pieces that follow each other in the old text are copied as
    // one run, their separating comma included.
    // The text before last, once the writer is done with it, takes the new one: a fresh
    // buffer of this size costs thousands of page faults.
    QByteArray text;
    if (m_spare.isDetached() && m_spare.capacity() >= total)
        text = std::move(m_spare);
    m_spare = QByteArray();
    std::vector<Piece> pieces;
    try {
        text.resize(total);
        pieces.resize(size_t(count));
        char* const start = text.data();
        char* out = start;
        const char* const old = m_text.constData();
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
        write(opening.constData(), opening.size());
        written = opening.size();
        qsizetype nextFresh = 0;
        for (qsizetype i = 0; i < count; ++i) {
            Piece& piece = pieces[size_t(i)];
            const qsizetype at = kept[size_t(i)];
            if (at >= 0) {
                Piece& was = m_pieces[size_t(at)];
                // Pieces lie one comma apart wherever they were put together.
                const bool continuesRun = runBegin >= 0 && was.offset == runEnd + 1;
                if (continuesRun) {
                    written += 1;
                } else {
                    endRun();
                    if (i > 0) {
                        write(",", 1);
                        written += 1;
                    }
                    runBegin = was.offset;
                }
                runEnd = was.offset + was.size;
                piece.offset = written;
                piece.size = was.size;
                piece.day = was.day;
                // An entry listed twice finds its piece taken the second time.
                piece.entry = was.entry ? std::move(was.entry) : entries[i];
            } else {
                endRun();
                if (i > 0) {
                    write(",", 1);
                    written += 1;
                }
                const QByteArray& encoded = fresh[nextFresh++];
                write(encoded.constData(), encoded.size());
                piece.offset = written;
                piece.size = encoded.size();
                piece.day = dayHash(entries[i]->date);
                piece.entry = entries[i];
            }
            written += piece.size;
        }
        endRun();
        write(closing.constData(), closing.size());
        Q_ASSERT(out - start == total);
    } catch (...) {
        clear(); // pieces may have been moved out: nothing kept can be trusted
        throw;
    }
    m_spare = std::exchange(m_text, text);
    m_pieces = std::move(pieces);
    return text;
}

qsizetype DiaryText::encodeAhead(const SharedList<DiaryEntry>& entries, qsizetype count)
{
    // Before the first save the pieces follow the diary's order; their texts go back to
    // back, comma-separated, so that the first save copies them as one run.
    const qsizetype from = qsizetype(m_pieces.size());
    const qsizetype end = std::min(entries.size(), from + count);
    for (qsizetype i = from; i < end; ++i) {
        const QByteArray encoded = FileStore::encode(entries[i]->toJson());
        if (!m_text.isEmpty())
            m_text.append(',');
        m_pieces.push_back({entries[i], m_text.size(), encoded.size(), dayHash(entries[i]->date)});
        m_text.append(encoded);
    }
    return std::max(end, from);
}
