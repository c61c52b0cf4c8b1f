/*
 * Keeps a square free at the head of a card's row and draws a glyph of the icon font into it. The
 * constructor puts a spacer of the icon's size into the row; paintEvent reads where the layout has
 * placed it and passes that rectangle to paintRowIcon. The colour is a function called at each
 * paint, so a new theme colour shows with the next one.
 */
#include "ui/progress/icon_row_card.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QStyle>

namespace {

// The icon's room in the row. Not empty, unlike a plain spacer: the row's spacing follows it
// as it would follow a widget.
class IconRoom : public QSpacerItem {
public:
    explicit IconRoom(int size) : QSpacerItem(size, size, QSizePolicy::Fixed, QSizePolicy::Fixed) {}
    bool isEmpty() const override { return false; }
};

} // namespace

IconRowCard::IconRowCard(MaterialIcon icon, int iconSize, IconView::ColorSource color, int spacing, QWidget* parent)
    : SectionCard(nullptr, {}, parent), icon_(icon), iconSize_(iconSize), color_(std::move(color))
{
    row_ = new QHBoxLayout;
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(spacing);
    iconRoom_ = new IconRoom(iconSize);
    // The row owns the spacer from here on.
    row_->addItem(iconRoom_);
    setChildLayout(row_);
}

void IconRowCard::setIcon(MaterialIcon icon, IconView::ColorSource color)
{
    icon_ = icon;
    color_ = std::move(color);
    update();
}

void paintRowIcon(QPainter& painter, const QRect& room, Qt::LayoutDirection direction, MaterialIcon icon, int size,
                  const QColor& color)
{
    const QRect iconRect = QStyle::alignedRect(direction, Qt::AlignCenter, QSize(size, size), room);
    // The caller may go on painting, so its font, pen and hints are put back afterwards.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(materialIconFont(size));
    painter.setPen(color);
    painter.drawText(iconRect, Qt::AlignCenter, materialIconText(icon));
    painter.restore();
}

void IconRowCard::paintEvent(QPaintEvent* event)
{
    // The base paints first, so that the icon lies on top.
    SectionCard::paintEvent(event);
    QPainter p(this);
    paintRowIcon(p, iconRoom_->geometry(), layoutDirection(), icon_, iconSize_, color_());
}
