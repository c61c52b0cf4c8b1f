#include "ui/common/wrapped_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextOption>
#include <QtMath>

#include <algorithm>
#include <limits>

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    forget();
}

WrappedLabel::~WrappedLabel() = default;

void WrappedLabel::forget() const
{
    measured_ = false;
    sizeHint_ = minimumSizeHint_ = QSize();
    heights_.clear();
    layout_.reset();
}

void WrappedLabel::keepBasis() const
{
    Basis now{.text = text(),
              .format = textFormat(),
              .alignment = alignment(),
              .wordWrap = wordWrap(),
              .margin = margin(),
              .indent = indent()};
    if (measured_ && now == basis_)
        return;
    forget();
    basis_ = std::move(now);
    measured_ = true;
}

bool WrappedLabel::measuresItself() const
{
    // Left out: what a plain label lays out otherwise (rich or selectable text, tabs, line
    // breaks, mnemonics, right-to-left text) and what it places off the left or top edge.
    const QString& t = basis_.text;
    const Qt::Alignment visual = QStyle::visualAlignment(Qt::LeftToRight, basis_.alignment);
    const auto special = [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x9c); };
    return basis_.format == Qt::PlainText && basis_.wordWrap && !t.isEmpty() && !t.isRightToLeft() && !buddy() &&
           !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) &&
           !(visual & (Qt::AlignRight | Qt::AlignBottom | Qt::AlignJustify)) &&
           std::none_of(t.begin(), t.end(), special);
}

QSizeF WrappedLabel::breakLines(int lineWidth, qreal stopAt) const
{
    if (!layout_) {
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::WordWrap);
        layout_ = std::make_unique<QTextLayout>(basis_.text, font());
        layout_->setTextOption(option);
        layout_->setCacheEnabled(true);
        // Left open: a new layout would shape the text again, while lines made anew after
        // clearLayout() break the glyphs shaped already.
        layout_->beginLayout();
    }
    // Lines as a plain label stacks them: each on a whole pixel, the font's leading between.
    const qreal leading = QFontMetricsF(font()).leading();
    qreal width = 0;
    qreal height = -leading;
    layout_->clearLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(std::max(0, lineWidth));
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (height >= stopAt)
            break;
    }
    return {width, height};
}

QSize WrappedLabel::textSize(int lineWidth) const
{
    return QRectF(QPointF(0, 0), breakLines(lineWidth, std::numeric_limits<qreal>::infinity())).toAlignedRect().size();
}

QSize WrappedLabel::sizeForWidth(int width) const
{
    if (minimumWidth() > 0)
        width = std::max(width, minimumWidth());
    const QMargins contents = contentsMargins();
    const QSize contentsExtra(contents.left() + contents.right(), contents.top() + contents.bottom());
    const QFontMetrics metrics = fontMetrics();
    int hExtra = 2 * basis_.margin;
    int vExtra = hExtra;
    int indent = basis_.indent;
    if (indent < 0 && frameWidth())
        indent = metrics.horizontalAdvance(u'x') - basis_.margin * 2;
    if (indent > 0) {
        const Qt::Alignment visual = QStyle::visualAlignment(Qt::LeftToRight, basis_.alignment);
        if (visual & (Qt::AlignLeft | Qt::AlignRight))
            hExtra += indent;
        if (visual & (Qt::AlignTop | Qt::AlignBottom))
            vExtra += indent;
    }
    // Without a width, the narrowest of a few that keeps the text within a few lines.
    const bool tryWidths = width < 0;
    if (tryWidths)
        width = std::min(metrics.averageCharWidth() * 80, maximumWidth());
    width -= hExtra + contentsExtra.width();
    QSize text = textSize(width);
    if (tryWidths && text.height() < 4 * metrics.lineSpacing() && text.width() > width / 2)
        text = textSize(width / 2);
    if (tryWidths && text.height() < 2 * metrics.lineSpacing() && text.width() > width / 4)
        text = textSize(width / 4);
    return (text + QSize(hExtra, vExtra) + contentsExtra).expandedTo(minimumSize());
}

void WrappedLabel::measureHints() const
{
    // The theme gives the font at the polish, as before a plain label's first measure.
    ensurePolished();
    keepBasis();
    if (sizeHint_.isValid())
        return;
    if (!measuresItself()) {
        minimumSizeHint_ = QLabel::minimumSizeHint();
        sizeHint_ = QLabel::sizeHint();
        return;
    }
    sizeHint_ = sizeForWidth(-1);
    // As wide as the longest word, as high as one line (or the preferred size when lower).
    minimumSizeHint_ =
        QSize(sizeForWidth(0).width(), std::min(sizeForWidth(QWIDGETSIZE_MAX).height(), sizeHint_.height()));
}

int WrappedLabel::heightForWidth(int width) const
{
    keepBasis();
    return heights_.at(
        width, [this](int w) { return measuresItself() ? sizeForWidth(w).height() : QLabel::heightForWidth(w); });
}

QSize WrappedLabel::sizeHint() const
{
    measureHints();
    return sizeHint_;
}

QSize WrappedLabel::minimumSizeHint() const
{
    measureHints();
    return minimumSizeHint_;
}

void WrappedLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange:
        forget();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void WrappedLabel::paintEvent(QPaintEvent* event)
{
    keepBasis();
    const QFont f = font();
    // Left to the plain label: what it measures itself, an indent, the greyed text of a
    // disabled label, a label that takes the focus (it paints through a text control), and
    // lines or decorations, which it draws as one run across a line.
    if (!measuresItself() || basis_.indent > 0 || (basis_.indent < 0 && frameWidth()) || !isEnabled() ||
        focusPolicy() != Qt::NoFocus || f.underline() || f.strikeOut() || f.overline()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRectF area = contentsRect().adjusted(basis_.margin, basis_.margin, -basis_.margin, -basis_.margin);
    // As a plain label lays out its text for a paint: no lines past the one that reaches the
    // bottom, the rest centred as aligned, and clipped only when it overflows.
    const QSizeF text = breakLines(int(area.width()), area.height());
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, basis_.alignment);
    const qreal yOffset = (align & Qt::AlignVCenter) ? (area.height() - text.height()) / 2 : 0;
    const qreal xOffset = (align & Qt::AlignHCenter) ? (area.width() - text.width()) / 2 : 0;
    const QRectF bounds(area.x() + xOffset, area.y() + yOffset, text.width(), text.height());
    if (!area.contains(bounds))
        painter.setClipRect(area, Qt::IntersectClip);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        const qreal lineOffset = (align & Qt::AlignHCenter) ? (area.width() - line.horizontalAdvance()) / 2 : 0;
        line.draw(&painter, QPointF(area.x() + lineOffset, area.y() + yOffset));
    }
}
