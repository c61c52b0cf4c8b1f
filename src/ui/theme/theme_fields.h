#pragma once
// Text fields as the theme draws them: one-line (QLineEdit), multi-line (QTextEdit,
// QPlainTextEdit), drop-down (QComboBox) and spin box (QAbstractSpinBox) fields are filled
// with the surface inside a rounded border, 1 px in outline-variant, 2 px in primary with
// the focus, in the error colour with "hasError"; the text keeps its place either way. The
// list a drop-down field opens has roomy rows on the surface.

#include <QRect>
#include <QSize>

class QPainter;
class QStyle;
class QStyleOption;
class QStyleOptionComboBox;
class QStyleOptionComplex;
class QStyleOptionViewItem;
class QWidget;

namespace TdFields {

// The room between a field's border and its text, above and below.
inline constexpr int verticalPadding = 13;

// The drop-down arrow's area at the end of a drop-down field.
inline constexpr int arrowAreaWidth = 36;

// Whether `widget` is a field itself (not the line edit inside a spin box or drop-down field).
bool isField(const QWidget* widget);
// The editor inside a spin box or an editable drop-down field: it is part of that field.
bool isInnerEditor(const QWidget* widget);
// The list of a drop-down field.
bool isPopupList(const QWidget* widget);

// The field's size for the size of its text, and where the text goes.
QSize size(const QSize& contents);
QRect contents(const QRect& rect);

// The field's surface and border in the option's state.
void drawPanel(const QStyleOption& option, QPainter* painter, const QWidget* field);

// Drop-down fields: the size for the longest label, where the label and the arrow go, the
// field with its arrow, and the label.
QSize comboSize(const QSize& contents);
QRect comboEditField(const QRect& rect);
QRect comboArrow(const QRect& rect);
void drawCombo(const QStyleOptionComboBox& option, QPainter* painter, const QWidget* combo);
void drawComboLabel(const QStyle* style, const QStyleOptionComboBox& option, QPainter* painter, const QWidget* combo);

// The list of a drop-down field: its border, the room inside it, and its rows.
inline constexpr int popupVerticalPadding = 4;
void drawPopupFrame(const QStyleOption& option, QPainter* painter);
QSize popupRowSize(const QSize& contents);
// The row's background where it is the current one; the base style draws the rest over it
// in the look's colours, its rect narrowed by the row's padding.
void drawPopupRow(const QStyle* base, const QStyleOptionViewItem& option, QPainter* painter, const QWidget* view);

} // namespace TdFields
