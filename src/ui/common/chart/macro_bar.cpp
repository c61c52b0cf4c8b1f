/*
 * Paints a label and a value text on one row, a progress bar below and, if asked for, a line on
 * what remains. Sizes and painting both come from layOut, reached through layoutAt, so what is
 * drawn fits the height that was reported. Text widths and layouts are kept between calls, and
 * forgetMeasures has to drop them whenever the fields or the text styles change.
 */
#include "ui/common/chart/macro_bar.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/chart/linear_progress.h"
#include "ui/common/chart/macro_text.h"
#include "ui/common/text_icon/painted_text.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kMargin = 6;     // above and below the whole view
constexpr qreal kHeadingGap = 6; // heading row to bar
constexpr qreal kValueGap = 8;   // label to value text
constexpr qreal kBarHeight = 9;
constexpr qreal kRemainingGap = 3;
constexpr qreal kMinLabelWidth = 40;

const TdTextStyle& barLabelStyle()
{
    return TdTheme::text()[TdTextRole::titleSmall];
}
const TdTextStyle& barValueStyle()
{
    return TdTheme::text()[TdTextRole::bodyMedium];
}
const TdTextStyle& remainingStyle()
{
    return TdTheme::text()[TdTextRole::bodySmall];
}

} // namespace

MacroBar::BarLayout MacroBar::layoutAt(int width) const
{
    return layouts_.at(width, [this](int w) { return layOut(w); });
}

// Measures on first use and keeps the result. The reference holds only until forgetMeasures resets
// texts_.
const MacroBar::Texts& MacroBar::texts() const
{
    if (!texts_) {
        Texts t;
        t.value = MacroText::barValueText(fields_.value, fields_.target, fields_.unit);
        t.valueWidth = paintedTextWidth(barValueStyle(), t.value);
        // The label's width is kept apart from the rest, so that a new value under the same label
        // does not measure the label again.
        if (!labelWidth_)
            labelWidth_ = paintedTextWidth(barLabelStyle(), fields_.label);
        t.labelWidth = *labelWidth_;
        texts_ = std::move(t);
    }
    return *texts_;
}

void MacroBar::forgetMeasures(bool labelChanged)
{
    texts_.reset();
    if (labelChanged)
        labelWidth_.reset();
    // Dropped even when the label stays: the value's width decides how much room the label gets,
    // and so where it wraps.
    layouts_.clear();
}

// Works from top to bottom. With a label 20 high and a value 24 high, the row starts at 6, the
// label is centred at 8, and the bar runs from 36 to 45. The height is then 51, or 70 with a
// remaining text 16 high, which stands from 48 to 64.
MacroBar::BarLayout MacroBar::layOut(qreal width) const
{
    const MacroBar::Fields& f = fields_;
    BarLayout l;
    const qreal valueWidth = texts().valueWidth;
    // The value keeps its full width and the label gets the rest: at 300 wide with a value of 100,
    // the label has 192 before it wraps.
    const qreal labelWidth = std::max(width - valueWidth - kValueGap, kMinLabelWidth);
    // A label that stands whole on one line is one line high at every width from its own on.
    const bool labelOnOneLine = !f.label.isEmpty() && labelWidth >= texts().labelWidth;
    const qreal labelHeight =
        labelOnOneLine ? paintedLineHeight(barLabelStyle()) : wrappedTextHeight(barLabelStyle(), f.label, labelWidth);
    const qreal valueHeight = paintedLineHeight(barValueStyle());
    const qreal rowHeight = std::max(labelHeight, valueHeight);
    l.label = QRectF(0, kMargin + (rowHeight - labelHeight) / 2, labelWidth, labelHeight);
    l.value = QRectF(width - valueWidth, kMargin + (rowHeight - valueHeight) / 2, valueWidth, valueHeight);
    l.bar = QRectF(0, kMargin + rowHeight + kHeadingGap, width, kBarHeight);
    qreal bottom = l.bar.bottom();
    if (f.showRemaining) {
        // Has to be the same text that paintEvent draws, or the height measured here would not fit
        // it.
        const QString text = MacroText::remaining(f.value, f.target, f.unit).text;
        const qreal h = wrappedTextHeight(remainingStyle(), text, width);
        l.remaining = QRectF(0, bottom + kRemainingGap, width, h);
        bottom = l.remaining.bottom();
    }
    l.height = bottom + kMargin;
    return l;
}

MacroBar::MacroBar(Fields fields, QWidget* parent) : QWidget(parent), fields_(std::move(fields))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    makeAccessibleLeaf(this, QAccessible::StaticText);
    setAccessibleName(MacroText::barSpokenLabel(fields_.label, fields_.value, fields_.target, fields_.unit));
    connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, &MacroBar::onThemeChanged);
}

void MacroBar::setFields(Fields fields)
{
    if (fields == fields_)
        return;
    // Compared before the move below overwrites the old label.
    const bool labelChanged = fields.label != fields_.label;
    fields_ = std::move(fields);
    // Has to come before updateGeometry, after which layouts ask for the sizes again and would get
    // the old ones.
    forgetMeasures(labelChanged);
    setAccessibleName(MacroText::barSpokenLabel(fields_.label, fields_.value, fields_.target, fields_.unit));
    updateGeometry();
    update();
}

void MacroBar::onThemeChanged()
{
    forgetMeasures();
    updateGeometry(); // the text styles may have changed size
}

QSize MacroBar::sizeHint() const
{
    // Rounded up so that the label still fits on one line: 50.4 for the label and 80.3 for the
    // value make 138.7, so 139, which leaves the label 50.7.
    const int w = int(std::ceil(texts().labelWidth + kValueGap + texts().valueWidth));
    return QSize(w, heightForWidth(w));
}

QSize MacroBar::minimumSizeHint() const
{
    // Leaves the label at least kMinLabelWidth, the width at which layOut stops narrowing it.
    const int w = int(std::ceil(kMinLabelWidth + kValueGap + texts().valueWidth));
    // The height at the natural width: layouts ask heightForWidth for the width they give.
    return QSize(w, sizeHint().height());
}

int MacroBar::heightForWidth(int width) const
{
    // Rounded up, so that a fraction of a pixel is not cut off at the bottom.
    return int(std::ceil(layoutAt(width).height));
}

void MacroBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Laid out for the actual width; height beyond what the layout needs stays empty at the
    // bottom.
    const BarLayout l = layoutAt(width());
    const QColor onSurface = TdTheme::colors().onSurface;
    drawWrappedText(painter, l.label, fields_.label, barLabelStyle(), onSurface);
    drawTextLine(painter, l.value.topLeft(), texts().value, barValueStyle(), onSurface);

    // The track in the bar's colour at 15 %.
    paintProgressBar(painter, l.bar, MacroText::progress(fields_.value, fields_.target), fields_.color.resolve(), 0.15);

    if (fields_.showRemaining) {
        const MacroText::Remaining r = MacroText::remaining(fields_.value, fields_.target, fields_.unit);
        drawWrappedText(painter, l.remaining, r.text, remainingStyle(),
                        r.over ? TdTheme::td().warning : TdTheme::td().muted);
    }
}
