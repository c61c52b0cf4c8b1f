/*
 * Turns one week of the state into three cards of label and value rows. The build takes seven days
 * from the view's date, gathers the weighings and the statistics of those days, and hands them to
 * one maker for each card, with the profile's units or sugar alcohol policy where needed. A week
 * without weighings, logged days or water gets words there instead of figures.
 */
#include "ui/progress/week_summary_cards.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/range_stats.h"
#include "domain/calc/averages.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/text_icon/text_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

using Row = std::pair<QString, QString>;

// The rows are stacked without gaps, so the space between them comes from each row's own padding.
// A row becomes the column's child when the layout takes it; the returned card has no parent yet,
// and the caller must place it.
SectionCard* rowsCard(const QString& title, const QString& name, const QList<Row>& rows)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const Row& r : rows) {
        auto* row = new LabelValueRow(r.first, r.second);
        row->setVerticalPadding(WeekSummaryCards::rowPadding);
        layout->addWidget(row);
    }
    auto* card = new SectionCard(column, title);
    card->setObjectName(name);
    return card;
}

// Takes the first and last entries as the week's start and end without sorting, so the list must
// come in day order. With 80, 79 and 78.4 kg the rows show 80, 78.4 and a mean of about 79.13. The
// empty list returns early, as first() and last() need an entry.
SectionCard* weightCard(const SharedList<WeightEntry>& weights, UnitSystem units)
{
    const QString title = WeekSummaryCards::tr("Weight");
    const QString name = QStringLiteral("weekWeightCard");
    if (weights.isEmpty()) {
        auto* card = new SectionCard(
            textLabel(WeekSummaryCards::tr("No weight recorded this week."), TdTextRole::bodyMedium, {.wrap = true}),
            title);
        card->setObjectName(name);
        return card;
    }
    QList<double> kg; // every weighing counts, two on one day as two
    for (const Shared<WeightEntry>& w : weights)
        kg.append(w->kg);
    return rowsCard(title, name,
                    {{WeekSummaryCards::tr("Starting weight for week"), Fmt::weight(units, weights.first()->kg)},
                     {WeekSummaryCards::tr("Ending weight"), Fmt::weight(units, weights.last()->kg)},
                     {WeekSummaryCards::tr("Weekly average weight"), Fmt::weight(units, Averages::mean(kg))}});
}

SectionCard* nutritionCard(const RangeStats& stats, SugarAlcoholPolicy policy)
{
    // One flag decides for all the averages at once, while the consistency row keeps its count: an
    // unlogged week reads "0 of 7 days".
    const bool logged = stats.loggedDays > 0;
    const auto grams = [logged](double g) {
        return logged ? WeekSummaryCards::tr("%1 g").arg(Fmt::g(g)) : WeekSummaryCards::tr("Not logged");
    };
    const Nutrients& avg = stats.avg;
    return rowsCard(
        WeekSummaryCards::tr("Nutrition (daily averages)"), QStringLiteral("weekNutritionCard"),
        {{WeekSummaryCards::tr("Average calories"),
          logged ? WeekSummaryCards::tr("%1 kcal").arg(Fmt::thousands(avg.kcal()))
                 : WeekSummaryCards::tr("Not logged")},
         {WeekSummaryCards::tr("Average protein"), grams(avg.protein())},
         {WeekSummaryCards::tr("Average fat"), grams(avg.fat())},
         {WeekSummaryCards::tr("Average net carbohydrates"), grams(avg.netCarbs(policy))},
         {WeekSummaryCards::tr("Average fibre"), grams(avg.fibre())},
         {WeekSummaryCards::tr("Logging consistency"), WeekSummaryCards::tr("%1 of 7 days").arg(stats.loggedDays)}});
}

// Sessions and minutes are shown even at zero; only the water average gives way to "Not logged".
SectionCard* activityCard(const RangeStats& stats, UnitSystem units)
{
    return rowsCard(WeekSummaryCards::tr("Activity and hydration"), QStringLiteral("weekActivityCard"),
                    {{WeekSummaryCards::tr("Exercise sessions"), QString::number(stats.exerciseSessions)},
                     {WeekSummaryCards::tr("Exercise minutes"), Fmt::minutes(stats.exerciseMinutes)},
                     {WeekSummaryCards::tr("Water average"),
                      stats.avgWater > 0 ? WeekSummaryCards::tr("%1 per day").arg(Fmt::water(units, stats.avgWater))
                                         : WeekSummaryCards::tr("Not logged")}});
}

} // namespace

WeekSummaryCards::WeekSummaryCards(const QString& firstDay, QWidget* parent) : StateView(firstDay, parent)
{
    setObjectName(QStringLiteral("weekSummaryCards"));
    // The first build is asked for here because a virtual call from the base's constructor would
    // not yet reach this class's build.
    rebuild();
}

QWidget* WeekSummaryCards::build(AppState& state)
{
    const QString first = date();
    // Both ends belong to the week: a first day on the 3rd gives a last day on the 9th.
    const QString last = Day::addDays(first, 6);
    const RangeStats stats = state.stats(first, last);
    SharedList<WeightEntry> weights;
    for (const Shared<WeightEntry>& w : state.weights) {
        // The dates are compared as they are stored, so their order must be day order. The kept
        // entries stay in the state's order, which weightCard relies on.
        if (first <= w->date && w->date <= last)
            weights.append(w);
    }
    const Profile& profile = state.profile;

    auto* cards = new QWidget;
    auto* column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(weightCard(weights, profile.units));
    column->addWidget(nutritionCard(stats, profile.sugarAlcohol));
    column->addWidget(activityCard(stats, profile.units));
    return cards;
}
