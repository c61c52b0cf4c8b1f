/*
 * Recognises text fields, drop-down fields and the lists they open, measures them and paints them
 * in the theme's colours. The functions size and contents add and remove the same inset, and the
 * drop-down versions build on them with the arrow's area, so a change to one side has to be
 * matched on the other. drawCombo lays the arrow over the panel, while labels and the contents of
 * rows are drawn through the style passed in. No state is kept between calls.
 */
#include "ui/theme/theme_fields.h"

#include "ui/theme/theme_box.h"
#include "ui/theme/theme_looks.h"
#include "ui/theme/theme_properties.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTextEdit>

namespace {

constexpr int kRadius = 14;
// Border and padding together, the same with the focus (2 + 12, 2 + 14) as without (1 + 13,
// 1 + 15), so that the text keeps its place.
constexpr QMargins kInset(16, TdFields::verticalPadding + 1, 16, TdFields::verticalPadding + 1);
constexpr int kPopupRowHeight = 40;
constexpr int kPopupRowPadding = 12;

// The arrow's area and the label's: the area lies inside the border, at the end.
QRect arrowArea(const QRect& rect)
{
    const QRect inside = rect.adjusted(1, 1, -1, -1);
    // Taken from the end of the border's inside: in a field 170 px wide that is x = 133 to 168,
    // leaving the last pixel to the border.
    return QRect(inside.right() + 1 - TdFields::arrowAreaWidth, inside.top(), TdFields::arrowAreaWidth,
                 inside.height());
}

// A small downward triangle centred in the arrow's area.
void drawArrow(const QRectF& field, bool enabled, QPainter* p)
{
    constexpr qreal halfWidth = 5, height = 5;
    const QPointF centre(field.right() - TdFields::arrowAreaWidth / 2.0, field.center().y());
    const TdColorScheme& s = TdTheme::colors();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (!enabled)
        p->setOpacity(0.38);
    p->setPen(Qt::NoPen);
    p->setBrush(enabled ? s.onSurfaceVariant : s.onSurface);
    const QPointF points[] = {centre + QPointF(-halfWidth, -height / 2), centre + QPointF(halfWidth, -height / 2),
                              centre + QPointF(0, height / 2)};
    p->drawPolygon(points, 3);
    p->restore();
}

} // namespace

namespace TdFields {

bool isInnerEditor(const QWidget* widget)
{
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    // Only the direct parent counts, so a line edit placed deeper inside a spin box or drop-down
    // field is a field of its own. A null widget gives false.
    return qobject_cast<const QLineEdit*>(widget) &&
           (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent));
}

bool isField(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget))
        return !isInnerEditor(widget);
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

bool isPopupList(const QWidget* widget)
{
    if (!qobject_cast<const QAbstractItemView*>(widget))
        return false;
    // The whole chain of parents is searched because Qt puts a container between the list and its
    // drop-down field.
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QComboBox*>(w))
            return true;
    return false;
}

QSize size(const QSize& contents)
{
    // Text of 100 × 20 makes a field of 132 × 48: 16 px at each side, 14 px above and below.
    return contents + QSize(kInset.left() + kInset.right(), kInset.top() + kInset.bottom());
}

QRect contents(const QRect& rect)
{
    return rect - kInset;
}

void drawPanel(const QStyleOption& option, QPainter* painter, const QWidget* field)
{
    const TdState state = tdState(option.state);
    const TdLook look = tdFieldLook(TdTheme::installed(), state, tdFlagOf(field, "hasError"));
    const int width = state.focused ? 2 : 1;
    paintBox(painter, option.rect, {look.fill, look.border, {width, width, width, width}, TdBox::round(kRadius)});
}

QSize comboSize(const QSize& contents)
{
    // The arrow's area and the 2 px the label keeps from it.
    return size(contents + QSize(arrowAreaWidth + 2, 0));
}

QRect comboEditField(const QRect& rect)
{
    // The reverse of comboSize: a 100 px label makes a field of 170 px, and here 170 - 32 - 36
    // leaves 102 px, the label and its 2 px.
    return contents(rect).adjusted(0, 0, -arrowAreaWidth, 0);
}

QRect comboArrow(const QRect& rect)
{
    return arrowArea(rect);
}

void drawCombo(const QStyleOptionComboBox& option, QPainter* painter, const QWidget* combo)
{
    drawPanel(option, painter, combo);
    drawArrow(option.rect, option.state & QStyle::State_Enabled, painter);
}

void drawComboLabel(const QStyle* style, const QStyleOptionComboBox& option, QPainter* painter, const QWidget* combo)
{
    // An editable field shows its text in its inner line edit; painting it here too would draw it
    // twice.
    if (option.currentText.isEmpty() || option.editable)
        return;
    const QRect edit = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    QPalette palette = option.palette;
    palette.setColor(QPalette::Text,
                     tdFieldLook(TdTheme::installed(), tdState(option.state), tdFlagOf(combo, "hasError")).text);
    painter->save();
    // A label too long for the field is cut off here instead of running under the arrow.
    painter->setClipRect(edit);
    style->drawItemText(painter, edit, Qt::AlignLeft | Qt::AlignVCenter, palette, option.state & QStyle::State_Enabled,
                        option.currentText, QPalette::Text);
    painter->restore();
}

void drawPopupFrame(const QStyleOption& option, QPainter* painter)
{
    const TdLook look = tdPopupLook(TdTheme::installed());
    // The fill is transparent, so only the 1 px border is added and what lies inside stays
    // visible.
    paintBox(painter, option.rect, {QColor(0, 0, 0, 0), look.border, {1, 1, 1, 1}});
}

QSize popupRowSize(const QSize& contents)
{
    // Contents of 100 × 18 make a row of 124 × 40; contents higher than 40 px keep their height.
    return QSize(contents.width() + 2 * kPopupRowPadding, std::max(contents.height(), kPopupRowHeight));
}

void drawPopupRow(const QStyle* base, const QStyleOptionViewItem& option, QPainter* painter, const QWidget* view)
{
    // The selected row and the one under the mouse share one look, so moving by keyboard or by
    // mouse marks a row alike.
    const bool current = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    const TdLook look = tdPopupRowLook(TdTheme::installed(), {.hovered = current});
    if (look.fill.alpha())
        painter->fillRect(option.rect, look.fill);
    QStyleOptionViewItem row(option);
    // With these states left on, the base style would paint its own highlight and focus frame over
    // the fill. Without the selected state it also takes the text colour from the Text role, which
    // is set below.
    row.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    // Only the contents move in by 12 px at each side; the fill above covers the row's full width.
    row.rect = option.rect.adjusted(kPopupRowPadding, 0, -kPopupRowPadding, 0);
    row.palette.setColor(QPalette::Text, look.text);
    base->drawControl(QStyle::CE_ItemViewItem, &row, painter, view);
}

} // namespace TdFields
