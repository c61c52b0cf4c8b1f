#pragma once
// What each component of the theme looks like in each state: the colours of its fill, text
// and border, computed from a theme. The application style paints with them and sets them in
// the widgets' palettes; the contrast test reads them.
//
// Colours carry whole 8-bit channels, so that a state layer blends to the same pixels
// wherever it is drawn.

#include "ui/theme/theme.h"

#include <QColor>
#include <QList>
#include <QStyle>

struct TdLook {
    QColor fill;   // transparent where the component shows what is behind it
    QColor text;   // its label, text or glyph
    QColor border; // transparent where it has none
};

// The interaction states a look depends on. A disabled control is never hovered.
struct TdState {
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;
    bool checked = false;
    bool focused = false;
};

// The state a style option describes.
TdState tdState(QStyle::State state);

// `colour` at `opacity` per cent of its own alpha.
QColor tdTranslucent(QColor colour, qreal opacity);
// `layer` at `opacity` per cent laid over the opaque `base`: Material's hover and pressed state layers.
QColor tdLayered(const QColor& base, const QColor& layer, qreal opacity);

// The push buttons, chips and segments; `inSnackBar` for an action on a snack bar.
enum class TdButtonKind { filled, tonal, outlined, outlinedError, text, destructive, snackBarAction, chip, segment };
TdLook tdButtonLook(const ThemeData& theme, TdButtonKind kind, const TdState& state, bool inSnackBar = false);

// Text fields (one-line, multi-line, drop-down, spin box), with `hasError` set by the view.
TdLook tdFieldLook(const ThemeData& theme, const TdState& state, bool hasError);
// The selection in a text field: its background and the selected text.
TdLook tdFieldSelectionLook(const ThemeData& theme);

// The list of a drop-down field and one of its rows (`state.hovered`: the row under the
// pointer or the keyboard's current one).
TdLook tdPopupLook(const ThemeData& theme);
TdLook tdPopupRowLook(const ThemeData& theme, const TdState& state);

// A tab of a tab bar (`state.checked`: the current tab); its border is the line under it.
TdLook tdTabLook(const ThemeData& theme, const TdState& state);

// A navigation destination drawn as a tool button (`state.checked`: the current one).
TdLook tdNavItemLook(const ThemeData& theme, const TdState& state);

// The containers named by a QFrame's "component"; `scrolledUnder` for an app bar with
// content under it (it gains a line at its bottom).
TdLook tdContainerLook(const ThemeData& theme, TdComponent component, bool scrolledUnder = false);

// A label's colour in its tone.
QColor tdToneColour(const ThemeData& theme, TdTextTone tone);

// Sliders: the track before the handle (and the handle), and after it.
struct TdSliderLook {
    QColor done;
    QColor rest;
    QColor ring; // the keyboard's focus ring around the handle
};
TdSliderLook tdSliderLook(const ThemeData& theme, bool enabled);

// The linear progress bar: its track and its indicator.
struct TdProgressLook {
    QColor track;
    QColor indicator;
};
TdProgressLook tdProgressLook(const ThemeData& theme);

// A tool tip.
TdLook tdToolTipLook(const ThemeData& theme);

// Every look that shows text, by name, with the backgrounds it stands on (its own fill laid
// over what is behind it), for checking contrast. Disabled states are left out: their dim
// look is meant to recede.
struct TdLookSample {
    QString name;
    QColor text;
    QList<QColor> backgrounds;
};
QList<TdLookSample> tdTextLooks(const ThemeData& theme);
