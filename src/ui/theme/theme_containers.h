#pragma once
// The containers a QFrame's "component" names (app bar, dialog, sheet, drag handle, snack
// bar, divider, list row, navigation bar and rail) and plain dialogs: the surface each
// paints behind its children, the room it keeps inside its edges, and the sizes some of
// them fix.

#include "ui/theme/theme.h"

#include <QMargins>
#include <QSize>

#include <optional>

class QPainter;
class QRect;
class QWidget;

namespace TdContainers {

// The component `widget` is drawn as, where it is a QFrame container (or a dialog).
std::optional<TdComponent> containerOf(const QWidget* widget);
// A QDialog without a component of its own: its surface is the theme's.
bool isPlainDialog(const QWidget* widget);

// The room between the edges and the children (the border and padding).
QMargins inset(TdComponent component, const QWidget* widget);
// The smallest and largest size a container fixes; -1 where it leaves one free.
struct SizeLimits {
    QSize minimum{-1, -1};
    QSize maximum{-1, -1};
};
SizeLimits sizeLimits(TdComponent component);

// The surface behind the children.
void paint(TdComponent component, const QRect& rect, QPainter* painter, const QWidget* widget);
void paintPlainDialog(const QRect& rect, QPainter* painter);

} // namespace TdContainers
