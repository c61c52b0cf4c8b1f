#pragma once
// A round icon-only button: a Material glyph with the hover, pressed and focus layers of
// the theme. Its name is its tooltip and its accessible name. Enter and Space press it.

#include "ui/common/text_icon/icon_view.h"

#include "ui/common/behaviour/hover_focus.h"

#include <QAbstractButton>

class IconButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int defaultSize = 48; // the minimum tap target
    static constexpr int defaultGlyph = 24;

    IconButton(MaterialIcon icon, const QString& name, QWidget* parent = nullptr);

    void setIcon(MaterialIcon icon);
    MaterialIcon icon() const { return icon_; }
    // Without one the glyph is in the scheme's on-surface-variant.
    void setColorSource(IconView::ColorSource color);
    // The button's square side and the glyph's size.
    void setMetrics(int size, int glyph);
    // A filled disc under the glyph, for a button that stands on a picture; none unless set.
    void setContainerColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MaterialIcon icon_;
    IconView::ColorSource color_;
    int size_ = defaultSize;
    int glyph_ = defaultGlyph;
    QColor container_;
    HoverFocus hoverFocus_{*this};
};
