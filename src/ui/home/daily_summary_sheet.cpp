/*
 * Gathers a day's figures from the state and lays them out as rows of label and value in a bottom
 * sheet. showDailySummary() opens the sheet around a DailySummaryContent, whose build() calls
 * daySummaryFigures() and passes the result to HomeTexts, which turns it into the intake and
 * activity rows. The content keeps no figures or pointers to its labels: each build starts from
 * the state again.
 */
#include "ui/home/daily_summary_sheet.h"

#include "data/app_state/app_state.h"
#include "domain/calc/day_energy.h"
#include "domain/calc/shown_figures.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/page/state_access.h"
#include "ui/common/page/state_view.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// "Today", "Yesterday" or the day's date: the sheet's heading.
QString summaryTitle(const AppState& state, const QString& day)
{
    return Day::relative(day, state.today());
}

// Appends one widget for each row, in the order given; an empty list adds nothing.
void addRows(QVBoxLayout* column, const QList<HomeTexts::SummaryRow>& rows)
{
    for (const HomeTexts::SummaryRow& r : rows) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("summaryRow"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 7, 0, 7);
        layout->setSpacing(12);
        auto* label = textLabel(r.label, TdTextRole::titleSmall, {.wrap = true});
        label->setObjectName(QStringLiteral("summaryLabel"));
        auto* value = textLabel(r.value, TdTextRole::bodyLarge, {.wrap = true});
        value->setObjectName(QStringLiteral("summaryValue"));
        // Undoes the wrapping asked for above: the value stays on one line at its own width, while
        // the label, which has the stretch, takes the rest and wraps when it is long.
        value->setWordWrap(false);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(label, 1);
        layout->addWidget(value);
        // Label and value are joined into one name, such as "Steps: 4000", because the row is
        // presented to assistive tools as a single static text.
        row->setAccessibleName(QCoreApplication::translate("DailySummarySheet", "%1: %2").arg(r.label, r.value));
        makeAccessibleLeaf(row, QAccessible::StaticText);
        column->addWidget(row);
    }
}

// The sheet's content for one day, rebuilt after every change while the sheet is open.
class DailySummaryContent : public StateView {
public:
    explicit DailySummaryContent(const QString& day) : StateView(day)
    {
        setObjectName(QStringLiteral("dailySummaryContent"));
        // Called here and not left to the base constructor, from which the virtual call could not
        // reach build() below.
        rebuild();
    }

protected:
    QWidget* build(AppState& state) override
    {
        const QString day = date();
        // Read once for both groups of rows, so that intake and activity describe the same moment.
        const HomeTexts::DaySummaryFigures figures = daySummaryFigures(state, day);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* title = textLabel(summaryTitle(state, day), TdTextRole::headlineSmall, {.wrap = true});
        title->setObjectName(QStringLiteral("summaryTitle"));
        column->addWidget(title);
        auto* longDate = textLabel(Day::longText(day), TdTextRole::bodyMedium, {.wrap = true});
        longDate->setObjectName(QStringLiteral("summaryDate"));
        column->addWidget(longDate);
        column->addSpacing(12);
        addRows(column, HomeTexts::summaryIntakeRows(figures));
        // The divider takes 24 in all, the line in its middle.
        column->addSpacing(11);
        auto* divider = new QFrame;
        TdTheme::setComponent(divider, TdComponent::divider);
        column->addWidget(divider);
        column->addSpacing(12);
        addRows(column, HomeTexts::summaryActivityRows(figures));
        column->addSpacing(8);
        auto* note = textLabel(QCoreApplication::translate(
                                   "DailySummarySheet",
                                   "Every day is useful information. Exercise energy and calorie needs are estimates."),
                               TdTextRole::bodySmall, {.wrap = true});
        TdTheme::setTextTone(note, TdTextTone::muted);
        column->addWidget(note);
        return body;
    }
};

} // namespace

// The calorie budget comes from the energy of `day`, while the other targets are those in force
// now, so for a past day the two can stem from different settings. Eaten amounts are taken from
// the shown figures and not added up again here, which keeps them equal to those on the other
// screens.
HomeTexts::DaySummaryFigures daySummaryFigures(AppState& state, const QString& day)
{
    const DayEnergy energy = state.dayEnergy(day);
    const ShownFigures eaten = state.shownDay(day); // as Home and the Meals tab show the day
    const Shared<WeightEntry> weight = state.weightOn(day);
    const int* steps = state.steps.find(day);
    HomeTexts::DaySummaryFigures f;
    f.units = state.profile.units;
    f.targets = state.targets();
    f.budgetKcal = energy.budget();
    f.eatenKcal = eaten.kcal;
    f.protein = eaten.protein;
    f.fat = eaten.fat;
    f.netCarbs = eaten.netCarbs;
    f.fibre = eaten.fibre;
    f.exerciseMinutes = state.exerciseMinutes(day);
    f.exerciseKcal = state.exerciseKcal(day);
    f.waterMl = state.waterFor(day);
    f.waterGoalMl = state.profile.waterGoalMl;
    // Steps and weight are copied only when the day has an entry. Otherwise the field keeps its
    // initial value, so a missing entry is not written as a measured figure.
    if (steps)
        f.steps = *steps;
    if (weight)
        f.weightKg = weight->kg;
    return f;
}

// The title passed to the sheet is worked out once, at opening, whereas the heading inside the
// content is worked out at each build. `onClosed` may be left empty, as its default is.
void showDailySummary(QWidget* context, const QString& day, std::function<void()> onClosed)
{
    BottomSheet::open(context, new DailySummaryContent(day), std::move(onClosed),
                      {.title = summaryTitle(StateAccess::appRead(), day)});
}
