#pragma once
// What a custom-painted control shows of the pointer and the keyboard: hovered, and a focus
// ring while it has the focus and the keyboard leads (ui/theme/theme_focus.h); after a click it
// would only be noise. It watches its widget's events and repaints the widget when either
// changes.

#include <QKeyEvent>
#include <QObject>

class QWidget;

// The keys that activate a focused tappable surface (Enter, Space, Select), once per press.
inline bool isActivationKey(const QKeyEvent* event)
{
    const int key = event->key();
    return !event->isAutoRepeat() &&
           (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select);
}

class HoverFocus : public QObject {
public:
    explicit HoverFocus(QWidget& widget);

    bool hovered() const { return hovered_; }
    bool focusRing() const;
    // The theme's state layer: 10 % when pressed or showing the ring, 8 % when hovered.
    qreal layerOpacity(bool pressed) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& widget_;
    bool hovered_ = false;
};
