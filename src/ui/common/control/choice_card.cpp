/*
 * A checkable card with a title, an optional subtitle and a mark, acting as a radio button or a
 * check box. Child labels lay out the text, while paintEvent draws the background, border, state
 * layer, focus ring and mark. A click leaves the check as it is, because nextCheckState is empty:
 * the owner answers by calling setSelected, which also moves the fade that paintEvent reads
 * through lookAt. The strip of spaceBelow under the face counts in the size but is neither painted
 * nor clickable.
 */
#include "ui/common/control/choice_card.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/control/radio_group.h"
#include "ui/common/text_icon/material_icon.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kCheckMarkSize = 24;
constexpr qreal kChoiceRadius = 14;

// Blends each channel in a straight line, alpha included: t = 0 gives a and t = 1 gives b, so
// alpha going from 1 to 0.07 is 0.535 halfway.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

MaterialIcon markFor(bool selected, bool multi)
{
    if (multi)
        return selected ? MaterialIcon::checkBox : MaterialIcon::checkBoxOutlineBlank;
    return selected ? MaterialIcon::checkCircle : MaterialIcon::radioButtonUnchecked;
}

} // namespace

ChoiceCard::ChoiceCard(const QString& title, const QString& subtitle, bool multi, QWidget* parent)
    : QAbstractButton(parent), multi_(multi)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    makeAccessibleLeaf(this, multi ? QAccessible::CheckBox : QAccessible::RadioButton);
    if (!multi)
        makeRadioMember(this); // with the one-of-many cards beside it

    auto* row = new QHBoxLayout(this);
    // The bottom margin includes spaceBelow, which keeps the text centred on the face and not on
    // the whole widget.
    row->setContentsMargins(16, 12, 16, 12 + spaceBelow);
    row->setSpacing(8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->setContentsMargins(0, 0, 0, 0);

    title_ = new QLabel(title, this);
    title_->setObjectName(QStringLiteral("choiceCardTitle"));
    subtitle_ = new QLabel(subtitle, this);
    subtitle_->setObjectName(QStringLiteral("choiceCardSubtitle"));
    for (QLabel* label : {title_, subtitle_}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        // Lets a press on the text reach the card, which is the button.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(label);
    }
    TdTheme::setTextRole(title_, TdTextRole::titleSmall);
    TdTheme::setTextRole(subtitle_, TdTextRole::bodySmall);
    TdTheme::setTextTone(subtitle_, TdTextTone::muted);
    // A hidden label takes no height or spacing, so a card without a subtitle centres its title.
    subtitle_->setVisible(!subtitle.isEmpty());
    row->addLayout(texts, 1);
    row->addSpacing(kCheckMarkSize); // the mark is painted here
    updateAccessibleName();
}

void ChoiceCard::setSelected(bool selected)
{
    // An unchanged state leaves the fade alone, so the owner may call this on each update.
    if (selected == isChecked())
        return;
    setChecked(selected);
    fade_.moveTo(selected);
}

void ChoiceCard::setSubtitle(const QString& subtitle)
{
    subtitle_->setText(subtitle);
    subtitle_->setVisible(!subtitle.isEmpty());
    // The name is built from the label's text, so this has to follow setText.
    updateAccessibleName();
}

QString ChoiceCard::subtitle() const
{
    return subtitle_->text();
}

QSize ChoiceCard::sizeHint() const
{
    QSize size = QAbstractButton::sizeHint();
    if (layout())
        size = layout()->sizeHint();
    // The face is at least 56 high, with the strip added below it; the 0 leaves the width to the
    // layout.
    return size.expandedTo(QSize(0, 56 + spaceBelow));
}

QSize ChoiceCard::minimumSizeHint() const
{
    QSize size = layout() ? layout()->minimumSize() : QSize();
    return size.expandedTo(QSize(0, 56 + spaceBelow));
}

// t runs from 0, unselected, to 1, selected; halfway the border is 1.5 wide.
ChoiceCard::Look ChoiceCard::lookAt(qreal t)
{
    const TdColorScheme& s = TdTheme::colors();
    QColor tint = s.primary;
    tint.setAlphaF(0.07);
    return {mix(QColor(Qt::white), tint, t), mix(s.outlineVariant, s.primary, t), 1 + t};
}

QRect ChoiceCard::face() const
{
    return rect().adjusted(0, 0, 0, -spaceBelow);
}

void ChoiceCard::paintEvent(QPaintEvent*)
{
    const TdColorScheme& s = TdTheme::colors();
    const Look look = lookAt(fade_.progress());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.38);

    const QRectF outer = QRectF(face());
    const qreal w = look.borderWidth;
    // Inset by half the border, so that its outer edge stays on the face while it grows from 1 to
    // 2.
    const QRectF box = outer.adjusted(w / 2, w / 2, -w / 2, -w / 2);
    p.setPen(QPen(look.border, w));
    p.setBrush(look.background);
    p.drawRoundedRect(box, kChoiceRadius, kChoiceRadius);

    const bool ring = hoverFocus_.focusRing();
    const qreal layer = hoverFocus_.layerOpacity(isDown());
    if (layer > 0 && isEnabled()) {
        QColor c = s.onSurface;
        c.setAlphaF(layer);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(box, kChoiceRadius, kChoiceRadius);
    }
    if (ring) {
        // Solid and 2 wide: a dotted hairline is easily missed on the tinted card.
        p.setPen(QPen(s.onSurface, 2));
        p.setBrush(Qt::NoBrush);
        // The inset of 4 comes off the radius too, 14 to 10, so the ring runs parallel to the
        // card's corners.
        p.drawRoundedRect(outer.adjusted(4, 4, -4, -4), kChoiceRadius - 4, kChoiceRadius - 4);
    }

    // QRect::right() is one less than left plus width, hence the + 1: on a card 300 wide the mark
    // starts at 299 - 16 - 24 + 1 = 260 and leaves 16 free at the edge.
    const QRect mark(face().right() - 16 - kCheckMarkSize + 1, face().center().y() - kCheckMarkSize / 2 + 1,
                     kCheckMarkSize, kCheckMarkSize);
    p.setFont(materialIconFont(kCheckMarkSize));
    // The mark follows the check at once; only the background and border fade.
    p.setPen(isChecked() ? s.primary : s.outline);
    p.drawText(mark, Qt::AlignCenter, materialIconText(markFor(isChecked(), multi_)));
}

bool ChoiceCard::hitButton(const QPoint& pos) const
{
    return face().contains(pos);
}

void ChoiceCard::nextCheckState()
{
    // The owner selects; a tap only reports.
}

void ChoiceCard::keyPressEvent(QKeyEvent* event)
{
    // This test must come before the next one, which would otherwise take the key and click the
    // card again.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isSelectedRadioMember(this)) {
        event->ignore(); // chosen already: Enter goes on to the form, as its main button
        return;
    }
    // A held key clicks once, since its repeats do not enter this branch.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ChoiceCard::updateAccessibleName()
{
    const QString subtitle = subtitle_->text();
    // Without a subtitle the title stands alone, so the name has no trailing comma.
    setAccessibleName(subtitle.isEmpty() ? title_->text()
                                         : tr("%1, %2", "a choice and its description").arg(title_->text(), subtitle));
}
