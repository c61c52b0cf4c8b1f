/*
 * Draws a tinted rounded box behind a row holding an icon and a wrapping label. The box is kept as
 * a pixmap: paintEvent checks it against the current size, pixel ratio and accent, has drawFace
 * rebuild it on a mismatch, then copies it. accent() is the one source of colour for both box and
 * icon, and setText keeps the label and the spoken name in step.
 */
#include "ui/common/list_card/info_banner.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

InfoBanner::InfoBanner(const QString& text, MaterialIcon icon, bool warning, QWidget* parent)
    : QWidget(parent), warning_(warning)
{
    setObjectName(QStringLiteral("infoBanner"));
    makeAccessibleLeaf(this, QAccessible::StaticText);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);

    // The colour is passed as a function, so the icon asks accent() for it instead of holding a
    // value fixed at construction.
    icon_ = new IconView(
        warning ? MaterialIcon::warning : icon, 22, [this] { return accent(); }, this);
    icon_->setObjectName(QStringLiteral("infoBannerIcon"));
    row->addWidget(icon_, 0, Qt::AlignTop);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("infoBannerText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    TdTheme::setTextRole(text_, TdTextRole::bodyMedium);
    row->addWidget(text_, 1);
    setText(text);
}

void InfoBanner::setText(const QString& text)
{
    text_->setText(text);
    setAccessibleName(text);
}

QString InfoBanner::text() const
{
    return text_->text();
}

MaterialIcon InfoBanner::shownIcon() const
{
    return icon_->icon();
}

QColor InfoBanner::accent() const
{
    return warning_ ? TdTheme::td().warning : TdTheme::colors().primary;
}

void InfoBanner::paintEvent(QPaintEvent*)
{
    // An antialiased rounded box costs a stroke of a curved path on every paint, however
    // little of it is exposed; it is drawn once and copied after.
    const QColor colour = accent();
    const qreal ratio = devicePixelRatioF();
    // In device pixels, rounded: 301 by 50 at a ratio of 1.5 gives 452 by 75. drawFace must size
    // the pixmap by the same sum, or the sizes would differ and every paint would redraw it.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (face_.size() != pixels || face_.devicePixelRatio() != ratio || faceAccent_ != colour)
        drawFace(colour);
    QPainter(this).drawPixmap(0, 0, face_);
}

void InfoBanner::drawFace(const QColor& accent)
{
    const qreal ratio = devicePixelRatioF();
    face_ = QPixmap((QSizeF(size()) * ratio).toSize());
    face_.setDevicePixelRatio(ratio);
    face_.fill(Qt::transparent);
    faceAccent_ = accent;
    QPainter p(&face_);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = accent, border = accent;
    fill.setAlphaF(0.09);
    border.setAlphaF(0.45);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    // The 1 wide pen is centred on the path, so half of it falls outside; the inset of 0.5 keeps
    // the whole border within the pixmap.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}
