#pragma once
// A card whose content is one row led by a decorative icon, centred on the row's height.
// The card paints the icon itself in the room its row keeps for it: a page of many such
// cards would otherwise style, show and paint one more widget for each.

#include "ui/common/list_card/section_card.h"
#include "ui/common/text_icon/icon_view.h"

class QHBoxLayout;
class QPainter;
class QSpacerItem;

// Draws `icon` `size` pixels large, centred in `room` (the share of a card's row kept for it),
// as a fixed-size icon view would stand there.
void paintRowIcon(QPainter& painter, const QRect& room, Qt::LayoutDirection direction, MaterialIcon icon, int size,
                  const QColor& color);

class IconRowCard : public SectionCard {
    Q_OBJECT
public:
    // `spacing`: between the row's items, the icon's room included.
    IconRowCard(MaterialIcon icon, int iconSize, IconView::ColorSource color, int spacing, QWidget* parent = nullptr);

    // The row after the icon's room: the card's views are added here.
    QHBoxLayout* row() const { return row_; }
    MaterialIcon icon() const { return icon_; }
    // Another icon in the same room (same size).
    void setIcon(MaterialIcon icon, IconView::ColorSource color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* row_;
    QSpacerItem* iconRoom_;
    MaterialIcon icon_;
    int iconSize_;
    IconView::ColorSource color_;
};
