#include "ui/common/elided_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

ElidedLabel::ElidedLabel(const QString& text, int maxLines, QWidget* parent)
    : QLabel(parent), full_(text), maxLines_(std::max(1, maxLines))
{
    setTextFormat(Qt::PlainText);
    // The label takes the width it is given; its text adapts, never the other way round.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setWordWrap(maxLines_ > 1);
    setText(text);
}

void ElidedLabel::setFullText(const QString& text)
{
    if (text == full_)
        return; // what is shown already fits this text
    full_ = text;
    forgetFits();
    refit();
}

void ElidedLabel::setMaxLines(int lines)
{
    maxLines_ = std::max(1, lines);
    setWordWrap(maxLines_ > 1);
    forgetFits();
    refit();
}

namespace {

// The label's own breaks would count as lines a layout of the text does not see.
QString oneLine(const QString& text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

QString ElidedLabel::fitted(const QString& whole, const QFont& font, int width, int maxLines)
{
    const QFontMetrics metrics(font);
    if (width <= 0)
        return whole;
    const QString text = oneLine(whole);
    if (maxLines <= 1)
        return metrics.elidedText(text, Qt::ElideRight, width);

    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    int lastStart = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            lastStart = line.textStart();
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        lastStart = line.textStart() + line.textLength();
    }
    layout.endLayout();
    if (lastStart >= text.size() || metrics.horizontalAdvance(text.mid(lastStart).trimmed()) <= width)
        return text; // it fits as it is
    // Breaks where the layout made them, so that the label wraps exactly there.
    lines.append(metrics.elidedText(text.mid(lastStart).trimmed(), Qt::ElideRight, width));
    return lines.join(QLatin1Char('\n'));
}

int ElidedLabel::heightForWidth(int width) const
{
    if (!wordWrap())
        return QLabel::heightForWidth(width);
    const QMargins margins = contentsMargins();
    const int textWidth = width - margins.left() - margins.right() - 2 * margin();
    const int flags = int(alignment()) | Qt::TextWordWrap;
    if (flags != heightFlags_) {
        heightFlags_ = flags;
        fits_.clear();
    }
    Fit& fit = fitAt(textWidth);
    if (fit.height < 0)
        fit.height =
            fontMetrics().boundingRect(QRect(0, 0, std::max(textWidth, 1), 1 << 20), flags, fit.shown).height();
    return fit.height + margins.top() + margins.bottom() + 2 * margin();
}

ElidedLabel::Fit& ElidedLabel::fitAt(int width) const
{
    return fits_.at(width, [this](int w) {
        if (maxLines_ > 1 && w > 0 && w >= oneLineWidth())
            return Fit{.shown = oneLine(full_)};
        return Fit{.shown = fitted(full_, font(), w, maxLines_)};
    });
}

int ElidedLabel::oneLineWidth() const
{
    if (oneLineWidth_ < 0) {
        const QString text = oneLine(full_);
        // Tabs and forced breaks are laid out by other rules than one line's advance.
        const bool plain = !text.contains(QLatin1Char('\t')) && !text.contains(QChar::LineSeparator) &&
                           !text.contains(QChar::ParagraphSeparator);
        // A pixel to spare, so that rounding never calls a text whole that a layout would wrap.
        oneLineWidth_ =
            plain ? int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text))) + 1 : std::numeric_limits<int>::max();
    }
    return oneLineWidth_;
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // The cut depends on the width alone; a layout that only makes the label taller or
    // shorter leaves the text as it is.
    if (event->size().width() != event->oldSize().width())
        refit();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        forgetFits();
        refit();
    }
}

void ElidedLabel::forgetFits()
{
    fits_.clear();
    oneLineWidth_ = -1;
}

void ElidedLabel::refit()
{
    const QString shown = fitAt(contentsRect().width()).shown;
    if (shown != text())
        setText(shown);
}
