#pragma once
// Two sets of targets side by side, the values that changed marked: the new value bold,
// after an arrow up ("higher") or down ("lower") in the primary colour.

#include "domain/models/targets.h"

#include <QString>
#include <QWidget>

#include <array>

struct ComparisonRow {
    QString label;
    QString before;
    QString after;
    bool changed = false; // at least 0.5 apart
    bool higher = false;  // after > before, when changed
};

// Calories, protein, fat, total carbs, net carbs and fibre, with their units.
std::array<ComparisonRow, 6> comparisonRows(const Targets& before, const Targets& after);

class TargetsComparison : public QWidget {
    Q_OBJECT
public:
    static constexpr int arrowSize = 14;

    TargetsComparison(const Targets& before, const Targets& after, const QString& beforeLabel,
                      const QString& afterLabel, QWidget* parent = nullptr);
};
