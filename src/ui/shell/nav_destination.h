#pragma once
// One destination of the navigation rail or bar: a Material icon and its label, drawn
// stacked (rail, bar) or side by side (extended rail), with the selected pill. The selected
// destination shows its filled icon; the focus ring shows only after keyboard focus. The
// destinations of a rail or bar are a radio group (radio_group.h).
#include "ui/common/behaviour/hover_focus.h"
#include "ui/common/text_icon/material_icon.h"

#include <QAbstractButton>

class NavDestination : public QAbstractButton {
    Q_OBJECT
public:
    enum class Shape { stacked, beside };
    NavDestination(MaterialIcon icon, MaterialIcon selectedIcon, const QString& label, QWidget* parent = nullptr);

    void setShape(Shape shape);
    Shape shape() const { return shape_; }
    QSize sizeHint() const override;
    // The label's font in the current theme and state (bold when selected).
    QFont labelFont() const;
    // The icon drawn now: the selected one while checked.
    MaterialIcon shownIcon() const { return isChecked() ? selectedIcon_ : icon_; }
    bool showsFocusRing() const { return hoverFocus_.focusRing(); }

    // Where the parts are drawn at the current size and text size.
    struct Parts {
        QRectF pill;
        QRectF icon;
        QRectF label;
    };
    Parts parts() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The label's colour: the selected pill's own where the label stands inside it (beside
    // the icon), else that of text on the bar's surface.
    QColor labelInk() const;

    MaterialIcon icon_;
    MaterialIcon selectedIcon_;
    HoverFocus hoverFocus_{*this};
    Shape shape_ = Shape::stacked;
};
