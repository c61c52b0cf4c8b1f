/*
 * Lays out five picture cards in centred rows and keeps at most one selected. The free functions
 * turn a width into columns and rectangles; the widget asks its cards for their height at that
 * card width, reports the total through heightForWidth(), and places them on each resize. Both
 * paths must use the same column count and floored card width, or the rows would not fit the
 * height given.
 */
#include "ui/common/nutrition/body_style_picker.h"

#include "ui/common/private/body_card.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

// The gaps come off before the division: 640 gives five columns of (640 - 32) / 5 = 121.6.
BodyGrid bodyGrid(double width)
{
    const int columns = width >= 620 ? 5 : width >= 380 ? 3 : 2;
    return {columns, (width - (columns - 1) * BodyStylePicker::spacing) / columns};
}

// A short last row is centred by its own width. At 400 wide, five cards make rows of three and
// two, each card 128 wide; the second row is 264 wide and starts at 68.
std::vector<QRectF> bodyCardRects(double width, int count, double cardHeight)
{
    const BodyGrid grid = bodyGrid(width);
    std::vector<QRectF> rects;
    for (int first = 0, row = 0; first < count; first += grid.columns, ++row) {
        const int inRow = std::min(grid.columns, count - first);
        const double rowWidth = inRow * grid.cardWidth + (inRow - 1) * BodyStylePicker::spacing;
        const double left = (width - rowWidth) / 2;
        const double top = row * (cardHeight + BodyStylePicker::spacing);
        for (int i = 0; i < inRow; ++i)
            rects.emplace_back(left + i * (grid.cardWidth + BodyStylePicker::spacing), top, grid.cardWidth, cardHeight);
    }
    return rects;
}

namespace {

// The order on screen, and the order of cards_, which has the same size.
constexpr std::array<BodyStyle, 5> kStyles{BodyStyle::veryLean, BodyStyle::lean, BodyStyle::average,
                                           BodyStyle::overweight, BodyStyle::higher};

// Division rounded up: five cards in three columns take (5 + 3 - 1) / 3 = 2 rows.
int rowsFor(int columns)
{
    return (int(kStyles.size()) + columns - 1) / columns;
}

} // namespace

BodyStylePicker::BodyStylePicker(Sex sex, std::optional<BodyStyle> selected, OnChanged onChanged, QWidget* parent)
    : QWidget(parent), onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("bodyStylePicker"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (size_t i = 0; i < kStyles.size(); ++i) {
        const BodyStyle style = kStyles[i];
        cards_[i] = new BodyCard(style, sex, this);
        // The selection is updated before the callback, which therefore sees the new state.
        connect(cards_[i], &QAbstractButton::clicked, this, [this, style] {
            setSelected(style);
            if (onChanged_)
                onChanged_(style);
        });
    }
    setSelected(selected);
}

// Never calls onChanged_, so code can set the selection without a report. With no style, no card
// matches and all are deselected.
void BodyStylePicker::setSelected(std::optional<BodyStyle> style)
{
    selected_ = style;
    for (BodyCard* card : cards_)
        card->setSelected(style == card->style());
}

BodyCard* BodyStylePicker::card(BodyStyle style) const
{
    for (BodyCard* card : cards_) {
        if (card->style() == style)
            return card;
    }
    return nullptr;
}

int BodyStylePicker::cardHeight(int width) const
{
    // One height for all: the tallest card, whose label wraps the most.
    const int cardWidth = int(std::floor(bodyGrid(width).cardWidth));
    int height = 0;
    for (const BodyCard* card : cards_)
        height = std::max(height, card->heightForWidth(cardWidth));
    return height;
}

// Two rows of cards 150 high need 2 * 150 + 8 = 308.
int BodyStylePicker::heightForWidth(int width) const
{
    const int rows = rowsFor(bodyGrid(width).columns);
    return rows * cardHeight(width) + (rows - 1) * spacing;
}

QSize BodyStylePicker::sizeHint() const
{
    return {640, heightForWidth(640)};
}

QSize BodyStylePicker::minimumSizeHint() const
{
    // Layouts take the height from heightForWidth; the minimum must not exceed it at any
    // width, and the lowest the picker gets is one row of five at the narrowest width for five.
    return {200, heightForWidth(620)};
}

void BodyStylePicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void BodyStylePicker::place()
{
    const int height = cardHeight(width());
    const std::vector<QRectF> rects = bodyCardRects(width(), int(cards_.size()), height);
    for (size_t i = 0; i < cards_.size(); ++i) {
        // Whole pixels: the left edge rounded, the width of the grid's card (floored so
        // that a row never overflows).
        const QRectF& r = rects[i];
        // At 640 wide the second card starts at 129.6, so it is set at 130, with a width of 121.
        cards_[i]->setGeometry(int(std::round(r.x())), int(r.y()), int(std::floor(r.width())), height);
    }
}
