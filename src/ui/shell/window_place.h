#pragma once
// Where the main window opens. It comes back where it was when it last closed (size,
// position, maximised or not, kept in the settings) while that place is still on one of the
// screens connected now; otherwise, and the first time, it opens at its preferred size made
// to fit the primary screen and centred on it.

#include <QList>
#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

struct WindowPlace {
    QRect geometry; // the normal (not maximised) geometry, without the window frame
    bool maximized = false;
    QRect screen; // the available area of the screen it opens on

    bool operator==(const WindowPlace&) const = default;
};

// `preferred`, made smaller where needed so that the window and its `frame` fit in
// `available`, centred there.
QRect fittedGeometry(const QRect& available, QSize preferred, const QMargins& frame);

// The place to open at on screens with these available areas (the primary screen's
// first): the remembered one, exactly while it lies wholly on one of them, else moved and
// shrunk onto the screen it overlaps most, or, when it overlaps none or nothing is
// remembered, the fitted default on the primary screen.
WindowPlace openingPlace(const std::optional<WindowPlace>& remembered, const QList<QRect>& screens, QSize preferred,
                         const QMargins& frame);

// Puts the window, not shown yet, where it opens on the connected screens, so that what it
// holds is laid out for that size (a maximised one for its normal size, as Qt restores it).
// Its minimum size shrinks to what the screen has room for.
void placeWindow(QWidget& window, QSize preferred);
// The same on screens with these available areas, the primary screen's first.
void placeWindow(QWidget& window, QSize preferred, const QList<QRect>& screens);
// Keeps the window's place for the next run.
void rememberWindowPlace(const QWidget& window);
