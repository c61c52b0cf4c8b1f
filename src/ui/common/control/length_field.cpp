/*
 * Wraps one number field and translates at its edge: a length in cm becomes text in the current
 * unit, and an edit by the user goes out as cm. No cm value is kept here, so the text is the only
 * record of what was typed.
 */
#include "ui/common/control/length_field.h"

#include "ui/common/control/num_field.h"
#include "ui/common/private/num_field_limits.h"

#include <QVBoxLayout>

using namespace MeasurementConversion;

LengthField::LengthField(const QString& label, std::optional<double> cm, UnitSystem units, QWidget* parent)
    : QWidget(parent), label_(label), units_(units), field_(new NumField(label, this))
{
    field_->setObjectName(QStringLiteral("lengthField"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(field_);
    showUnits(cm);
    connect(field_, &NumField::edited, this, [this](const QString& text) { Q_EMIT changed(lengthCm(text, units_)); });
}

void LengthField::setMeasurement(std::optional<double> cm, UnitSystem units)
{
    if (units == units_)
        return;
    units_ = units;
    showUnits(cm);
}

void LengthField::showUnits(std::optional<double> cm)
{
    // The limits go in before the text, because setText can trigger a recheck and the new number
    // must meet the new unit's range.
    applyLimits(*field_, lengthLimits(units_), label_);
    field_->setText(lengthText(cm, units_));
}

bool LengthField::validate()
{
    return field_->validate();
}
