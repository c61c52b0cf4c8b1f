#pragma once
// A page that its window builds once and keeps across opens: for a page that is costly to
// build, opened again and again, and that shows nothing but the state (no fields or choices
// of its own to start afresh). Closing it hides it instead of deleting it; the next open shows
// it again as a fresh one would open: scrolled to its top, and its views caught up with what
// changed while it was closed (they refresh only while it is open). It can be built and laid
// out ahead, in idle time (the shell does so once its tabs are built).
//
// It stays the Navigator's all along: on its stack while open, a hidden child of it while
// closed, so it goes with the window. Asked for while it is open already, a fresh page is
// given instead, deleted on closing as any other.
//
//     Navigator::of(this)->push(keptPage<AchievementsScreen>(this));

#include <QMetaObject>

#include <concepts>
#include <functional>

class Navigator;
class Page;
class QWidget;

namespace KeptPages {

using Make = std::function<Page*(QWidget* parent)>;

// The page of the kind to push on the Navigator of `context`'s window, ready to open;
// made by `make` when that window keeps none (and fresh, not kept, outside any Navigator).
Page* open(const QWidget* context, const QMetaObject& kind, const Make& make);
// Builds the page of the kind the Navigator keeps, unless it has one, and lays it out hidden
// at the Navigator's size in the look in force (`look` counts the changes of theme or text
// size the caller has seen). Returns whether it built one.
bool buildAhead(Navigator& navigator, const QMetaObject& kind, const Make& make, int look = 0);
// Lays out again, hidden, the first closed kept page that was laid out ahead for another size
// or look; returns whether there was one.
bool layOutAgain(Navigator& navigator, int look = 0);
// Whether closing `page` keeps it.
bool isKept(const Page* page);

} // namespace KeptPages

template <class P>
concept KeptPageKind = std::derived_from<P, Page> && std::constructible_from<P, QWidget*> && !requires
{
    typename P::Result; // its opener waits for a value: a page that closes with one starts afresh
};

template <KeptPageKind P>
P* keptPage(const QWidget* context)
{
    return static_cast<P*>(
        KeptPages::open(context, P::staticMetaObject, [](QWidget* parent) -> Page* { return new P(parent); }));
}

template <KeptPageKind P>
bool buildKeptPageAhead(Navigator& navigator, int look = 0)
{
    return KeptPages::buildAhead(
        navigator, P::staticMetaObject, [](QWidget* parent) -> Page* { return new P(parent); }, look);
}
