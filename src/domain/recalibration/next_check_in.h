#pragma once

#include <QString>

#include <optional>

// The day key `days` after `from`; absent when check-ins are not scheduled (days ≤ 0).
std::optional<QString> nextCheckInDate(const QString& from, int days);
