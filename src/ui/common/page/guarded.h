#pragma once
// Callbacks of pages, dialogs and platform answers run later, when the view that asked may
// be gone. guarded(owner, f) gives a callable that runs f only while owner still exists:
//
//     navigator->push<double>(page, guarded(this, [this](std::optional<double> v) { ... }));

#include <QObject>
#include <QPointer>

#include <utility>

template <class F>
auto guarded(const QObject* owner, F f)
{
    return [owner = QPointer<const QObject>(owner), f = std::move(f)](auto&&... args) {
        if (owner)
            f(std::forward<decltype(args)>(args)...);
    };
}
