#pragma once
// A tappable area of a card (an activity tile, a meal row): its children lie on one
// surface with the theme's hover, press and keyboard-focus layers in a rounded shape.
// It takes the focus, emits tapped() on a click, Enter or Space, and is read by assistive
// technology as one button named by its accessible name.

#include "ui/common/behaviour/hover_focus.h"

#include <QWidget>

class TapSurface : public QWidget {
    Q_OBJECT
public:
    explicit TapSurface(int cornerRadius, QWidget* parent = nullptr);

    // A surface that is not tappable (a row that only shows something) takes no focus,
    // shows no layers and ignores clicks.
    void setTappable(bool tappable);
    bool isTappable() const { return tappable_; }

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
    bool tappable_ = true;
    HoverFocus hoverFocus_{*this};
};
