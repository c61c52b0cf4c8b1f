#include "data/app_state/diary_text.h"

#include "data/store/file_store.h"

#include <algorithm>

namespace {

const QByteArray opening = QByteArrayLiteral("{\"entries\":[");
const QByteArray closing = QByteArrayLiteral("]}");

} // namespace

void DiaryText::dropDay(const QString& day)
{
    const auto listed = m_byDay.find(day);
    if (listed == m_byDay.end())
        return;
    for (const DiaryEntry* entry : *listed) {
        // An entry moved to another day since is listed there too, under its new day.
        const auto found = m_entries.find(entry);
        if (found != m_entries.end() && found->day == day)
            m_entries.erase(found);
    }
    m_byDay.erase(listed);
}

void DiaryText::clear()
{
    m_entries.clear();
    m_byDay.clear();
}

const QByteArray& DiaryText::textOf(const Shared<DiaryEntry>& entry)
{
    auto found = m_entries.find(entry.get());
    if (found == m_entries.end() || found->day != entry->date) {
        Encoded encoded{entry, entry->date, FileStore::encode(entry->toJson())};
        m_byDay[entry->date].append(entry.get());
        found = m_entries.insert(entry.get(), std::move(encoded));
    }
    return found->text;
}

QList<QByteArray> DiaryText::parts(const SharedList<DiaryEntry>& entries)
{
    QList<QByteArray> out;
    out.reserve(entries.size());
    for (const Shared<DiaryEntry>& entry : entries)
        out.append(textOf(entry));
    return out;
}

qsizetype DiaryText::encodeAhead(const SharedList<DiaryEntry>& entries, qsizetype from, qsizetype count)
{
    const qsizetype end = std::min(entries.size(), from + count);
    for (qsizetype i = from; i < end; ++i)
        textOf(entries[i]);
    return end;
}

QByteArray DiaryText::join(const QList<QByteArray>& parts)
{
    qsizetype size = opening.size() + closing.size() + parts.size();
    for (const QByteArray& part : parts)
        size += part.size();
    QByteArray text;
    text.reserve(size);
    text.append(opening);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text.append(',');
        text.append(parts[i]);
    }
    text.append(closing);
    return text;
}
