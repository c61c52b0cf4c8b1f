#include "ui/common/text_icon/elided_label.h"

#include "ui/common/private/text_width_bound.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QResizeEvent>
#include <QTextLayout>
#include <QtMath>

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

ElidedLabel::~ElidedLabel() = default;

void ElidedLabel::setFullText(const QString& text)
{
    if (text == full_)
        return; // what is shown already fits this text
    full_ = text;
    forgetFits();
    refit();
    updateGeometry(); // the hints follow the whole text, whether or not the cut one changed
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

// Tabs and forced breaks are laid out by other rules than one line's advance.
bool isPlain(const QString& oneLineText)
{
    return !oneLineText.contains(QLatin1Char('\t')) && !oneLineText.contains(QChar::LineSeparator) &&
           !oneLineText.contains(QChar::ParagraphSeparator);
}

void setWrap(QTextLayout& layout, QTextOption::WrapMode mode)
{
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    layout.clearLayout();
}

// Where the last line allowed begins when `text` (on one line, held by `layout`, which is
// open for new lines) is broken at `width` at word boundaries, or anywhere in a word too long
// for a line, into at most `maxLines` lines; -1 when the text fits in them as it is. The lines
// before it go to `lines`.
qsizetype lastLineStart(QTextLayout& layout, const QString& text, int width, int maxLines, QStringList* lines)
{
    setWrap(layout, QTextOption::WrapAtWordBoundaryOrAnywhere);
    qsizetype made = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (made == maxLines - 1)
            return line.textStart() + line.textLength() >= text.size() ? -1 : line.textStart();
        if (lines)
            lines->append(text.mid(line.textStart(), line.textLength()).trimmed());
        ++made;
    }
    return -1;
}

// fitted() of `text` (on one line) at `width`, its lines broken anew in `layout`.
QString cutIn(QTextLayout& layout, const QString& text, const QFontMetrics& metrics, int width, int maxLines)
{
    QStringList lines;
    const qsizetype last = lastLineStart(layout, text, width, maxLines, &lines);
    if (last < 0)
        return text; // it fits as it is
    // Breaks where the layout made them, so that the label wraps exactly there.
    lines.append(metrics.elidedText(text.mid(last).trimmed(), Qt::ElideRight, width));
    return lines.join(QLatin1Char('\n'));
}

// What QFontMetrics::boundingRect(QRect(0, 0, width, box), flags, text) gives for the height
// of the text of `layout` with Qt::TextWordWrap in `flags`, from the glyphs shaped already:
// its lines stacked on whole pixels with the font's leading between them, placed in the box
// as aligned and rounded out to whole pixels.
int wrappedHeight(QTextLayout& layout, int width, int flags, int box)
{
    setWrap(layout, QTextOption::WordWrap);
    const qreal leading = QFontMetricsF(layout.font()).leading();
    qreal height = -leading;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height = qCeil(height + leading);
        height += line.ascent() + line.descent();
    }
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = box - height;
    else if (flags & Qt::AlignVCenter)
        top = (box - height) / 2;
    return qCeil(top + height) - qFloor(top);
}

// wrappedHeight of `lines` lines of the font's own glyphs: the same for every such text, since
// a line's height is its font's, so it is measured once per font on single letters.
int elidedLinesHeight(const QFont& font, int flags, int box, int lines)
{
    static QHash<QFont, QHash<qint64, int>> byFont; // by the flags and the number of lines
    QHash<qint64, int>& heights = byFont[font];
    const qint64 key = qint64(flags) << 8 | lines;
    const auto known = heights.constFind(key);
    if (known != heights.cend())
        return *known;
    QTextLayout layout(QStringList(lines, QStringLiteral("x")).join(QLatin1Char(' ')), font);
    layout.beginLayout();
    const int height = wrappedHeight(layout, 1, flags, box); // a letter to a line
    layout.endLayout();
    heights.insert(key, height);
    return height;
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
    layout.beginLayout();
    QString shown = cutIn(layout, text, metrics, width, maxLines);
    layout.endLayout();
    return shown;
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
        oneLineHeight_ = -1;
    }
    Fit& fit = fitAt(textWidth);
    if (fit.height < 0) {
        // The whole text is measured from its kept shaping, a cut one of the font's own glyphs
        // fills every line allowed, and any other, rarer, is measured afresh.
        const QString text = oneLine(full_);
        constexpr int box = 1 << 20;
        const bool ownGlyphs = oneLineBound() != std::numeric_limits<int>::max();
        if (!fit.cut && !text.isEmpty() && isPlain(text) && fit.shown == text) {
            // One line at every width from its own on: measured once for all of them.
            const bool oneLine = standsWhole(textWidth);
            if (oneLine && oneLineHeight_ < 0)
                oneLineHeight_ = ownGlyphs ? elidedLinesHeight(font(), flags, box, 1)
                                           : wrappedHeight(shaped(), oneLineWidth(), flags, box);
            fit.height = oneLine ? oneLineHeight_ : wrappedHeight(shaped(), std::max(textWidth, 1), flags, box);
        } else if (fit.cut && ownGlyphs)
            fit.height = elidedLinesHeight(font(), flags, box, maxLines_);
        else
            fit.height = fontMetrics()
                             .boundingRect(QRect(0, 0, std::max(textWidth, 1), box), flags, shownAt(textWidth))
                             .height();
    }
    return fit.height + margins.top() + margins.bottom() + 2 * margin();
}

QSize ElidedLabel::sizeHint() const
{
    ensurePolished(); // the theme gives the font at the polish
    const int textWidth = hintWidth();
    if (!wordWrap() || textWidth == std::numeric_limits<int>::max())
        return QLabel::sizeHint();
    const QMargins margins = contentsMargins();
    const int width = textWidth + margins.left() + margins.right() + 2 * margin();
    return {width, heightForWidth(width)};
}

QSize ElidedLabel::minimumSizeHint() const
{
    if (!wordWrap() || hintWidth() == std::numeric_limits<int>::max())
        return QLabel::minimumSizeHint();
    return {0, sizeHint().height()};
}

ElidedLabel::Fit& ElidedLabel::fitAt(int width) const
{
    return fits_.at(width, [this](int w) {
        const QString text = oneLine(full_);
        if (w > 0 && w >= oneLineBound())
            return Fit{.shown = text}; // surely whole: nothing to lay out
        if (maxLines_ <= 1 || w <= 0)
            return Fit{.shown = fitted(full_, font(), w, maxLines_)};
        if (w >= oneLineWidth() || lastLineStart(shaped(), text, w, maxLines_, nullptr) < 0)
            return Fit{.shown = text};
        // Cut: the text itself only once shown at this width; layouts ask many widths for heights.
        return Fit{.cut = true};
    });
}

QString ElidedLabel::shownAt(int width) const
{
    Fit& fit = fitAt(width);
    if (fit.cut && fit.shown.isEmpty())
        fit.shown = cutIn(shaped(), oneLine(full_), fontMetrics(), width, maxLines_);
    return fit.shown;
}

int ElidedLabel::oneLineBound() const
{
    if (oneLineBound_ < 0) {
        const QString text = oneLine(full_);
        const std::optional<double> bound = isPlain(text) ? oneLineWidthBound(text, font()) : std::nullopt;
        oneLineBound_ = bound ? int(std::ceil(*bound)) : std::numeric_limits<int>::max();
    }
    return oneLineBound_;
}

bool ElidedLabel::standsWhole(int width) const
{
    return width >= oneLineBound() || width >= oneLineWidth();
}

int ElidedLabel::hintWidth() const
{
    const int bound = oneLineBound();
    return bound != std::numeric_limits<int>::max() ? bound : oneLineWidth();
}

int ElidedLabel::oneLineWidth() const
{
    if (oneLineWidth_ < 0) {
        oneLineWidth_ = std::numeric_limits<int>::max();
        if (isPlain(oneLine(full_))) {
            QTextLayout& layout = shaped();
            setWrap(layout, QTextOption::NoWrap);
            // A pixel to spare, so that rounding never calls a text whole that a layout would wrap.
            if (QTextLine line = layout.createLine(); line.isValid()) {
                line.setLineWidth(1 << 20); // unwrapped, every glyph on the line
                oneLineWidth_ = int(std::ceil(line.naturalTextWidth())) + 1;
            }
        }
    }
    return oneLineWidth_;
}

QTextLayout& ElidedLabel::shaped() const
{
    if (!shaped_) {
        shaped_ = std::make_unique<QTextLayout>(oneLine(full_), font());
        shaped_->setCacheEnabled(true);
        // Left open: beginning a layout again would shape the text again, while lines made
        // anew after clearLayout() break the glyphs shaped already.
        shaped_->beginLayout();
    }
    return *shaped_;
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
    oneLineBound_ = -1;
    oneLineWidth_ = -1;
    oneLineHeight_ = -1;
    shaped_.reset();
}

void ElidedLabel::refit()
{
    const QString shown = shownAt(contentsRect().width());
    if (shown != text())
        setText(shown);
}
