#pragma once
// A tappable area of a card (an activity tile, a meal row): its children lie on one
// surface with the theme's hover, press and keyboard-focus layers in a rounded shape.
// It takes the focus, emits tapped() on a click, Enter or Space, and is read by assistive
// technology as one button named by its accessible name.

#include "ui/common/hover_focus.h"

#include <QWidget>

class TapSurface : public QWidget {
    Q_OBJECT
public:
    explicit TapSurface(int cornerRadius, QWidget* parent = nullptr);

public Q_SLOTS:
    void click();

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int radius_;
    bool pressed_ = false;
    HoverFocus hoverFocus_{*this};
};
