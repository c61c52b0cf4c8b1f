/*
 * Small read-only widgets that take their content once, in the constructor. The pill and the fact
 * build labels and read their text back from them, while the step number and the dot paint
 * themselves. Colours are looked up in the theme during painting, or through a function handed to
 * the icon, so no widget stores one. The pill, the fact and the step number each set one
 * accessible name for the whole widget; the dot sets none.
 */
#include "ui/recipes/recipe_detail_parts.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

RecipePill::RecipePill(MaterialIcon icon, const QString& label, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 12, 6);
    row->setSpacing(6);
    row->addWidget(new IconView(
        icon, 16, [] { return TdTheme::colors().primary; }, this));
    label_ = textLabel(label, TdTextRole::labelLarge, {}, this);
    row->addWidget(label_);
    setAccessibleName(label);
    makeAccessibleLeaf(this, QAccessible::StaticText);
}

QString RecipePill::text() const
{
    return label_->text();
}

void RecipePill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = TdTheme::colors().primary;
    tint.setAlphaF(0.08);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    const QRectF box = QRectF(rect());
    // Half the height as the radius turns the ends into half circles: a pill 32 high gets corners
    // of 16.
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}

RecipeFact::RecipeFact(MaterialIcon icon, const QString& title, const QString& text, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // Top alignment keeps the icon beside the title when the text under it wraps to more lines.
    row->addWidget(new IconView(
                       icon, 20, [] { return TdTheme::td().muted; }, this),
                   0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    title_ = textLabel(title, TdTextRole::titleSmall, {.wrap = true}, this);
    text_ = textLabel(text, TdTextRole::bodyMedium, {.wrap = true}, this);
    column->addWidget(title_);
    column->addWidget(text_);
    row->addLayout(column, 1);
    // Both strings go into one arg() call, so a "%2" inside the title isn't taken for a
    // placeholder.
    setAccessibleName(tr("%1: %2", "a fact's title and text").arg(title, text));
    makeAccessibleLeaf(this, QAccessible::StaticText);
}

QString RecipeFact::title() const
{
    return title_->text();
}

QString RecipeFact::text() const
{
    return text_->text();
}

// The constant diameter is the base size; diameter_ is the size in use, worked out once here. The
// fixed size and sizeHint() both rely on it, and the number is shown as given, without a range
// check.
StepNumber::StepNumber(int number, QWidget* parent)
    : QWidget(parent), number_(number), diameter_(glyphSizeForText(diameter))
{
    setFixedSize(diameter_, diameter_);
    setAccessibleName(tr("Step %1").arg(number));
    makeAccessibleLeaf(this, QAccessible::StaticText);
}

QSize StepNumber::sizeHint() const
{
    return {diameter_, diameter_};
}

void StepNumber::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TdTheme::colors().primary);
    painter.drawEllipse(QRectF(rect()));
    QFont font = TdTheme::text()[TdTextRole::labelMedium].font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(TdTheme::colors().onPrimary);
    painter.drawText(rect(), Qt::AlignCenter, QString::number(number_));
}

LineDot::LineDot(QWidget* parent) : QWidget(parent)
{
    // Within a constructor this call reaches LineDot's own sizeHint(), so the dot is fixed at 8 by
    // 8.
    setFixedSize(sizeHint());
}

QSize LineDot::sizeHint() const
{
    return {8, 8};
}

void LineDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TdTheme::colors().primary);
    painter.drawEllipse(QRectF(rect()));
}
