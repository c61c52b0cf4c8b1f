#pragma once
// The prompt that sets or clears the step count of a day. Returns at once; `onClosed` runs
// once when the dialog goes away, after any change was stored.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

void editSteps(QWidget* context, const QString& day, std::function<void()> onClosed = {});

// The step count an answer stands for: every character but the digits 0-9 dropped, the rest
// read as a whole number; none when no digit is left or the number is too large.
std::optional<std::int64_t> stepsFromText(const QString& text);
