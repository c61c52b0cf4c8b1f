#include "ui/shell/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

const QString geometryKey = QStringLiteral("window/geometry");
const QString maximizedKey = QStringLiteral("window/maximized");

// `rect`, no larger than `area`, moved the least that puts it inside.
QRect keptInside(QRect rect, const QRect& area)
{
    rect.setSize(rect.size().boundedTo(area.size()));
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.left() + area.width() - rect.width()));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.top() + area.height() - rect.height()));
    return rect;
}

qint64 areaOf(const QRect& rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

std::optional<WindowPlace> rememberedPlace()
{
    const QSettings settings;
    const QRect geometry = settings.value(geometryKey).toRect();
    if (!geometry.isValid())
        return std::nullopt;
    return WindowPlace{geometry, settings.value(maximizedKey, false).toBool()};
}

QList<QRect> connectedScreenAreas()
{
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    return areas;
}

} // namespace

QRect fittedGeometry(const QRect& available, QSize preferred, const QMargins& frame)
{
    const QRect room = available.marginsRemoved(frame);
    QRect fitted(QPoint(), preferred.boundedTo(room.size()));
    fitted.moveCenter(room.center());
    return fitted;
}

WindowPlace openingPlace(const std::optional<WindowPlace>& remembered, const QList<QRect>& screens, QSize preferred,
                         const QMargins& frame)
{
    if (screens.isEmpty()) // nothing to fit to
        return {QRect(QPoint(), preferred), false};
    if (remembered && remembered->geometry.isValid()) {
        const QRect framed = remembered->geometry.marginsAdded(frame);
        const auto most = std::max_element(screens.begin(), screens.end(), [&](const QRect& a, const QRect& b) {
            return areaOf(a.intersected(framed)) < areaOf(b.intersected(framed));
        });
        // Where it was closed, exactly, while that is still wholly on the screen: the desktop
        // put it there with its own frame, which the estimate in `frame` may not match.
        if (most->contains(remembered->geometry))
            return {remembered->geometry, remembered->maximized, *most};
        if (areaOf(most->intersected(framed)) > 0)
            return {keptInside(remembered->geometry, most->marginsRemoved(frame)), remembered->maximized, *most};
    }
    return {fittedGeometry(screens.first(), preferred, frame), false, screens.first()};
}

void placeWindow(QWidget& window, QSize preferred)
{
    placeWindow(window, preferred, connectedScreenAreas());
}

void placeWindow(QWidget& window, QSize preferred, const QList<QRect>& screens)
{
    // The desktop's frame is known only once the window is shown: room is kept for a title
    // bar and borders as the style draws a window's.
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const QMargins frame(border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), border, border);
    const WindowPlace place = openingPlace(rememberedPlace(), screens, preferred, frame);
    // A small screen, or one at a large scale, may have less room than the window's smallest
    // size: the window then gets smaller still, rather than hanging off the screen from its
    // top left corner.
    if (!screens.isEmpty())
        window.setMinimumSize(window.minimumSize().boundedTo(place.screen.marginsRemoved(frame).size()));
    window.setGeometry(place.geometry);
    // Maximised over the normal geometry, which comes back when the user restores it.
    if (place.maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void rememberWindowPlace(const QWidget& window)
{
    QSettings settings;
    const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
    if (normal.isValid())
        settings.setValue(geometryKey, normal);
    settings.setValue(maximizedKey, window.isMaximized());
}
