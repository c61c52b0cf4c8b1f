/*
 * Shows the nutrition of a range of days as a column of cards that are created once and then only
 * updated. The constructor builds every card with blank values, and refresh() fills them and
 * decides which are visible, both on a state change and when setRange() brings a new range. One
 * read of the day totals feeds the statistics and the calorie bars, so the two agree. The total
 * and the chart appear only for a range of several days with something logged.
 */
#include "ui/history/nutrition_details_cards.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/range_stats.h"
#include "ui/common/behaviour/layout_hold.h"
#include "ui/common/chart/bar_chart.h"
#include "ui/common/chart/macro_bar.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/nutrition/nutrition_table.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/history/calorie_bars.h"

#include <QLabel>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int kDetailsCardGap = 12;
constexpr double kBarChartHeight = 160;

// A single day is given by its long date alone; a longer range adds the count, as in "5 of 7 days
// logged".
QString rangeLine(const QString& from, const QString& to, const RangeStats& stats)
{
    if (from == to)
        return Day::longText(from);
    return NutritionDetailsCards::tr("%1 – %2 · %3 of %4 days logged")
        .arg(Day::withYear(from), Day::withYear(to), QString::number(stats.loggedDays), QString::number(stats.days));
}

SectionCard* card(QWidget* content, const QString& title, const QString& name)
{
    auto* c = new SectionCard(content, title);
    c->setObjectName(name);
    return c;
}

SectionCard* emptyCard()
{
    auto* empty = new EmptyState(MaterialIcon::pieChart, NutritionDetailsCards::tr("Nothing logged in this period"),
                                 NutritionDetailsCards::tr("Log meals to see a full nutrition breakdown here."));
    return card(empty, {}, QStringLiteral("nutritionEmptyCard"));
}

// The title has to say what a bar stands for, as calorieBars() picks the span from the length of
// the range. With its limit of 62 bars, 60 days stay daily, 90 days become weekly averages and two
// years (some 105 weeks) become monthly ones.
QString caloriesTitle(CalorieBars::Span span)
{
    switch (span) {
    case CalorieBars::Span::day:
        break;
    case CalorieBars::Span::week:
        return NutritionDetailsCards::tr("Calories per day, weekly average");
    case CalorieBars::Span::month:
        return NutritionDetailsCards::tr("Calories per day, monthly average");
    }
    return NutritionDetailsCards::tr("Calories per day");
}

// Takes the bars by value so that the lists can be moved out; the span is a plain enum and can
// still be read afterwards. Daily bars keep the chart's default accessible label.
BarChart::Fields caloriesFields(CalorieBars bars, double target)
{
    BarChart::Fields f;
    f.values = std::move(bars.values);
    f.labels = std::move(bars.labels);
    f.color = &TdColors::kcal;
    f.target = target;
    f.height = kBarChartHeight;
    if (bars.span == CalorieBars::Span::week)
        f.semanticsLabel =
            NutritionDetailsCards::tr("Bar chart, one bar a week: the average calories of its logged days");
    else if (bars.span == CalorieBars::Span::month)
        f.semanticsLabel =
            NutritionDetailsCards::tr("Bar chart, one bar a month: the average calories of its logged days");
    return f;
}

// The order and number of these rows are fixed, because refresh() matches them by index to the
// bars made in the constructor. A row added here gets its bar there without further change, but
// the list must not vary with the data.
std::vector<MacroBar::Fields> targetFields(const Nutrients& avg, const Targets& targets, SugarAlcoholPolicy policy)
{
    return {
        {NutritionDetailsCards::tr("Calories"), avg.kcal(), targets.kcal, QStringLiteral("kcal"), &TdColors::kcal},
        {NutritionDetailsCards::tr("Protein"), avg.protein(), targets.protein, QStringLiteral("g"), &TdColors::protein},
        {NutritionDetailsCards::tr("Fat"), avg.fat(), targets.fat, QStringLiteral("g"), &TdColors::fat},
        {NutritionDetailsCards::tr("Net Carbs"), avg.netCarbs(policy), targets.netCarbs, QStringLiteral("g"),
         &TdColors::carbs},
        {NutritionDetailsCards::tr("Fibre"), avg.fibre(), targets.fibre, QStringLiteral("g"), &TdColors::fibre},
    };
}

} // namespace

NutritionDetailsCards::NutritionDetailsCards(const QString& from, const QString& to, QWidget* parent)
    : QWidget(parent), from_(from), to_(to)
{
    setObjectName(QStringLiteral("nutritionDetailsCards"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, kDetailsCardGap, 0, 0);
    column_->setSpacing(kDetailsCardGap);
    rangeLine_ =
        textLabel({}, TdTextRole::titleSmall, {.wrap = true, .objectName = QStringLiteral("nutritionRangeLine")});
    column_->addWidget(rangeLine_);
    emptyCard_ = emptyCard();
    column_->addWidget(emptyCard_);

    averageTable_ = new NutritionTable({}, {}, true);
    averageCard_ = card(averageTable_, {}, QStringLiteral("nutritionAverageCard"));
    column_->addWidget(averageCard_);
    totalTable_ = new NutritionTable({}, {}, false);
    totalCard_ = card(totalTable_, tr("Total for the period"), QStringLiteral("nutritionTotalCard"));
    column_->addWidget(totalCard_);
    // Blank bars and a zero target only stand in until refresh() supplies real ones; the card is
    // hidden while there is nothing to chart.
    caloriesChart_ = new BarChart(caloriesFields({}, 0));
    caloriesChart_->setObjectName(QStringLiteral("nutritionCaloriesChart"));
    caloriesCard_ = card(caloriesChart_, {}, QStringLiteral("nutritionCaloriesCard"));
    column_->addWidget(caloriesCard_);

    auto* bars = new QWidget;
    auto* barColumn = new QVBoxLayout(bars);
    barColumn->setContentsMargins(0, 0, 0, 0);
    barColumn->setSpacing(kDetailsCardGap);
    // Called with empty values just to learn how many bars to make and in what order.
    for (const MacroBar::Fields& f : targetFields({}, {}, {})) {
        targetBars_.push_back(new MacroBar(f));
        barColumn->addWidget(targetBars_.back());
    }
    targetsCard_ = card(bars, tr("Compared with your targets"), QStringLiteral("nutritionTargetsCard"));
    column_->addWidget(targetsCard_);

    note_ =
        textLabel(tr("Recipes from the library report calories, protein, fat, carbohydrates and fibre only, so "
                     "saturated fat, sugar, sodium and potassium are marked \"incomplete\" or \"not reported\" when "
                     "any logged item lacks them. Nothing is estimated to fill gaps."),
                  TdTextRole::bodySmall, {.wrap = true, .objectName = QStringLiteral("nutritionNote")});
    TdTheme::setTextTone(note_, TdTextTone::muted);
    column_->addWidget(note_);

    // Comes after all the cards exist, since refresh() touches each of them. The direct call below
    // fills them for the first time.
    StateAccess::app(this, [this] { refresh(); });
    refresh();
}

// An unchanged range costs nothing. Both ends are stored before the refresh, so it never works on
// a mix of old and new.
void NutritionDetailsCards::setRange(const QString& from, const QString& to)
{
    if (from == from_ && to == to_)
        return;
    from_ = from;
    to_ = to;
    refresh();
}

// Gives the hidden cards their size and inner layout before they are shown, since a layout skips
// hidden widgets. The full contents width is right because the column has no side margins. Visible
// cards are left to the column.
void NutritionDetailsCards::layOutHiddenAhead()
{
    const int width = contentsRect().width();
    for (SectionCard* card : {emptyCard_, averageCard_, totalCard_, caloriesCard_, targetsCard_}) {
        if (!card->isHidden())
            continue;
        card->ensurePolished(); // the theme gives the fonts at the polish
        // The height follows from the width because wrapped text grows taller as the card narrows,
        // and it needs the polished fonts from the line above.
        card->resize(width, card->heightForWidth(width));
        if (QLayout* layout = card->layout())
            layout->activate();
    }
}

void NutritionDetailsCards::refresh()
{
    // The cards a range shows or hides are laid out together, once.
    const LayoutHold hold(this);
    AppState& state = StateAccess::appRead();
    // The days are read once for the figures and the bars, before any view changes.
    const std::vector<const Nutrients*> dayTotals = state.loggedDayTotals(from_, to_);
    const RangeStats stats = nutritionStats(dayTotals);
    const SugarAlcoholPolicy policy = state.profile.sugarAlcohol;
    const bool oneDay = from_ == to_;
    const bool logged = stats.loggedDays > 0;
    std::optional<CalorieBars> bars;
    // Bars exist under the same condition that shows the total and calories cards, so testing them
    // below is enough to know that both need filling.
    if (logged && !oneDay)
        bars = calorieBars(dayTotals, from_, to_);

    rangeLine_->setText(rangeLine(from_, to_, stats));
    emptyCard_->setVisible(!logged);
    averageCard_->setVisible(logged);
    totalCard_->setVisible(logged && !oneDay);
    caloriesCard_->setVisible(logged && !oneDay);
    targetsCard_->setVisible(logged);
    note_->setVisible(logged);
    // The hidden cards keep their earlier contents; they are filled again by the refresh that next
    // shows them.
    if (!logged)
        return;
    const Targets targets = state.targets();
    // For one day the average is that day's own figure, so the same card serves under another
    // title and the total card is left out.
    averageCard_->setTitle(oneDay ? tr("Daily total") : tr("Daily average"));
    averageTable_->setNutrients(stats.avg, policy);
    if (bars) {
        totalTable_->setNutrients(stats.total, policy);
        showCalories(std::move(*bars), targets.kcal);
    }
    const std::vector<MacroBar::Fields> fields = targetFields(stats.avg, targets, policy);
    // Safe to index by position because both lists come from targetFields(), which returns the
    // same five rows in the same order.
    for (std::size_t i = 0; i < fields.size(); ++i)
        targetBars_[i]->setFields(fields[i]);
}

// Sets the title from the span first, then moves the bars on into the chart's fields.
void NutritionDetailsCards::showCalories(CalorieBars bars, double target)
{
    caloriesCard_->setTitle(caloriesTitle(bars.span));
    caloriesChart_->setFields(caloriesFields(std::move(bars), target));
}
