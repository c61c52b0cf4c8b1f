#pragma once
// The application's light theme in its two modes, normal and high contrast.
//
// buildTheme(highContrast) makes the complete theme of a mode: the Material 3 colour
// scheme, the type scale, the application's own colours (TdColors) and a QPalette.
// applyTheme() installs it on the application; TdThemeSwitcher (ui/theme/theme_switcher.h) does
// the same, with a short cross-fade when the mode changes.
//
// Views read the current theme through TdTheme:
//     TdTheme::td().kcal                       the application's own colours
//     TdTheme::colors().primary                the Material colour scheme
//     TdTheme::text()[TdTextRole::titleLarge]  text styles (font(), lineHeightPixels())
// Custom-painted views read them in paintEvent and keep no copies; anything that must
// cache a colour refreshes on TdTheme::notifier().changed().
//
// Widgets choose their look with dynamic properties, set before the widget is first shown
// or through the TdTheme setters (which apply the look at once, where the value changes):
//     "textRole"   a TdTextRole name ("titleLarge"): the widget's font
//     "textTone"   "muted", "primary", "error", "warning", "success": a label's colour
//     "component"  a TdComponent name ("card", "outlinedButton", ...): the widget's look;
//                  a QPushButton without one is a filled button
//     "hasError"   true on a text field: its border turns to the error colour
//     "scrolledUnder"  true on an app bar while content scrolls under it
//     "segmentEdge"    "first", "middle" or "last" on a segment: which ends are rounded
//     "struck"     true on a label: its text is struck through
//     "textWeight" a font weight over the theme's font (TdTheme::setTextWeight)
//     "buttonHeight"   a push button's fixed height, taller than the theme's (setButtonHeight)
// After changing one of them by hand, call TdTheme::restyle(widget).
// The application style (ui/theme/theme_style.h) draws the components and, when it polishes a
// widget, sets its font (by role, else by component: buttons, chips, fields, tabs) and its
// palette (by tone or component); a font or palette set in code on such a widget is replaced
// by the theme's at the next change of theme or text size. There is no style sheet: a
// widget with one of its own would pay the style sheet's matching for its whole tree.

#include "ui/theme/theme_schemes_generated.h"
#include "ui/theme/theme_text.h"

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>

class QApplication;
class QWidget;

// The application's own colours, beside the colour scheme. Each mode has one constant
// palette; nothing makes a palette with some colours changed.
struct TdColors {
    QColor kcal;    // calories: rings, bars, calorie charts
    QColor protein; // protein; the overall trend line of the weight chart
    QColor fat;     // fat; goal lines; highlights (achievements, streak, rating stars)
    QColor carbs;   // net and total carbohydrates
    QColor fibre;
    QColor water;
    QColor exercise;
    QColor success;
    QColor warning; // over-target marks, warning banners
    QColor muted;   // secondary text and icons
    QColor border;  // card borders

    static const TdColors& normal();
    static const TdColors& highContrast();
    // The palettes do not blend: `from` up to and including the halfway point, then `to`.
    static const TdColors& lerp(const TdColors& from, const TdColors& to, double t);

    bool operator==(const TdColors&) const = default;
};

// What a colour of TdColors is drawn as, which sets the contrast it needs against the page
// and the surfaces: text (and the icons beside it) 4.5:1; icons, rings, bars and lines 3:1;
// decoration (card borders) none.
enum class TdColorUse { text, figure, decoration };

// Every colour of TdColors with its name and use, for code that treats them alike (checking
// their contrast).
struct TdColorField {
    const char* name;
    QColor TdColors::*member;
    TdColorUse use;
};
inline constexpr std::array<TdColorField, 11> kTdColorFields{
    TdColorField{"kcal", &TdColors::kcal, TdColorUse::figure},
    TdColorField{"protein", &TdColors::protein, TdColorUse::figure},
    TdColorField{"fat", &TdColors::fat, TdColorUse::figure},
    TdColorField{"carbs", &TdColors::carbs, TdColorUse::figure},
    TdColorField{"fibre", &TdColors::fibre, TdColorUse::figure},
    TdColorField{"water", &TdColors::water, TdColorUse::figure},
    TdColorField{"exercise", &TdColors::exercise, TdColorUse::figure},
    TdColorField{"success", &TdColors::success, TdColorUse::text},
    TdColorField{"warning", &TdColors::warning, TdColorUse::text},
    TdColorField{"muted", &TdColors::muted, TdColorUse::text},
    TdColorField{"border", &TdColors::border, TdColorUse::decoration},
};

// The look of a widget, named in its "component" property.
enum class TdComponent {
    filledButton,
    outlinedButton,
    textButton,
    destructiveButton, // QPushButton
    chip,              // checkable QPushButton
    switchToggle,      // QCheckBox ("switch")
    card,              // QFrame container
    appBar,
    navBar,
    navRail,
    sheet,
    dialog,
    snackBar,
    listRow, // QFrame containers
    navBarItem,
    navRailItem,    // checkable QToolButton
    snackBarAction, // QPushButton on a snack bar
    dragHandle,
    divider,     // QFrame
    tonalButton, // QPushButton
    segment,     // checkable QPushButton of a SegmentedChoice
};
QString componentName(TdComponent component);
std::optional<TdComponent> componentFromName(QStringView name);

// A label's colour other than on-surface, named in its "textTone" property.
enum class TdTextTone { muted, primary, error, warning, success };
QString textToneName(TdTextTone tone);
std::optional<TdTextTone> textToneFromName(QStringView name);

// A complete theme of one mode. A pure value: buildTheme gives the same one for the same flag.
struct ThemeData {
    bool highContrast = false;
    TdColorScheme colors;
    TdTextStyles text;
    TdColors td;
    QColor pageBackground;
    int cardElevation = 1;     // 1: a soft black shadow at 25 % opacity; 0: none
    qreal cardBorderWidth = 1; // logical pixels, in td.border
    QPalette palette;          // derived from the values above
};

ThemeData buildTheme(bool highContrast);
// The same with every text size multiplied by `textScale`.
ThemeData buildTheme(bool highContrast, double textScale);

// The theme `t` of the way from `from` to `to`: scheme colours and the page background blend,
// everything else (TdColors, metrics, mode) switches after the halfway point.
ThemeData lerpTheme(const ThemeData& from, const ThemeData& to, double t);

// Installs `theme` on the application: the application style (once), palette and font,
// the theme's fonts, palettes and sizes on every widget that has them, and makes it the
// current theme.
void applyTheme(QApplication& app, const ThemeData& theme);

class TdThemeNotifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void changed();
};

class TdTheme {
public:
    static const TdColors& td();
    static const TdTextStyles& text();
    static const TdColorScheme& colors();
    // The current theme; the normal mode until a theme is applied.
    static const ThemeData& current();
    // The theme last installed on the application, which the style draws controls in and
    // gives widgets the fonts and palettes of. During a change of mode it is already the new
    // one, while current() goes from the old to the new under the fading picture.
    static const ThemeData& installed();
    static TdThemeNotifier& notifier();

    static void setTextRole(QWidget* widget, TdTextRole role);
    static void setTextTone(QWidget* widget, TdTextTone tone);
    static void setComponent(QWidget* widget, TdComponent component);
    // A weight (QFont::Bold) over the font the theme gives the widget; 0 for that font's own.
    static void setTextWeight(QWidget* widget, int weight);
    // A push button that stands taller than the theme's buttons: its fixed height.
    static void setButtonHeight(QWidget* button, int height);
    // Applies the look again after one of the style properties changed.
    static void restyle(QWidget* widget);

    static constexpr const char* textRoleProperty = "textRole";
    static constexpr const char* textToneProperty = "textTone";
    static constexpr const char* componentProperty = "component";
    static constexpr const char* textWeightProperty = "textWeight";
    static constexpr const char* buttonHeightProperty = "buttonHeight";

private:
    friend void applyTheme(QApplication& app, const ThemeData& theme);
    friend class TdThemeSwitcher;
    // The application style (once), palette and font of `theme`, and the widgets' looks.
    static void installOnApplication(QApplication& app, const ThemeData& theme);
    // Makes `theme` current; with `notify`, repaints every widget and emits changed().
    static void setCurrent(const ThemeData& theme, bool notify = true);
};
