/*
 * Paints one macronutrient as two lines of text above a progress bar, without child widgets. The
 * figures live in value_ and target_, and the painted text, the bar and the spoken name are all
 * derived from them. The heights in sizeHint() and the offsets in paintEvent() add up the same
 * parts, so a change to one needs the other.
 */
#include "ui/meals/macro_mini.h"

#include "core/units.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/chart/linear_progress.h"
#include "ui/common/text_icon/painted_text.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kTrackOpacity = 0.15;

const TdTextStyle& labelStyle()
{
    return TdTheme::text()[TdTextRole::labelLarge];
}
const TdTextStyle& valueStyle()
{
    return TdTheme::text()[TdTextRole::bodySmall];
}

// Compares the text's natural width with the room there is and passes the resulting scale on, so a
// long label gets smaller instead of being cut.
void drawShrunkLine(QPainter& painter, qreal y, qreal width, const QString& text, const TdTextStyle& style,
                    const QColor& color)
{
    drawTextLine(painter, QPointF(0, y), text, style, color, shrinkToFit(paintedTextWidth(style, text), width));
}

} // namespace

MacroMini::MacroMini(const QString& label, double value, double target, ThemeColor color, QWidget* parent)
    : QWidget(parent), label_(label), value_(value), target_(target), color_(color)
{
    // The four share the row equally, whatever their texts.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    makeAccessibleLeaf(this, QAccessible::StaticText);
    updateSpokenName();
}

void MacroMini::setFigures(double value, double target)
{
    if (value == value_ && target == target_)
        return;
    value_ = value;
    target_ = target;
    // The painted text is out of reach of a screen reader, so the spoken name has to be renewed
    // along with the repaint.
    updateSpokenName();
    update();
}

void MacroMini::updateSpokenName()
{
    setAccessibleName(tr("%1 %2 of %3 grams").arg(label_, Fmt::g(value_), Fmt::g(target_)));
}

QString MacroMini::valueText() const
{
    return Fmt::g(value_) + QStringLiteral(" / ") + Fmt::g(target_) + QStringLiteral(" g");
}

double MacroMini::share() const
{
    // Written as a negation so that a target that is not a number also gives an empty bar, as do
    // zero and negative ones.
    if (!(target_ > 0) || !std::isfinite(value_))
        return 0;
    // 45 of 120 fills 0.375 of the bar; 150 of 120 would be 1.25 and stops at 1.
    return std::clamp(value_ / target_, 0.0, 1.0);
}

QSize MacroMini::sizeHint() const
{
    // Rounded up below, so a fractional line height cannot cut off the bottom of the bar.
    const qreal height = paintedLineHeight(labelStyle()) + paintedLineHeight(valueStyle()) + barGap + barHeight;
    return QSize(48, int(std::ceil(height)));
}

QSize MacroMini::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

void MacroMini::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = width();
    drawShrunkLine(p, 0, w, label_, labelStyle(), TdTheme::colors().onSurface);
    qreal y = paintedLineHeight(labelStyle());
    drawShrunkLine(p, y, w, valueText(), valueStyle(), TdTheme::td().muted);
    y += paintedLineHeight(valueStyle()) + barGap;
    paintProgressBar(p, QRectF(0, y, w, barHeight), share(), color_.resolve(), kTrackOpacity);
}
