/*
 * Decides which widgets are drawn as surfaces of the theme, and gives each its inner room, fixed
 * size and painted background. containerOf turns a widget into a component, and that component is
 * the key on which inset, sizeLimits and paint switch. Colours come from the installed theme's
 * look, while radii and border widths are chosen here. Nothing is kept between calls: the
 * scrolledUnder flag is read from the widget anew each time.
 */
#include "ui/theme/theme_containers.h"

#include "ui/theme/theme_box.h"
#include "ui/theme/theme_looks.h"
#include "ui/theme/theme_properties.h"

#include <QDialog>
#include <QFrame>
#include <QPainter>

namespace {

constexpr int kDialogRadius = 20;
constexpr int kSheetRadius = 28;
constexpr int kSnackBarRadius = 4;
// Half the 4 px height that sizeLimits fixes for a drag handle, so its short ends are half
// circles.
constexpr int kHandleRadius = 2;

bool scrolledUnder(const QWidget* widget)
{
    return tdFlagOf(widget, "scrolledUnder");
}

} // namespace

namespace TdContainers {

std::optional<TdComponent> containerOf(const QWidget* widget)
{
    const bool frame = qobject_cast<const QFrame*>(widget);
    if (!frame && !qobject_cast<const QDialog*>(widget))
        return std::nullopt;
    const std::optional<TdComponent> component = tdComponentOf(widget);
    if (!component)
        return std::nullopt;
    switch (*component) {
    case TdComponent::dialog:
        return component; // a dialog of its own paints its surface; a frame gets the theme's
    case TdComponent::appBar:
    case TdComponent::navBar:
    case TdComponent::navRail:
    case TdComponent::sheet:
    case TdComponent::snackBar:
    case TdComponent::listRow:
    case TdComponent::dragHandle:
    case TdComponent::divider:
        // Only the dialog component is accepted on a QDialog as well as on a QFrame; a QDialog
        // named a sheet, say, gets nullopt.
        return frame ? component : std::nullopt;
    default:
        return std::nullopt;
    }
}

bool isPlainDialog(const QWidget* widget)
{
    // A component of any kind rules a dialog out here, even one that containerOf refuses for it.
    return qobject_cast<const QDialog*>(widget) && !tdComponentOf(widget);
}

QMargins inset(TdComponent component, const QWidget* widget)
{
    switch (component) {
    case TdComponent::appBar:
        return scrolledUnder(widget) ? QMargins(0, 0, 0, 1) : QMargins();
    case TdComponent::snackBar:
        return {16, 4, 8, 4};
    case TdComponent::listRow:
        return {16, 10, 16, 10};
    default:
        return {};
    }
}

SizeLimits sizeLimits(TdComponent component)
{
    switch (component) {
    case TdComponent::dragHandle:
        return {{32, 4}, {32, 4}};
    case TdComponent::divider:
        return {{-1, 1}, {-1, 1}};
    case TdComponent::navBar:
        return {{-1, 68}, {-1, 68}};
    default:
        return {};
    }
}

void paint(TdComponent component, const QRect& rect, QPainter* painter, const QWidget* widget)
{
    const ThemeData& theme = TdTheme::installed();
    if (component == TdComponent::dialog && qobject_cast<const QDialog*>(widget))
        return;
    const TdLook look = tdContainerLook(theme, component, scrolledUnder(widget));
    TdBox box{look.fill, look.border, {}, {}};
    switch (component) {
    case TdComponent::appBar:
        // The border is exactly as wide as the room inset keeps, so the 1 px line of a
        // scrolled-under bar falls outside the children's area; otherwise both are zero and no
        // line shows.
        box.borderWidths = inset(component, widget);
        break;
    case TdComponent::dialog:
        box.radii = TdBox::round(kDialogRadius);
        break;
    case TdComponent::sheet:
        box.radii = {kSheetRadius, kSheetRadius, 0, 0};
        break;
    case TdComponent::snackBar:
        box.radii = TdBox::round(kSnackBarRadius);
        break;
    case TdComponent::dragHandle:
        box.radii = TdBox::round(kHandleRadius);
        break;
    default:
        break;
    }
    paintBox(painter, rect, box);
}

void paintPlainDialog(const QRect& rect, QPainter* painter)
{
    painter->fillRect(rect, TdTheme::installed().colors.surface);
}

} // namespace TdContainers
