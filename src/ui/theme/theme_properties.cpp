/*
 * Reads the theme's dynamic properties off a widget and turns their text into enum values, with an
 * empty optional where the text is missing. A null widget is accepted throughout and reads as
 * having no property.
 */
#include "ui/theme/theme_properties.h"

#include <QFrame>
#include <QVariant>

namespace {

// The property's text, or empty where the widget has none (without the variant's conversion
// for a widget that carries no dynamic properties at all).
QString textOf(const QWidget* widget, const char* property)
{
    if (!widget)
        return {};
    const QVariant value = widget->property(property);
    // A property holding another type counts as unset instead of being converted to text.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

std::optional<TdComponent> tdComponentOf(const QWidget* widget)
{
    const QString name = textOf(widget, TdTheme::componentProperty);
    return name.isEmpty() ? std::nullopt : componentFromName(name);
}

bool tdIsComponent(const QWidget* widget, TdComponent component)
{
    // An empty optional equals no component, so an unmarked widget gives false.
    return tdComponentOf(widget) == component;
}

std::optional<TdTextRole> tdRoleOf(const QWidget* widget)
{
    const QString name = textOf(widget, TdTheme::textRoleProperty);
    return name.isEmpty() ? std::nullopt : textRoleFromName(name);
}

std::optional<TdTextTone> tdToneOf(const QWidget* widget)
{
    const QString name = textOf(widget, TdTheme::textToneProperty);
    return name.isEmpty() ? std::nullopt : textToneFromName(name);
}

bool tdFlagOf(const QWidget* widget, const char* property)
{
    return widget && widget->property(property).toBool();
}

const QWidget* tdEnclosing(const QWidget* widget, TdComponent component)
{
    // The window itself is still tested before the walk stops, so a dialog never picks up a
    // container of the window it opens over.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QFrame*>(w) && tdIsComponent(w, component))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}
