/*
 * Builds the weight card and then refreshes its figures in place. The build lays out the cells,
 * goal bar, range chips, chart and buttons, and keeps pointers to the parts that change. showState
 * fills these in, or returns false when the goal's cells no longer suit the profile, so that the
 * card is built again. The chosen range is kept in the card as well as in the chart, so it
 * outlives a rebuild.
 */
#include "ui/progress/weight_card.h"

#include "data/app_state/app_state.h"
#include "domain/calc/trend_calculator.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/chart/linear_progress.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/tonal_button.h"
#include "ui/common/list_card/flow_layout.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/navigator.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"
#include "ui/trackers/weight_form.h"
#include "ui/trackers/weight_history_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kGoalBarHeight = 10;

// The row has no parent until the card's column takes it with addLayout.
QHBoxLayout* cellRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    return row;
}

// Prefers slope30, then slope14, and last the difference of the two averages, taken as a weekly
// change: 78.4 after 79.0 gives -0.6 kg. A slope of exactly zero still counts, because the test
// asks whether the optional holds a value, not whether the number is other than zero.
QString recentChange(UnitSystem units, const WeightTrend& trend)
{
    std::optional<double> perWeek = trend.slope30 ? trend.slope30 : trend.slope14;
    if (!perWeek && trend.avg7 && trend.avgPrev7)
        perWeek = *trend.avg7 - *trend.avgPrev7;
    if (!perWeek)
        return WeightCard::tr("Not enough data");
    return WeightCard::tr("%1/week").arg(Fmt::weightDelta(units, *perWeek));
}

} // namespace

QString totalChangeLabel(Goal goal, double startKg, double currentKg)
{
    // Equal weights fall on the goal's side: with the goal lose, 80 kg then and now reads "Total
    // Lost", while 81 kg now reads "Change". The goal maintain passes both tests by and gets
    // "Change" whatever the weights.
    if (goal == Goal::lose && currentKg <= startKg)
        return WeightCard::tr("Total Lost");
    if (goal == Goal::gain && currentKg >= startKg)
        return WeightCard::tr("Total Gained");
    return WeightCard::tr("Change");
}

// The order here is the order of the chips, and a chosen chip's index is looked up in this same
// list. The list is made at the first call and kept, so the reference stays valid afterwards.
const QList<WeightCard::RangeChoice>& WeightCard::ranges()
{
    static const QList<RangeChoice> choices = {
        {tr("7 Days"), 7},     {tr("30 Days"), 30}, {tr("90 Days"), 90},
        {tr("6 Months"), 182}, {tr("1 Year"), 365}, {tr("All Time"), std::nullopt},
    };
    return choices;
}

WeightCard::WeightCard(QWidget* parent) : StateView({}, parent)
{
    setObjectName(QStringLiteral("weightCard"));
    rebuild();
}

// The range is stored before the chart is told, so a card built later starts with it even if there
// is no chart now. The pointer to the chart turns null by itself when the chart is deleted, hence
// the test.
void WeightCard::chooseRange(std::optional<int> days)
{
    rangeDays_ = days;
    if (chart_)
        chart_->setRangeDays(days);
}

void WeightCard::StatCell::show(const QString& valueText, const QString& labelText) const
{
    value->setText(valueText);
    label->setText(labelText);
    // The cell is read as one, so its spoken name has to be renewed together with the two texts.
    cell->setAccessibleName(WeightCard::tr("%1: %2", "a figure's label and value").arg(labelText, valueText));
}

// Makes the cell with empty texts, which showState fills in later. The name is also the stem for
// the labels' names: "goalCell" gives "goalCellValue" and "goalCellLabel".
WeightCard::StatCell WeightCard::statCell(const QString& name, QWidget* parent)
{
    StatCell made;
    made.cell = new QWidget(parent);
    made.cell->setObjectName(name);
    makeAccessibleLeaf(made.cell, QAccessible::StaticText); // read as "Current: 78.4 kg"
    auto* column = new QVBoxLayout(made.cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // A cell beside one whose texts wrap is as tall as it; its value sits at the bottom and its
    // label at the top of their rooms, so that they stay in line with the neighbour's lines
    // rather than floating in the middle.
    made.value = textLabel(
        {}, TdTextRole::titleMedium,
        {.wrap = true, .alignment = Qt::AlignHCenter | Qt::AlignBottom, .objectName = name + QStringLiteral("Value")},
        made.cell);
    column->addWidget(made.value);
    made.label = textLabel(
        {}, TdTextRole::bodySmall,
        {.wrap = true, .alignment = Qt::AlignHCenter | Qt::AlignTop, .objectName = name + QStringLiteral("Label")},
        made.cell);
    column->addWidget(made.label);
    return made;
}

QWidget* WeightCard::goalProgress(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    goalBar_ = new LinearProgress(box);
    goalBar_->setObjectName(QStringLiteral("goalProgressBar"));
    goalBar_->setBarHeight(kGoalBarHeight);
    column->addWidget(goalBar_);
    goalText_ =
        textLabel({}, TdTextRole::bodySmall, {.wrap = true, .objectName = QStringLiteral("goalProgressText")}, box);
    column->addWidget(goalText_);
    return box;
}

QWidget* WeightCard::build(AppState& state)
{
    // Records which cells this build makes; showState compares the profile with it.
    towardsGoal_ = state.profile.goal != Goal::maintain;
    auto* card = new SectionCard(nullptr, tr("Weight"), this);
    auto* history = new QPushButton(tr("History"));
    history->setObjectName(QStringLiteral("weightHistoryButton"));
    TdTheme::setComponent(history, TdComponent::textButton);
    connect(history, &QPushButton::clicked, this, [this] { Navigator::of(this)->push(new WeightHistoryScreen); });
    card->setTrailing(history);
    auto* body = new QWidget(card);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    QHBoxLayout* weights = cellRow();
    starting_ = statCell(QStringLiteral("startingCell"), body);
    current_ = statCell(QStringLiteral("currentCell"), body);
    weights->addWidget(starting_.cell, 1);
    weights->addWidget(current_.cell, 1);
    // Without a goal to reach, goal_, remaining_, goalBar_ and goalText_ are not renewed and may
    // still point into an earlier build, so they may be used only while towardsGoal_ is true.
    if (towardsGoal_) {
        goal_ = statCell(QStringLiteral("goalCell"), body);
        weights->addWidget(goal_.cell, 1);
    }
    column->addLayout(weights);

    QHBoxLayout* changes = cellRow();
    total_ = statCell(QStringLiteral("totalCell"), body);
    changes->addWidget(total_.cell, 1);
    if (towardsGoal_) {
        remaining_ = statCell(QStringLiteral("remainingCell"), body);
        changes->addWidget(remaining_.cell, 1);
    }
    recent_ = statCell(QStringLiteral("recentChangeCell"), body);
    changes->addWidget(recent_.cell, 1);
    column->addLayout(changes);

    if (towardsGoal_)
        column->addWidget(goalProgress(body));

    // Finds the chip of the kept range by its days: the default of 30 selects index 1, and an
    // empty range matches "All Time", since two empty optionals are equal.
    std::optional<int> selected;
    for (int i = 0; i < ranges().size(); ++i) {
        if (ranges()[i].days == rangeDays_)
            selected = i;
    }
    QStringList labels;
    for (const RangeChoice& choice : ranges())
        labels.append(choice.label);
    auto* chips = new ChipChoice(labels, selected, ChipFlow::wrap, body);
    chips->setObjectName(QStringLiteral("rangeChips"));
    connect(chips, &ChipChoice::chosen, this, [this](int index) { chooseRange(ranges()[index].days); });
    column->addWidget(chips);

    // Starts from the kept range, so a rebuild does not fall back to the default.
    chart_ = new WeightChart(rangeDays_, body);
    column->addWidget(chart_);

    auto* note = textLabel(tr("Day-to-day changes are normal (water, salt, carbohydrate and digestion). "
                              "The 7-day average shows the real direction."),
                           TdTextRole::bodySmall, {.wrap = true}, body);
    TdTheme::setTextTone(note, TdTextTone::muted);
    column->addWidget(note);

    // Side by side, or one under the other where a larger text size makes them too wide.
    auto* buttons = new FlowLayout(nullptr, 8, 8);
    buttons->setFillsRows(true);
    QPushButton* log = makeTonalButton(tr("Log Weight"), MaterialIcon::add, body);
    log->setObjectName(QStringLiteral("logWeightButton"));
    connect(log, &QPushButton::clicked, this, [this] { showWeightForm(this); });
    auto* checkIn = new QPushButton(tr("Check-In"), body);
    checkIn->setObjectName(QStringLiteral("checkInButton"));
    TdTheme::setComponent(checkIn, TdComponent::filledButton);
    connect(checkIn, &QPushButton::clicked, this, [this] { Navigator::of(this)->push(new CheckInFlow); });
    buttons->addWidget(log);
    buttons->addWidget(checkIn);
    column->addLayout(buttons);
    card->setChild(body);
    return card;
}

bool WeightCard::showState(AppState& state)
{
    const Profile& profile = state.profile;
    // Only a step to or from maintain needs other cells; a change between lose and gain is shown
    // in place. The test comes before any cell is written, as the goal's cells may not exist.
    if ((profile.goal != Goal::maintain) != towardsGoal_)
        return false;
    const UnitSystem units = profile.units;
    starting_.show(Fmt::weight(units, profile.startWeightKg), tr("Starting"));
    current_.show(Fmt::weight(units, profile.currentWeightKg), tr("Current"));
    // The distance carries no sign, and the label tells the direction when it went the goal's way:
    // from 80 to 78.4 kg with the goal lose, 1.6 kg stands over "Total Lost".
    total_.show(Fmt::weight(units, std::abs(profile.currentWeightKg - profile.startWeightKg)),
                totalChangeLabel(profile.goal, profile.startWeightKg, profile.currentWeightKg));
    recent_.show(recentChange(units, state.trend()), tr("Average Recent Change"));
    if (towardsGoal_) {
        goal_.show(Fmt::weight(units, profile.goalWeightKg), tr("Goal"));
        remaining_.show(Fmt::weight(units, std::abs(profile.goalWeightKg - profile.currentWeightKg)), tr("Remaining"));
        // A fraction, not a percentage: 0.25 goes to the bar as it is and to the texts as 25.
        const double share = state.goalProgress();
        const QString pct = Fmt::pct(share * 100);
        goalBar_->setValue(share);
        goalBar_->setAccessibleName(tr("Goal progress %1").arg(pct));
        goalText_->setText(tr("%1 of the way to your goal").arg(pct));
    }
    return true;
}
