#include "ui/common/private/num_field_limits.h"

#include "ui/common/control/num_field.h"

void applyLimits(NumField& field, const MeasurementConversion::FieldLimits& limits, const QString& label)
{
    field.setLabel(limits.label.isEmpty() ? label : limits.label);
    field.setSuffix(limits.suffix);
    field.setRequired(false); // an empty measurement is the caller's to judge
    field.setMin(limits.min);
    field.setMax(limits.max);
}
