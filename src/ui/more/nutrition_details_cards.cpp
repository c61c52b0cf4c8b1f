/*
 * Shows what was eaten over a range of days as a column of cards that is rebuilt whole instead of
 * being updated in place. The constructor and setRange() store the two day keys and ask for a
 * rebuild; build() then reads the statistics for that range from the state and chooses the cards
 * by two questions: is anything logged, and is the range a single day. The small helper functions
 * each make one card or one piece of text and keep nothing between builds.
 */
#include "ui/more/nutrition_details_cards.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/range_stats.h"
#include "ui/common/bar_chart.h"
#include "ui/common/empty_state.h"
#include "ui/common/macro_bar.h"
#include "ui/common/nutrition_table.h"
#include "ui/common/section_card.h"
#include "ui/common/text_label.h"
#include "ui/more/calorie_bars.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// One spacing for the gap between cards, the gap above the first and the gap between the bars in
// the targets card.
constexpr int kCardGap = 12;
constexpr double kBarChartHeight = 160;

// For a single day the count of logged days is left out and the date stands alone. A week with
// five logged days ends in "5 of 7 days logged".
QString rangeLine(const QString& from, const QString& to, const RangeStats& stats)
{
    if (from == to)
        return Day::longText(from);
    return Day::withYear(from) + QStringLiteral(" – ") + Day::withYear(to) + QStringLiteral(" · ") +
           QString::number(stats.loggedDays) + QStringLiteral(" of ") + QString::number(stats.days) +
           QStringLiteral(" days logged");
}

// The card has no parent yet; build() adds it to a layout that is installed on a widget, and that
// widget becomes its parent.
SectionCard* card(QWidget* content, const QString& title, const QString& name)
{
    auto* c = new SectionCard(content, title);
    c->setObjectName(name);
    return c;
}

SectionCard* emptyCard()
{
    auto* empty = new EmptyState(MaterialIcon::pieChart, QStringLiteral("Nothing logged in this period"),
                                 QStringLiteral("Log meals to see a full nutrition breakdown here."));
    return card(empty, {}, QStringLiteral("nutritionEmptyCard"));
}

// The day case leaves the switch to share the last return, which also gives the function a result
// on every path.
QString caloriesTitle(CalorieBars::Span span)
{
    switch (span) {
    case CalorieBars::Span::day:
        break;
    case CalorieBars::Span::week:
        return QStringLiteral("Calories per day, weekly average");
    case CalorieBars::Span::month:
        return QStringLiteral("Calories per day, monthly average");
    }
    return QStringLiteral("Calories per day");
}

SectionCard* caloriesCard(AppState& state, const QString& from, const QString& to, double target)
{
    // Moving the values and labels out leaves bars.span untouched, so it can still choose the
    // descriptions and the title below.
    CalorieBars bars = calorieBars(state, from, to);
    BarChart::Fields f;
    f.values = std::move(bars.values);
    f.labels = std::move(bars.labels);
    f.color = &TdColors::kcal;
    // Weekly and monthly bars are averages per day, so the daily target stays comparable with them
    // at every span.
    f.target = target;
    f.height = kBarChartHeight;
    if (bars.span == CalorieBars::Span::week)
        f.semanticsLabel = QStringLiteral("Bar chart, one bar a week: the average calories of its logged days");
    else if (bars.span == CalorieBars::Span::month)
        f.semanticsLabel = QStringLiteral("Bar chart, one bar a month: the average calories of its logged days");
    auto* chart = new BarChart(f);
    chart->setObjectName(QStringLiteral("nutritionCaloriesChart"));
    return card(chart, caloriesTitle(bars.span), QStringLiteral("nutritionCaloriesCard"));
}

// Takes the average, not the period's total, because the targets are amounts for one day. Net
// carbs are the one value that needs the sugar alcohol policy.
SectionCard* targetsCard(const Nutrients& avg, const Targets& targets, SugarAlcoholPolicy policy)
{
    auto* bars = new QWidget;
    auto* column = new QVBoxLayout(bars);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kCardGap);
    const MacroBar::Fields fields[] = {
        {QStringLiteral("Calories"), avg.kcal(), targets.kcal, QStringLiteral("kcal"), &TdColors::kcal},
        {QStringLiteral("Protein"), avg.protein(), targets.protein, QStringLiteral("g"), &TdColors::protein},
        {QStringLiteral("Fat"), avg.fat(), targets.fat, QStringLiteral("g"), &TdColors::fat},
        {QStringLiteral("Net Carbs"), avg.netCarbs(policy), targets.netCarbs, QStringLiteral("g"), &TdColors::carbs},
        {QStringLiteral("Fibre"), avg.fibre(), targets.fibre, QStringLiteral("g"), &TdColors::fibre},
    };
    for (const MacroBar::Fields& f : fields)
        column->addWidget(new MacroBar(f));
    return card(bars, QStringLiteral("Compared with your targets"), QStringLiteral("nutritionTargetsCard"));
}

} // namespace

NutritionDetailsCards::NutritionDetailsCards(const QString& from, const QString& to, QWidget* parent)
    : StateCard({}, parent), from_(from), to_(to)
{
    setObjectName(QStringLiteral("nutritionDetailsCards"));
    // Has to come after from_ and to_ are set, since build() reads both.
    rebuild();
}

void NutritionDetailsCards::setRange(const QString& from, const QString& to)
{
    // The same range again costs no rebuild, so the existing widgets stay.
    if (from == from_ && to == to_)
        return;
    from_ = from;
    to_ = to;
    rebuild();
}

QWidget* NutritionDetailsCards::build(AppState& state)
{
    const RangeStats stats = state.stats(from_, to_);
    const SugarAlcoholPolicy policy = state.profile.sugarAlcohol;
    const bool oneDay = from_ == to_;

    auto* cards = new QWidget;
    auto* column = new QVBoxLayout(cards);
    column->setContentsMargins(0, kCardGap, 0, 0);
    column->setSpacing(kCardGap);
    column->addWidget(textLabel(rangeLine(from_, to_, stats), TdTextRole::titleSmall,
                                {.wrap = true, .objectName = QStringLiteral("nutritionRangeLine")}));
    // With no logged day there is nothing to average, so the range line is followed by the empty
    // card alone.
    if (stats.loggedDays == 0) {
        column->addWidget(emptyCard());
        return cards;
    }
    const Targets targets = state.targets();
    column->addWidget(card(new NutritionTable(stats.avg, policy, true),
                           oneDay ? QStringLiteral("Daily total") : QStringLiteral("Daily average"),
                           QStringLiteral("nutritionAverageCard")));
    // For one day the total would repeat the table above and the chart would have a single bar, so
    // both are left out.
    if (!oneDay) {
        column->addWidget(card(new NutritionTable(stats.total, policy, false), QStringLiteral("Total for the period"),
                               QStringLiteral("nutritionTotalCard")));
        column->addWidget(caloriesCard(state, from_, to_, targets.kcal));
    }
    column->addWidget(targetsCard(stats.avg, targets, policy));
    auto* note = textLabel(
        QStringLiteral("Recipes from the library report calories, protein, fat, carbohydrates and fibre only, so "
                       "saturated fat, sugar, sodium and potassium are marked \"incomplete\" or \"not reported\" when "
                       "any logged item lacks them. Nothing is estimated to fill gaps."),
        TdTextRole::bodySmall, {.wrap = true, .objectName = QStringLiteral("nutritionNote")});
    TdTheme::setTextTone(note, TdTextTone::muted);
    column->addWidget(note);
    return cards;
}
