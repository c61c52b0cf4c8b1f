#pragma once
// Height typed in the profile's unit, reported in cm: one cm field in metric, a feet field
// and an inches field side by side in imperial. All three hold the height whatever the
// units, so a switch of units shows it at once.

#include "core/units.h"

#include <QWidget>

#include <optional>

class NumField;

class HeightField : public QWidget {
    Q_OBJECT
public:
    HeightField(double cm, UnitSystem units, QWidget* parent = nullptr);

    // The caller's value and units, passed again on every refresh. The texts are
    // rewritten from `cm` only when the units changed.
    void setMeasurement(double cm, UnitSystem units);

    UnitSystem units() const { return units_; }
    NumField* cmField() const { return cm_; }
    NumField* feetField() const { return feet_; }
    NumField* inchesField() const { return inches_; }
    // Checks the fields of the current units; true when they are valid.
    bool validate();

Q_SIGNALS:
    // Every edit: the height in cm, or nothing when there is no number (of feet).
    void changed(std::optional<double> cm);

private:
    void fill(double cm);
    void showUnits();
    void imperialEdited();

    UnitSystem units_;
    NumField* cm_;
    NumField* feet_;
    NumField* inches_;
    QWidget* imperialRow_;
};
