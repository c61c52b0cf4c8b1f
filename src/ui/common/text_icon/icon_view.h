#pragma once
// A Material icon drawn at a fixed size in a theme colour. The colour is read from the
// current theme at every paint, so both theme modes apply without a rebuild.
// Decorative: assistive technology skips it unless it is given an accessible name.

#include "ui/common/text_icon/material_icon.h"

#include <QColor>
#include <QWidget>

#include <functional>

class IconView : public QWidget {
    Q_OBJECT
public:
    using ColorSource = std::function<QColor()>;

    // Without a colour source the icon is drawn in the scheme's on-surface-variant.
    explicit IconView(MaterialIcon icon, int size, ColorSource color = {}, QWidget* parent = nullptr);

    MaterialIcon icon() const { return icon_; }
    void setIcon(MaterialIcon icon);
    void setColorSource(ColorSource color);
    QColor currentColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MaterialIcon icon_;
    int size_;
    ColorSource color_;
};
