#include "ui/common/list_card/section_card.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr qreal kCardRadius = 20;

// The card's face within its rect: the style draws the shadow below it.
QRectF cardFace(const QRect& rect)
{
    const qreal shadow = TdTheme::current().cardElevation > 0 ? 2 : 0;
    return QRectF(rect).adjusted(0, 0, 0, -shadow);
}

} // namespace

SectionCard::SectionCard(QWidget* child, const QString& title, QWidget* parent) : QFrame(parent)
{
    TdTheme::setComponent(this, TdComponent::card);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(defaultPadding);
    layout_->setSpacing(0);
    setTitle(title);
    setChild(child);
}

void SectionCard::ensureHeading()
{
    // Made only once a title or a trailing view comes: most cards have neither, and every
    // widget costs its styling and showing however empty it is.
    if (heading_)
        return;
    heading_ = new QWidget(this);
    heading_->setObjectName(QStringLiteral("sectionCardHeading"));
    headingRow_ = new QHBoxLayout(heading_);
    headingRow_->setContentsMargins(0, 0, 0, headingGap);
    headingRow_->setSpacing(8);
    layout_->insertWidget(0, heading_);
    // First of the card's children, as on screen: assistive technology reads them in order.
    heading_->lower();
}

void SectionCard::ensureTitleLabel()
{
    // Made only once a title comes: most cards have none, and a page holds many cards.
    if (title_)
        return;
    ensureHeading();
    // Wrapped, and measured once per width: a page asks a card's heading its height over and over.
    title_ = textLabel({}, TdTextRole::titleMedium,
                       {.wrap = true, .objectName = QStringLiteral("sectionCardTitle"), .heading = true}, heading_);
    headingRow_->insertWidget(0, title_, 1);
}

void SectionCard::setChild(QWidget* child)
{
    if (child_ == child)
        return;
    if (child_)
        child_->deleteLater();
    child_ = child;
    if (child_)
        layout_->addWidget(child_);
}

void SectionCard::setChildLayout(QLayout* layout)
{
    setChild(nullptr);
    layout_->addLayout(layout);
}

void SectionCard::setTitle(const QString& title)
{
    if (!title.isEmpty())
        ensureTitleLabel();
    if (title_)
        title_->setText(title);
    updateHeading();
    updateAccessibleName();
}

QString SectionCard::title() const
{
    return title_ ? title_->text() : QString();
}

void SectionCard::setTrailing(QWidget* trailing)
{
    if (trailing_ == trailing)
        return;
    if (trailing_)
        trailing_->deleteLater();
    trailing_ = trailing;
    if (trailing_) {
        ensureHeading();
        headingRow_->addWidget(trailing_, 0, Qt::AlignVCenter);
        if (child_)
            putChildAfterHeading();
    }
    updateHeading();
}

void SectionCard::putChildAfterHeading()
{
    // A view joins the focus chain where it is parented, so a trailing view that comes after
    // the content would be reached after it though it stands above it. Parented again, the
    // content follows the heading in Tab order as on screen.
    QWidget* child = child_;
    const bool hidden = child->isHidden();
    child->setParent(nullptr);
    child->setParent(this);
    layout_->addWidget(child);
    child->setVisible(!hidden);
}

void SectionCard::setPadding(const QMargins& padding)
{
    layout_->setContentsMargins(padding);
}

void SectionCard::setTappable(bool tappable)
{
    tappable_ = tappable;
    setFocusPolicy(tappable ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (tappable)
        makeAccessibleLeaf(this, QAccessible::Button);
    updateAccessibleName();
    update();
}

void SectionCard::click()
{
    if (tappable_ && isEnabled())
        Q_EMIT tapped();
}

void SectionCard::updateHeading()
{
    if (heading_)
        heading_->setVisible(!title().isEmpty() || trailing_);
}

void SectionCard::updateAccessibleName()
{
    // A name set by the caller wins; the title is the fallback.
    if (tappable_ && (accessibleName().isEmpty() || accessibleName() == titleAsName_)) {
        titleAsName_ = title();
        setAccessibleName(titleAsName_);
    }
}

void SectionCard::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!tappable_)
        return;
    const bool ring = hoverFocus_.focusRing();
    const qreal layer = hoverFocus_.layerOpacity(pressed_);
    if (layer == 0 && !ring)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = cardFace(rect());
    QColor tint = TdTheme::colors().onSurface;
    tint.setAlphaF(layer);
    QPainterPath shape;
    shape.addRoundedRect(face, kCardRadius, kCardRadius);
    p.fillPath(shape, tint);
    if (ring) {
        p.setPen(QPen(TdTheme::colors().primary, 2));
        p.drawRoundedRect(face.adjusted(1, 1, -1, -1), kCardRadius - 1, kCardRadius - 1);
    }
}

void SectionCard::mousePressEvent(QMouseEvent* event)
{
    if (tappable_ && event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void SectionCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (tappable_ && event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        update();
        event->accept();
        if (rect().contains(event->position().toPoint()))
            click();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void SectionCard::keyPressEvent(QKeyEvent* event)
{
    if (tappable_ && isActivationKey(event)) {
        event->accept();
        click();
        return;
    }
    QFrame::keyPressEvent(event);
}

void SectionCard::leaveEvent(QEvent* event)
{
    pressed_ = false; // a press that leaves the control is no tap
    QFrame::leaveEvent(event);
}
