#pragma once
// The first control inside `within` that Tab would reach (enabled, shown), or null.

class QWidget;

QWidget* firstTabStop(const QWidget* within);
