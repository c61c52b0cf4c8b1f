#include "ui/common/private/wrapped_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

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
    lines_.reset();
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
    // breaks, mnemonics, right-to-left text) and what it places off the left edge. The height
    // it is placed at does not change its size (text at the bottom too taller than its room,
    // placed off the top edge, is left to the plain label's paint).
    const QString& t = basis_.text;
    const Qt::Alignment visual = QStyle::visualAlignment(Qt::LeftToRight, basis_.alignment);
    const auto special = [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x9c); };
    return basis_.format == Qt::PlainText && basis_.wordWrap && !t.isEmpty() && !t.isRightToLeft() && !buddy() &&
           !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) &&
           !(visual & (Qt::AlignRight | Qt::AlignJustify)) && std::none_of(t.begin(), t.end(), special);
}

WrappedLines& WrappedLabel::lines() const
{
    if (!lines_)
        lines_ = std::make_unique<WrappedLines>(basis_.text, font());
    return *lines_;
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
    QSize text = lines().size(width);
    if (tryWidths && text.height() < 4 * metrics.lineSpacing() && text.width() > width / 2)
        text = lines().size(width / 2);
    if (tryWidths && text.height() < 2 * metrics.lineSpacing() && text.width() > width / 4)
        text = lines().size(width / 4);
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
    const QRectF area = contentsRect().adjusted(basis_.margin, basis_.margin, -basis_.margin, -basis_.margin);
    if ((basis_.alignment & Qt::AlignBottom) && lines().breakLines(int(area.width())).height() > area.height()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    lines().draw(painter, area, QStyle::visualAlignment(Qt::LeftToRight, basis_.alignment));
}
