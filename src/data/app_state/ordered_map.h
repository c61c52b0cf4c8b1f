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

    bool contains(const QString& key) const { return index_.contains(key); }
    qsizetype size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }

    const V* find(const QString& key) const
    {
        auto it = index_.constFind(key);
        return it == index_.cend() ? nullptr : &entries_[*it].second;
    }
    V* find(const QString& key)
    {
        auto it = index_.constFind(key);
        return it == index_.cend() ? nullptr : &entries_[*it].second;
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
        index_.insert(key, entries_.size());
        entries_.append({key, std::move(value)});
    }

    bool remove(const QString& key)
    {
        auto it = index_.find(key);
        if (it == index_.end())
            return false;
        const qsizetype at = *it;
        entries_.removeAt(at);
        index_.erase(it);
        for (auto& pos : index_) {
            if (pos > at)
                --pos;
        }
        return true;
    }

    void clear()
    {
        entries_.clear();
        index_.clear();
    }

    QStringList keys() const
    {
        QStringList out;
        out.reserve(entries_.size());
        for (const Entry& e : entries_)
            out.append(e.first);
        return out;
    }

    auto begin() const { return entries_.cbegin(); }
    auto end() const { return entries_.cend(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    QList<Entry> entries_;
    QHash<QString, qsizetype> index_;
};
