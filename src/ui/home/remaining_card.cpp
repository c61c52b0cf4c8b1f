/*
 * Shows what is left of the day's budget as a row of painted cells above a button. build() creates
 * one blank cell per entry of kCells, and showState() walks the same table, reads each figure from
 * Remaining and passes the texts from HomeTexts::remainingCell to the view at the same index. Each
 * cell measures itself with the same styles and label lines it paints with, so a change to the
 * drawing needs the same change in heightForWidth().
 */
#include "ui/home/remaining_card.h"

#include "data/app_state/app_state.h"
#include "domain/calc/remaining.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/navigator.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/painted_text.h"
#include "ui/eat/what_can_i_eat_screen.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The styles are looked up at each use instead of being stored, so measuring and painting both ask
// the theme.
const TdTextStyle& numberStyle()
{
    return TdTheme::text()[TdTextRole::titleLarge];
}
const TdTextStyle& unitStyle()
{
    return TdTheme::text()[TdTextRole::bodySmall];
}
const TdTextStyle& labelStyle()
{
    return TdTheme::text()[TdTextRole::labelLarge];
}

// The space between the unit line and the label; it counts in the height as well as in the
// painting.
constexpr qreal kLineGap = 2;

} // namespace

RemainingCellView::RemainingCellView(HomeTexts::RemainingCell cell, QWidget* parent)
    : QWidget(parent), cell_(std::move(cell))
{
    // The five cells share the row equally, whatever their texts.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // A narrower cell may need a second label line, so its height depends on its width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Painted text is invisible to a screen reader, so the cell is exposed as one static text
    // carrying the spoken sentence.
    makeAccessibleLeaf(this, QAccessible::StaticText);
    setAccessibleName(cell_.spoken);
}

void RemainingCellView::setCell(HomeTexts::RemainingCell cell)
{
    // The comparison covers every field, including the spoken text, so a refresh with equal
    // figures costs no new layout or repaint.
    if (cell == cell_)
        return;
    cell_ = std::move(cell);
    setAccessibleName(cell_.spoken);
    updateGeometry(); // the label may take another number of lines
    update();
}

QStringList RemainingCellView::labelLines(qreal width) const
{
    // "Net Carbs" keeps to one line like its neighbours where the cell has room for it.
    const QString whole = cell_.labelLines.join(QLatin1Char(' '));
    // A single word is returned whole at any width, since paintEvent() shrinks it. A blank cell
    // has no lines and gets one empty line here, so it already has the height of a one-line label.
    if (cell_.labelLines.size() <= 1 || paintedTextWidth(labelStyle(), whole) <= width)
        return {whole};
    return cell_.labelLines;
}

int RemainingCellView::heightForWidth(int width) const
{
    // The number's box is one title-large line whatever the number, so the five line up.
    const qreal height = paintedLineHeight(numberStyle()) + paintedLineHeight(unitStyle()) + kLineGap +
                         labelLines(width).size() * paintedLineHeight(labelStyle());
    // Rounded up, because a height cut to the whole pixel below could clip the last line.
    return int(std::ceil(height));
}

QSize RemainingCellView::sizeHint() const
{
    // The policy ignores the width given here; the height is worked out for the cell's present
    // width.
    return QSize(48, heightForWidth(width()));
}

QSize RemainingCellView::minimumSizeHint() const
{
    // With no minimum width the row can become narrower than its texts, which then shrink to fit.
    return QSize(0, heightForWidth(width()));
}

void RemainingCellView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = width();
    drawFittedLine(p, QRectF(0, 0, w, paintedLineHeight(numberStyle())), cell_.number, numberStyle(),
                   TdTheme::colors().onSurface);
    // Moves down by the full line height even if the number was shrunk, so the unit lines stay
    // level across the cells.
    qreal y = paintedLineHeight(numberStyle());
    const QColor unitColour = cell_.over ? TdTheme::td().warning : TdTheme::td().muted;
    drawFittedLine(p, QRectF(0, y, w, paintedLineHeight(unitStyle())), cell_.unitLine, unitStyle(), unitColour);
    y += paintedLineHeight(unitStyle()) + kLineGap;
    // The label's lines shrink together, so that "Net" and "Carbs" keep one size.
    const QStringList lines = labelLines(w);
    qreal widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, paintedTextWidth(labelStyle(), line));
    // One factor from the widest line serves them all. At 0.8 in a cell 48 wide, a line of 40 is
    // drawn 32 wide and starts at (48 - 32) / 2 = 8.
    const qreal scale = shrinkToFit(widest, w);
    for (const QString& line : lines) {
        const qreal lineWidth = paintedTextWidth(labelStyle(), line) * scale;
        drawTextLine(p, QPointF((w - lineWidth) / 2, y), line, labelStyle(), TdTheme::colors().onSurface, scale);
        y += paintedLineHeight(labelStyle()) * scale;
    }
}

RemainingCard::RemainingCard(const QString& date, QWidget* parent) : StateView(date, parent)
{
    setObjectName(QStringLiteral("homeRemainingCard"));
    rebuild();
}

namespace {

// The five cells, left to right; a label also names its view.
const struct {
    // Kept untranslated here and only marked for translation; showState() translates it with tr(),
    // so the context named in the table must stay RemainingCard.
    const char* label;
    // A pointer to member, which lets one loop read a different figure of Remaining for each cell.
    double Remaining::*value;
    // remainingCell() compares this text with "kcal" to choose the number format, so it is more
    // than a caption.
    const char* unit;
} kCells[] = {
    {QT_TRANSLATE_NOOP("RemainingCard", "Calories"), &Remaining::kcal, "kcal"},
    {QT_TRANSLATE_NOOP("RemainingCard", "Protein"), &Remaining::protein, "g"},
    {QT_TRANSLATE_NOOP("RemainingCard", "Fat"), &Remaining::fat, "g"},
    {QT_TRANSLATE_NOOP("RemainingCard", "Net Carbs"), &Remaining::netCarbs, "g"},
    {QT_TRANSLATE_NOOP("RemainingCard", "Fibre"), &Remaining::fibre, "g"},
};

} // namespace

QWidget* RemainingCard::build(AppState&)
{
    auto* card = new SectionCard(nullptr, tr("You Have Left Today"), this);
    auto* body = new QWidget(card);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    // A new build makes new views; without clearing, the list would keep the old pointers and
    // outgrow kCells.
    cells_.clear();
    for (const auto& cell : kCells) {
        auto* view = new RemainingCellView({}, body);
        // Uses the untranslated label, so the name is the same in every language, such as
        // "left_Net Carbs".
        view->setObjectName(QStringLiteral("left_") + QString::fromLatin1(cell.label));
        // Top alignment keeps the numbers level when only one label needs two lines.
        row->addWidget(view, 1, Qt::AlignTop);
        cells_.append(view);
    }
    column->addLayout(row);
    column->addSpacing(16);

    auto* eat = new QPushButton(tr("What Can I Eat?"), body);
    eat->setObjectName(QStringLiteral("whatCanIEat"));
    setButtonGlyph(eat, MaterialIcon::lightbulb, 20, &TdColorScheme::onPrimary);
    eat->setMinimumHeight(56);
    TdTheme::setTextRole(eat, TdTextRole::titleMedium);
    QObject::connect(eat, &QPushButton::clicked, eat, [eat] {
        // Without a navigator around the button the click does nothing.
        if (Navigator* navigator = Navigator::of(eat))
            navigator->push(new WhatCanIEatScreen);
    });
    column->addWidget(eat);
    card->setChild(body);
    return card;
}

bool RemainingCard::showState(AppState& state)
{
    const Remaining r = state.shownRemaining(date()); // as the rings above it show the day
    // The index ties view and table entry together, which holds because build() appended the views
    // in table order.
    for (qsizetype i = 0; i < cells_.size(); ++i) {
        const auto& cell = kCells[i];
        cells_[i]->setCell(HomeTexts::remainingCell(tr(cell.label), r.*cell.value, QString::fromLatin1(cell.unit)));
    }
    return true;
}
