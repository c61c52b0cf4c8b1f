/*
 * Turns two sets of targets into six rows of formatted text and lays them out as a three-column
 * grid of label, before and after. comparisonRows does the arithmetic and formatting without
 * touching a widget, and the constructor only places what it returns. The texts and change marks
 * are worked out once, at construction, so other targets need a new widget.
 */
#include "ui/common/nutrition/targets_comparison.h"

#include "core/units.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

std::array<ComparisonRow, 6> comparisonRows(const Targets& before, const Targets& after)
{
    // Ties a label to the Targets member it shows through a member pointer, so one loop reads both
    // sets the same way; kcal picks the unit and number format.
    struct Source {
        const char* label;
        double Targets::*value;
        bool kcal;
    };
    // The macro only marks the labels for translation; the lookup happens in tr(s.label) below.
    // Its context must stay the class name, or the lookup would miss the translations.
    static constexpr std::array<Source, 6> sources{{
        {QT_TRANSLATE_NOOP("TargetsComparison", "Calories"), &Targets::kcal, true},
        {QT_TRANSLATE_NOOP("TargetsComparison", "Protein"), &Targets::protein, false},
        {QT_TRANSLATE_NOOP("TargetsComparison", "Fat"), &Targets::fat, false},
        {QT_TRANSLATE_NOOP("TargetsComparison", "Total Carbs"), &Targets::carbs, false},
        {QT_TRANSLATE_NOOP("TargetsComparison", "Net Carbs"), &Targets::netCarbs, false},
        {QT_TRANSLATE_NOOP("TargetsComparison", "Fibre"), &Targets::fibre, false},
    }};
    std::array<ComparisonRow, 6> rows;
    for (size_t i = 0; i < sources.size(); ++i) {
        const Source& s = sources[i];
        const auto text = [&s](double x) {
            return s.kcal ? TargetsComparison::tr("%1 kcal").arg(Fmt::thousands(x))
                          : TargetsComparison::tr("%1 g").arg(Fmt::g(x));
        };
        const double b = before.*s.value;
        const double a = after.*s.value;
        // The raw values are compared, not their texts. Going from 150 to 150.4 leaves changed
        // false though higher is true, so higher counts only together with changed; 150 to 150.5
        // sets both.
        rows[i] = {TargetsComparison::tr(s.label), text(b), text(a), std::fabs(b - a) >= 0.5, a > b};
    }
    return rows;
}

TargetsComparison::TargetsComparison(const Targets& before, const Targets& after, const QString& beforeLabel,
                                     const QString& afterLabel, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("targetsComparison"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    // The label column takes the spare width, which keeps both value columns at the right.
    grid->setColumnStretch(0, 1);

    const QString headers[] = {tr("Nutrition"), beforeLabel, afterLabel};
    for (int c = 0; c < 3; ++c) {
        QLabel* header = textLabel(headers[c], TdTextRole::labelLarge, {}, this);
        TdTheme::setTextTone(header, TdTextTone::muted);
        grid->addWidget(header, 0, c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }

    // Grid row 0 holds the headers. Each target then takes two grid rows, a divider and its
    // values: the first uses 1 and 2, the sixth 11 and 12.
    int r = 1;
    for (const ComparisonRow& row : comparisonRows(before, after)) {
        auto* rule = new QFrame(this);
        TdTheme::setComponent(rule, TdComponent::divider);
        grid->addWidget(rule, r++, 0, 1, 3);

        grid->addWidget(textLabel(row.label, TdTextRole::titleSmall, {}, this), r, 0);
        grid->addWidget(textLabel(row.before, TdTextRole::bodyMedium, {}, this), r, 1, Qt::AlignRight);

        // The arrow and the value share one cell widget, so they are right-aligned as a unit; an
        // unchanged row holds the value alone.
        auto* afterCell = new QWidget(this);
        auto* afterRow = new QHBoxLayout(afterCell);
        afterRow->setContentsMargins(0, 0, 0, 0);
        afterRow->setSpacing(4);
        if (row.changed) {
            auto* arrow = new IconView(
                row.higher ? MaterialIcon::arrowUpward : MaterialIcon::arrowDownward, arrowSize,
                [] { return TdTheme::colors().primary; }, afterCell);
            arrow->setObjectName(QStringLiteral("comparisonArrow"));
            arrow->setAccessibleName(row.higher ? QStringLiteral("higher") : QStringLiteral("lower"));
            afterRow->addWidget(arrow, 0, Qt::AlignVCenter);
        }
        QLabel* value = textLabel(row.after, TdTextRole::bodyMedium, {}, afterCell);
        value->setObjectName(QStringLiteral("comparisonAfter"));
        if (row.changed)
            TdTheme::setTextWeight(value, QFont::Bold); // the theme sets the role's font: bold over it
        afterRow->addWidget(value, 0, Qt::AlignVCenter);
        grid->addWidget(afterCell, r++, 2, Qt::AlignRight);
    }
}
