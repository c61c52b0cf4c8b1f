#pragma once
// The stored check-ins, newest first; a row opens the check-in in full, and "Start
// Check-In" opens a new one.

#include "core/units.h"
#include "domain/models/check_in.h"
#include "ui/common/page/page.h"

class ExtendedFab;

// "Mar 5 — 81.4 kg", or in lb for the imperial profile.
QString checkInRowTitle(const CheckIn& checkIn, UnitSystem units);

class CheckInHistoryScreen : public Page {
    Q_OBJECT
public:
    explicit CheckInHistoryScreen(QWidget* parent = nullptr);

private:
    void refresh();

    ExtendedFab* start_;
};
