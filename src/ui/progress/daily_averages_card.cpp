/*
 * Turns the statistics of a range of days into rows of labels and values, or into one line of text
 * when none of its days has food logged. build makes the period switch, that text and the rows,
 * still without values; showState reads the statistics, decides which of the two is visible and
 * fills the rows. A choice on the switch stores the period and calls refresh. Labels and values
 * are separate lists matched by position alone, so kRowLabels and rowValues must keep the same
 * order and length.
 */
#include "ui/progress/daily_averages_card.h"

#include "data/app_state/app_state.h"
#include "data/app_state/range_stats.h"
#include "ui/common/control/segmented_choice.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// In the order of the switch's segments: index 0 stands for 7 days, index 1 for 30. A period added
// here needs its short label at the same place in build.
const QList<int> kPeriods = {7, 30};

QString daysText(int count)
{
    return (count == 1 ? DailyAveragesCard::tr("%1 day") : DailyAveragesCard::tr("%1 days")).arg(count);
}

QString sessionsText(int count)
{
    return (count == 1 ? DailyAveragesCard::tr("%1 session") : DailyAveragesCard::tr("%1 sessions")).arg(count);
}

QString againstTarget(const QString& average, const QString& target)
{
    // Both texts go in with one arg call, so that a "%2" inside the average would not be taken for
    // the target's place.
    return DailyAveragesCard::tr("%1  /  %2", "an average and its target").arg(average, target);
}

// The rows' labels, top to bottom; a divider comes before the first of logging.
const char* const kRowLabels[] = {
    QT_TRANSLATE_NOOP("DailyAveragesCard", "Calories"),
    QT_TRANSLATE_NOOP("DailyAveragesCard", "Protein"),
    QT_TRANSLATE_NOOP("DailyAveragesCard", "Fat"),
    QT_TRANSLATE_NOOP("DailyAveragesCard", "Total carbohydrates"),
    QT_TRANSLATE_NOOP("DailyAveragesCard", "Net carbohydrates"),
    QT_TRANSLATE_NOOP("DailyAveragesCard", "Fibre"),
    QT_TRANSLATE_NOOP("DailyAveragesCard", "Logging consistency"),
    QT_TRANSLATE_NOOP("DailyAveragesCard", "Exercise frequency"),
    QT_TRANSLATE_NOOP("DailyAveragesCard", "Exercise minutes"),
    QT_TRANSLATE_NOOP("DailyAveragesCard", "Average steps"),
    QT_TRANSLATE_NOOP("DailyAveragesCard", "Water intake"),
};
// The index of "Logging consistency", after the six intake rows 0 to 5. It has to move along when
// a row is added or removed above it.
constexpr int kFirstLoggingRow = 6;

QStringList rowValues(const RangeStats& stats, const Targets& targets, const Profile& profile)
{
    const auto grams = [](double x) { return DailyAveragesCard::tr("%1 g").arg(Fmt::g(x)); };
    const Nutrients& avg = stats.avg;
    // One value for each entry of kRowLabels. Missing steps are an empty value, so a recorded
    // average of 0 still shows as a number; water has no such empty value, and its average of 0
    // reads "Not recorded".
    return {
        againstTarget(DailyAveragesCard::tr("%1 kcal").arg(Fmt::thousands(avg.kcal())), Fmt::thousands(targets.kcal)),
        againstTarget(grams(avg.protein()), grams(targets.protein)),
        againstTarget(grams(avg.fat()), grams(targets.fat)),
        againstTarget(grams(avg.carbs()), grams(targets.carbs)),
        againstTarget(grams(avg.netCarbs(profile.sugarAlcohol)), grams(targets.netCarbs)),
        againstTarget(grams(avg.fibre()), grams(targets.fibre)),
        DailyAveragesCard::tr("%1 of %2 days").arg(QString::number(stats.loggedDays), QString::number(stats.days)),
        DailyAveragesCard::tr("%1 · %2", "days and sessions")
            .arg(daysText(stats.exerciseDays), sessionsText(stats.exerciseSessions)),
        Fmt::minutes(stats.exerciseMinutes),
        stats.avgSteps ? Fmt::thousands(*stats.avgSteps) : DailyAveragesCard::tr("Not recorded"),
        stats.avgWater > 0 ? DailyAveragesCard::tr("%1 per day").arg(Fmt::water(profile.units, stats.avgWater))
                           : DailyAveragesCard::tr("Not recorded"),
    };
}

} // namespace

DailyAveragesCard::DailyAveragesCard(QWidget* parent) : StateView({}, parent)
{
    setObjectName(QStringLiteral("dailyAveragesCard"));
    rebuild();
}

QWidget* DailyAveragesCard::averagesRows(QWidget* parent)
{
    rows_ = new QWidget(parent);
    auto* column = new QVBoxLayout(rows_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A further build makes new rows. If the earlier ones stayed in the list, showState would run
    // over 22 entries with only 11 values to give them.
    values_.clear();
    for (int i = 0; i < int(std::size(kRowLabels)); ++i) {
        if (i == kFirstLoggingRow) {
            auto* divider = new QFrame(rows_);
            TdTheme::setComponent(divider, TdComponent::divider);
            column->addSpacing(4);
            column->addWidget(divider);
            column->addSpacing(4);
        }
        // The table holds the source texts; they are translated here, in the language in use when
        // the rows are made.
        values_.append(new LabelValueRow(tr(kRowLabels[i]), {}, rows_));
        column->addWidget(values_.last());
    }
    column->addSpacing(8);
    auto* note = textLabel(tr("Averages use days with at least one logged item. Shown as average / target."),
                           TdTextRole::bodySmall, {.wrap = true}, rows_);
    TdTheme::setTextTone(note, TdTextTone::muted);
    column->addWidget(note);
    return rows_;
}

QWidget* DailyAveragesCard::build(AppState&)
{
    auto* card = new SectionCard(nullptr, tr("Daily averages"), this);
    // The segment is found from the kept period, so a card built again still shows the user's
    // choice: 30 gives index 1.
    auto* period = new SegmentedChoice({tr("7 d"), tr("30 d")}, int(kPeriods.indexOf(periodDays_)));
    period->setObjectName(QStringLiteral("averagesPeriod"));
    for (int i = 0; i < period->count(); ++i) {
        period->segment(i)->setObjectName(QStringLiteral("averagesPeriod%1").arg(kPeriods[i]));
        period->segment(i)->setAccessibleName(tr("%n days", nullptr, kPeriods[i])); // "7 d" in words
    }
    connect(period, &SegmentedChoice::chosen, this, [this](int index) {
        // Stored before the refresh, since showState works out its range from this field.
        periodDays_ = kPeriods[index];
        refresh();
    });
    card->setTrailing(period);
    auto* body = new QWidget(card);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Shown while the period has no food logged, in place of the rows.
    none_ = textLabel(tr("No food logged in this period yet."), TdTextRole::bodyMedium,
                      {.wrap = true, .objectName = QStringLiteral("noFoodText")}, body);
    TdTheme::setTextTone(none_, TdTextTone::muted);
    column->addWidget(none_);
    column->addWidget(averagesRows(body));
    card->setChild(body);
    return card;
}

bool DailyAveragesCard::showState(AppState& state)
{
    const QString today = state.today();
    // Today is one of the days, hence the 1 less: for 7 days the range starts 6 days back, for 30
    // it starts 29 back.
    const RangeStats stats = state.stats(Day::addDays(today, -(periodDays_ - 1)), today);
    const bool logged = stats.loggedDays > 0;
    none_->setVisible(!logged);
    rows_->setVisible(logged);
    // The hidden rows keep their old values; the call that shows them again also fills them.
    if (!logged)
        return true;
    const QStringList values = rowValues(stats, state.targets(), state.profile);
    for (qsizetype i = 0; i < values_.size(); ++i)
        values_[i]->setValue(values[i]);
    return true;
}
