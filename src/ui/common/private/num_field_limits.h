#pragma once
// Gives a NumField the unit, range and label of one measurement field.

#include "ui/common/control/measurement_conversion.h"

class NumField;

// The limits' own label when they have one (the height fields), else `label`.
void applyLimits(NumField& field, const MeasurementConversion::FieldLimits& limits, const QString& label = {});
