/*
 * Wraps a number field so that the text is in the user's unit while callers deal in kg. units_
 * governs both directions: showUnits() writes limits and text by it, and each edit is converted
 * back by it.
 */
#include "ui/common/control/weight_field.h"

#include "ui/common/control/num_field.h"
#include "ui/common/private/num_field_limits.h"

#include <QVBoxLayout>

using namespace MeasurementConversion;

WeightField::WeightField(const QString& label, std::optional<double> kg, UnitSystem units, const QString& caption,
                         QWidget* parent)
    : QWidget(parent), label_(label), units_(units), field_(new NumField(label, this))
{
    field_->setObjectName(QStringLiteral("weightField"));
    field_->setCaption(caption);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(field_);
    showUnits(kg);
    // Connected after the first showUnits(), so the starting text is not reported; units_ is read
    // at each edit and so follows later unit changes.
    connect(field_, &NumField::edited, this, [this](const QString& text) { Q_EMIT changed(weightKg(text, units_)); });
}

void WeightField::setMeasurement(std::optional<double> kg, UnitSystem units)
{
    // With the same units, even a different `kg` is ignored.
    if (units == units_)
        return;
    // Must come before showUnits(), which reads it.
    units_ = units;
    showUnits(kg);
}

void WeightField::showUnits(std::optional<double> kg)
{
    applyLimits(*field_, weightLimits(units_), label_);
    field_->setText(weightText(kg, units_));
}

bool WeightField::validate()
{
    return field_->validate();
}
