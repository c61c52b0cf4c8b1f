#pragma once
// One destination of the navigation rail or bar: a Material icon and its label, drawn
// stacked (rail, bar) or side by side (extended rail), with the selected pill.
#include "ui/common/material_icon.h"

#include <QAbstractButton>

class NavDestination : public QAbstractButton {
    Q_OBJECT
public:
    enum class Shape { stacked, beside };
    NavDestination(MaterialIcon icon, const QString& label, QWidget* parent = nullptr);

    void setShape(Shape shape);
    Shape shape() const { return shape_; }
    QSize sizeHint() const override;
    // The label's font in the current theme and state (bold when selected).
    QFont labelFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MaterialIcon icon_;
    Shape shape_ = Shape::stacked;
};
