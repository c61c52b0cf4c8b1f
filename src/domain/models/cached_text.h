#pragma once
// A lazily computed text kept beside a record's fields (search and ingredient texts).
//
// It is not part of the record's value: it never takes part in ==, and a copy or a
// move starts empty, so a record copied and then edited can never carry the text of
// the one it was copied from. Records are not edited once shared, so a record's own
// text never goes stale.

#include <QString>

#include <optional>

class CachedText {
public:
    CachedText() = default;
    CachedText(const CachedText&) {}
    CachedText& operator=(const CachedText&)
    {
        value_.reset();
        return *this;
    }

    // The kept text, computing it with `compute` on first use.
    template <typename Compute>
    const QString& get(Compute&& compute) const
    {
        if (!value_)
            value_ = compute();
        return *value_;
    }

    bool operator==(const CachedText&) const { return true; }

private:
    mutable std::optional<QString> value_;
};
