#include "ui/theme/theme_widget_look.h"

#include "ui/theme/theme.h"
#include "ui/theme/theme_buttons.h"
#include "ui/theme/theme_containers.h"
#include "ui/theme/theme_controls.h"
#include "ui/theme/theme_fields.h"
#include "ui/theme/theme_looks.h"
#include "ui/theme/theme_properties.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The theme's own mark that a label's palette is its tone's.
constexpr const char* kTonedMark = "_tdToned";

// The style properties the widget carries. Most widgets carry none, and are told so by their
// empty list of dynamic properties without a look-up by name.
struct Marks {
    std::optional<TdComponent> component;
    std::optional<TdTextRole> role;
    std::optional<TdTextTone> tone;
    QVariant struck;
    int weight = 0;
    bool toned = false;
};

Marks marksOf(const QWidget* widget)
{
    Marks marks;
    for (const QByteArray& name : widget->dynamicPropertyNames()) {
        if (name == TdTheme::componentProperty)
            marks.component = tdComponentOf(widget);
        else if (name == TdTheme::textRoleProperty)
            marks.role = tdRoleOf(widget);
        else if (name == TdTheme::textToneProperty)
            marks.tone = tdToneOf(widget);
        else if (name == "struck")
            marks.struck = widget->property("struck");
        else if (name == TdTheme::textWeightProperty)
            marks.weight = widget->property(TdTheme::textWeightProperty).toInt();
        else if (name == kTonedMark)
            marks.toned = widget->property(kTonedMark).toBool();
    }
    return marks;
}

// A component's font: a role's, at a size of its own on the normal text scale (which grows
// with the role's) and with a weight of its own; 0 keeps the role's.
struct ComponentFont {
    TdTextRole role;
    int size = 0;
    int weight = 0;
};
constexpr ComponentFont kButtonFont{TdTextRole::labelLarge, 15};
constexpr ComponentFont kChipFont{TdTextRole::labelLarge, 14};
constexpr ComponentFont kFieldFont{TdTextRole::bodyLarge};
constexpr ComponentFont kTabFont{TdTextRole::titleSmall};
// Navigation labels are heavier while their destination is the current one.
constexpr ComponentFont kNavBarFont{TdTextRole::labelSmall, 12, 500};
constexpr ComponentFont kNavBarCurrentFont{TdTextRole::labelSmall, 12, 700};
constexpr ComponentFont kNavRailFont{TdTextRole::labelMedium};
constexpr ComponentFont kNavRailCurrentFont{TdTextRole::labelMedium, 0, 700};

QFont fontOf(const TdTextStyles& text, const ComponentFont& c)
{
    static const TdTextStyles standard = TdTextStyles::standard();
    TdTextStyle style = text[c.role];
    if (c.size) {
        const double scale = double(style.pixelSize) / standard[c.role].pixelSize;
        style = style.withSize(std::max(1, int(std::lround(c.size * scale))));
    }
    if (c.weight)
        style = style.withWeight(c.weight);
    return style.font();
}

// The font the theme gives the widget, if it gives one: a current navigation item's, else its
// text role's, else its component's or class's.
std::optional<QFont> themeFont(const QWidget* widget, const Marks& marks, const TdTextStyles& text)
{
    const auto* tool = qobject_cast<const QToolButton*>(widget);
    const bool navBar = tool && marks.component == TdComponent::navBarItem;
    const bool navRail = tool && marks.component == TdComponent::navRailItem;
    if ((navBar || navRail) && tool->isChecked())
        return fontOf(text, navBar ? kNavBarCurrentFont : kNavRailCurrentFont);
    if (marks.role)
        return text[*marks.role].font();
    if (navBar || navRail)
        return fontOf(text, navBar ? kNavBarFont : kNavRailFont);
    if (qobject_cast<const QPushButton*>(widget))
        return fontOf(text, marks.component == TdComponent::chip ? kChipFont : kButtonFont);
    if (TdFields::isField(widget))
        return fontOf(text, kFieldFont);
    if (qobject_cast<const QTabBar*>(widget))
        return fontOf(text, kTabFont);
    return std::nullopt;
}

void applyFont(QWidget* widget, const Marks& marks, const TdTextStyles& text)
{
    std::optional<QFont> font = themeFont(widget, marks, text);
    if (font && marks.weight > 0)
        font->setWeight(QFont::Weight(marks.weight));
    // A struck-out label: a bought item of the shopping list.
    if (marks.struck.isValid() && qobject_cast<const QLabel*>(widget)) {
        if (!font)
            font = QFont();
        font->setStrikeOut(marks.struck.toBool());
    }
    if (font)
        widget->setFont(*font);
}

// The colours of a look in a widget's palette: the fill as its background roles, the text
// as its foreground roles, `disabled` for the disabled group, and a selection's colours where
// there is one.
struct PaletteLook {
    TdLook rest;
    TdLook disabled;
    bool fill = true;
    bool text = true;
    std::optional<TdLook> selection;
};

void setLookPalette(QWidget* widget, const PaletteLook& look)
{
    QPalette palette; // only the roles set below are the widget's own
    const auto set = [&](QPalette::ColorGroup group, const TdLook& colours) {
        if (look.fill)
            for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window, widget->backgroundRole()})
                palette.setColor(group, role, colours.fill);
        if (look.text) {
            for (const auto role :
                 {QPalette::ButtonText, QPalette::WindowText, QPalette::Text, widget->foregroundRole()})
                palette.setColor(group, role, colours.text);
            // A field's hint is its text at half strength.
            QColor hint = colours.text;
            hint.setAlpha((hint.alpha() + 1) / 2);
            palette.setColor(group, QPalette::PlaceholderText, hint);
        }
        if (look.selection) {
            palette.setColor(group, QPalette::Highlight, look.selection->fill);
            palette.setColor(group, QPalette::HighlightedText, look.selection->text);
        }
    };
    set(QPalette::Active, look.rest);
    set(QPalette::Inactive, look.rest);
    set(QPalette::Disabled, look.disabled);
    widget->setPalette(palette);
}

void applyButton(QPushButton* button, const ThemeData& theme)
{
    const TdButtonKind kind = tdButtonKind(button);
    const bool inSnackBar = kind == TdButtonKind::snackBarAction && tdEnclosing(button, TdComponent::snackBar);
    setLookPalette(button, {tdButtonLook(theme, kind, {}, inSnackBar), tdButtonLook(theme, kind, {false}, inSnackBar)});
    // As the theme's buttons are: a size set in code before does not hold.
    button->setMinimumSize(tdButtonGeometry(button).minimumSize());
    if (const int height = button->property(TdTheme::buttonHeightProperty).toInt(); height > 0)
        button->setMaximumHeight(height);
}

void applyField(QWidget* field, const ThemeData& theme)
{
    setLookPalette(field, {tdFieldLook(theme, {}, false), tdFieldLook(theme, {false}, false), true, true,
                           tdFieldSelectionLook(theme)});
    // A multi-line field draws its surface behind its viewport.
    if (qobject_cast<QAbstractScrollArea*>(field))
        field->setAttribute(Qt::WA_StyledBackground);
}

void applyContainer(QWidget* frame, TdComponent component, const ThemeData& theme)
{
    frame->setAttribute(Qt::WA_StyledBackground);
    const bool ownSurface = component == TdComponent::dialog && !qobject_cast<const QFrame*>(frame);
    const TdLook look = ownSurface ? TdLook{QColor(0, 0, 0, 0), {}, {}}
                                   : tdContainerLook(theme, component, tdFlagOf(frame, "scrolledUnder"));
    setLookPalette(frame, {look, look, true, component == TdComponent::snackBar});
    const TdContainers::SizeLimits limits = TdContainers::sizeLimits(component);
    if (limits.minimum.width() >= 0)
        frame->setMinimumWidth(limits.minimum.width());
    if (limits.minimum.height() >= 0)
        frame->setMinimumHeight(limits.minimum.height());
    if (limits.maximum.width() >= 0)
        frame->setMaximumWidth(limits.maximum.width());
    if (limits.maximum.height() >= 0)
        frame->setMaximumHeight(limits.maximum.height());
}

void applyLabelTone(QLabel* label, const Marks& marks, const ThemeData& theme)
{
    // On a snack bar every label is in the bar's colour.
    if (!marks.tone || tdEnclosing(label, TdComponent::snackBar)) {
        if (marks.toned) {
            label->setPalette(QPalette());
            label->setProperty(kTonedMark, QVariant());
        }
        return;
    }
    const QColor colour = tdToneColour(theme, *marks.tone);
    setLookPalette(label, {{{}, colour, {}}, {{}, colour, {}}, false, true});
    label->setProperty(kTonedMark, true);
}

void setLimits(QWidget* widget, int minimumHeight, int maximumHeight)
{
    widget->setMinimumHeight(minimumHeight);
    if (maximumHeight >= 0)
        widget->setMaximumHeight(maximumHeight);
}

void applySizesAndPalette(QWidget* widget, const Marks& marks, const ThemeData& theme)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (marks.tone || marks.toned)
            applyLabelTone(label, marks, theme);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        applyButton(button, theme);
    } else if (TdFields::isField(widget)) {
        applyField(widget, theme);
    } else if (TdFields::isPopupList(widget)) {
        widget->setAttribute(Qt::WA_StyledBackground); // its surface and border behind the rows
        const TdLook list = tdPopupLook(theme);
        setLookPalette(widget, {list, list, true, true, tdPopupRowLook(theme, {.hovered = true})});
    } else if (const std::optional<TdComponent> container =
                   marks.component ? TdContainers::containerOf(widget) : std::nullopt) {
        applyContainer(widget, *container, theme);
    } else if (TdContainers::isPlainDialog(widget)) {
        widget->setAttribute(Qt::WA_StyledBackground);
        const TdLook surface{theme.colors.surface, {}, {}};
        setLookPalette(widget, {surface, surface, true, false});
    } else if (auto* bar = qobject_cast<QProgressBar*>(widget)) {
        const TdLook track{tdProgressLook(theme).track, {}, {}};
        setLookPalette(bar, {track, track, true, false});
        setLimits(bar, TdControls::progressHeight, TdControls::progressHeight);
        bar->setTextVisible(false);
    } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
        if (slider->orientation() == Qt::Horizontal)
            setLimits(slider, TdControls::sliderHeight, -1);
    } else if (qobject_cast<QCheckBox*>(widget) && marks.component == TdComponent::switchToggle) {
        setLimits(widget, TdControls::switchHeight, -1);
    } else if (qobject_cast<QToolButton*>(widget) &&
               (marks.component == TdComponent::navBarItem || marks.component == TdComponent::navRailItem)) {
        const TdLook rest = tdNavItemLook(theme, {});
        setLookPalette(widget, {rest, rest});
    }
}

} // namespace

void tdApplyWidgetLook(QWidget* widget, const ThemeData& theme)
{
    const Marks marks = marksOf(widget);
    applySizesAndPalette(widget, marks, theme);
    // The font last, as a style sheet sets it: a widget that sizes itself when its font changes
    // then has the theme's sizes to start from.
    applyFont(widget, marks, theme.text);
}

void tdApplyWidgetLookEverywhere(const ThemeData& theme)
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
        if (widget->testAttribute(Qt::WA_WState_Polished))
            tdApplyWidgetLook(widget, theme);
    // Each widget is told of the change of style, as when the application's style changes:
    // frames measure their edges again, scroll areas lay their content out again, and views
    // that keep measurements drop them.
    QEvent change(QEvent::StyleChange);
    for (QWidget* widget : widgets)
        if (widget->testAttribute(Qt::WA_WState_Polished)) {
            QCoreApplication::sendEvent(widget, &change);
            widget->updateGeometry();
        }
}
