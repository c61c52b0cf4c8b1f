#pragma once
// The weight sheet: records a new body weight (with optional waist, body fat and note) or
// edits a stored one. Opens as a bottom sheet over `context`'s window and returns at once;
// `onClosed` runs once when the sheet goes away (saved or dismissed). It opens with the focus
// in the weight.

#include "domain/models/log_entries.h"

#include <functional>
#include <memory>

class QWidget;

// Without `entry`: a new weight dated today, filled with the profile's current weight.
// With one: edits that record and keeps its id.
void showWeightForm(QWidget* context, std::shared_ptr<WeightEntry> entry = nullptr,
                    std::function<void()> onClosed = {});
