#pragma once
// A map from text keys that keeps insertion order (documents write their maps in
// that order) and still finds a key without walking the list.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

template <typename V>
class OrderedMap {
public:
    using Entry = QPair<QString, V>;

    bool contains(const QString& key) const { return m_index.contains(key); }
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

    const V* find(const QString& key) const
    {
        auto it = m_index.constFind(key);
        return it == m_index.cend() ? nullptr : &m_entries[*it].second;
    }
    V* find(const QString& key)
    {
        auto it = m_index.constFind(key);
        return it == m_index.cend() ? nullptr : &m_entries[*it].second;
    }
    V value(const QString& key, const V& fallback = V()) const
    {
        const V* v = find(key);
        return v ? *v : fallback;
    }

    // A new key goes last; an existing key keeps its place and takes the new value.
    void insert(const QString& key, V value)
    {
        if (V* existing = find(key)) {
            *existing = std::move(value);
            return;
        }
        m_index.insert(key, m_entries.size());
        m_entries.append({key, std::move(value)});
    }

    bool remove(const QString& key)
    {
        auto it = m_index.find(key);
        if (it == m_index.end())
            return false;
        const qsizetype at = *it;
        m_entries.removeAt(at);
        m_index.erase(it);
        for (auto& pos : m_index) {
            if (pos > at)
                --pos;
        }
        return true;
    }

    void clear()
    {
        m_entries.clear();
        m_index.clear();
    }

    QStringList keys() const
    {
        QStringList out;
        out.reserve(m_entries.size());
        for (const Entry& e : m_entries)
            out.append(e.first);
        return out;
    }

    auto begin() const { return m_entries.cbegin(); }
    auto end() const { return m_entries.cend(); }

    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
};
