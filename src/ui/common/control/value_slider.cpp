/*
 * Maps a range of real numbers onto a QSlider that counts whole steps from 0 to divisions_. A
 * handle move turns the step into a value with stepValue(), refreshes the texts and emits moved();
 * setValue() goes the other way, with placing_ set so that the handle's move is not taken for the
 * user's. The accessible interface reads the same value_ and range, times the spoken scale, and
 * writes through the slider.
 */
#include "ui/common/control/value_slider.h"

#include "ui/common/private/wheel_needs_focus.h"
#include "ui/theme/theme.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

// A slider whose value is the one it stands for, in the unit its name says, rather than the
// step number Qt's slider tells.
class ValueSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ValueSliderAccessible(QSlider* slider, ValueSlider* owner)
        : QAccessibleWidget(slider, QAccessible::Slider), owner_(owner)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes, the value interface may lie at another address
        // than the object itself.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return told(owner_->value()); }
    // Undoes the spoken scale and finds the nearest step: with scale 100 on 0.8 to 1.6 in 8 steps,
    // 120 becomes 1.2, a share of 0.5 and step 4. Setting the slider runs the same path as a
    // user's move, so moved() is emitted if the step changes.
    void setCurrentValue(const QVariant& value) override
    {
        const double range = owner_->maximum() - owner_->minimum();
        const double share =
            range > 0 ? (value.toDouble() / owner_->spokenValueScale() - owner_->minimum()) / range : 0;
        owner_->slider()->setValue(int(std::lround(std::clamp(share, 0.0, 1.0) * owner_->divisions())));
    }
    QVariant maximumValue() const override { return told(owner_->maximum()); }
    QVariant minimumValue() const override { return told(owner_->minimum()); }
    QVariant minimumStepSize() const override { return told(owner_->stepValue(1)) - told(owner_->stepValue(0)); }

private:
    // Rounds to six decimals, so that 1.1 times 100 is told as 110 and not 110.00000000000001.
    double told(double value) const { return std::round(value * owner_->spokenValueScale() * 1e6) / 1e6; }

    ValueSlider* owner_;
};

QLabel* rowText(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    TdTheme::setTextRole(label, TdTextRole::bodyMedium);
    // Hidden until it has text, so an unused label takes no room or spacing in the row.
    label->hide();
    return label;
}

} // namespace

// A maximum below the minimum collapses the range to the minimum, and at least one division keeps
// stepValue() from dividing by zero.
ValueSlider::ValueSlider(double min, double max, int divisions, QWidget* parent)
    : QWidget(parent), min_(min), max_(std::max(min, max)), divisions_(std::max(1, divisions)), value_(min)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    label_ = rowText(this, QStringLiteral("sliderLabel"));
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("slider"));
    slider_->setRange(0, divisions_);
    slider_->setSingleStep(1);
    slider_->setPageStep(std::max(1, divisions_ / 10));
    takeWheelOnlyWhenFocused(slider_);
    valueLabel_ = rowText(this, QStringLiteral("sliderValue"));
    row->addWidget(label_);
    row->addWidget(slider_, 1);
    row->addWidget(valueLabel_);

    connect(slider_, &QSlider::valueChanged, this, [this](int step) {
        // setValue() is placing the handle; taking the step's value here would overwrite the exact
        // value it has just stored.
        if (placing_)
            return;
        value_ = stepValue(step);
        refresh();
        Q_EMIT moved(value_);
    });
    refresh();
}

double ValueSlider::stepValue(int step) const
{
    // The product is a double before the division, so no fraction is lost: on 3 to 60 in 57 steps,
    // step 18 gives 21.
    const double raw = min_ + (max_ - min_) * std::clamp(step, 0, divisions_) / divisions_;
    return std::round(raw * 1e6) / 1e6;
}

void ValueSlider::setValue(double value)
{
    value_ = value;
    // Only the handle is clamped, not value_: 90 on 3 to 60 gives a share of about 1.53, held to
    // 1. An empty range or a value that is not finite puts the handle at the start.
    const double share = max_ > min_ && std::isfinite(value) ? (value - min_) / (max_ - min_) : 0.0;
    placing_ = true;
    slider_->setValue(int(std::lround(std::clamp(share, 0.0, 1.0) * divisions_)));
    placing_ = false;
    refresh();
}

void ValueSlider::setLabel(const QString& label, int width)
{
    label_->setText(label);
    label_->setVisible(!label.isEmpty());
    label_->setMinimumWidth(std::max(0, width)); // a longer text widens it rather than being cut
    refresh();
}

void ValueSlider::setValueFormat(Format format, int width)
{
    format_ = std::move(format);
    valueLabel_->setMinimumWidth(std::max(0, width));
    refresh();
}

void ValueSlider::setSpokenFormat(Format format)
{
    spoken_ = std::move(format);
    refresh();
}

void ValueSlider::setSpokenValueScale(double scale)
{
    // No refresh is needed, as the scale is read only when the accessible interface is asked.
    spokenScale_ = scale;
}

QAccessibleInterface* valueSliderInterface(QObject* object)
{
    auto* slider = qobject_cast<QSlider*>(object);
    // Both the parent's type and its slider() must match, so other sliders get null.
    auto* owner = slider ? qobject_cast<ValueSlider*>(slider->parentWidget()) : nullptr;
    return owner && owner->slider() == slider ? new ValueSliderAccessible(slider, owner) : nullptr;
}

QString ValueSlider::valueText() const
{
    return format_ ? format_(value_) : QString();
}

void ValueSlider::refresh()
{
    const QString text = valueText();
    valueLabel_->setText(text);
    valueLabel_->setVisible(!text.isEmpty());
    // The slider's own value is a step number, which means nothing to a listener.
    QString spoken = spoken_ ? spoken_(value_) : QStringList{label_->text(), text}.join(QLatin1Char(' ')).trimmed();
    // A spoken format replaces the whole name, label included. Otherwise "Every" and "21 days"
    // give "Every 21 days", and trimming drops the joining space when either is empty.
    slider_->setAccessibleName(spoken);
}
