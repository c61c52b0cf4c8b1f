#include "ui/progress/daily_averages_card.h"

#include "core/theme.h"
#include "data/app_state/app_state.h"
#include "data/app_state/range_stats.h"
#include "ui/common/label_value_row.h"
#include "ui/common/section_card.h"
#include "ui/common/segmented_choice.h"
#include "ui/common/text_label.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QList<int> kPeriods = {7, 30};

QString plural(int count, const QString& word)
{
    return QString::number(count) + QLatin1Char(' ') + word + (count == 1 ? QString() : QStringLiteral("s"));
}

QString againstTarget(const QString& average, const QString& target)
{
    return average + QStringLiteral("  /  ") + target;
}

QWidget* averagesRows(const RangeStats& stats, const Targets& targets, const Profile& profile)
{
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto add = [column](const QString& label, const QString& value) {
        column->addWidget(new LabelValueRow(label, value));
    };
    const auto grams = [](double x) { return Fmt::g(x) + QStringLiteral(" g"); };
    const Nutrients& avg = stats.avg;
    add(QStringLiteral("Calories"),
        againstTarget(Fmt::thousands(avg.kcal()) + QStringLiteral(" kcal"), Fmt::thousands(targets.kcal)));
    add(QStringLiteral("Protein"), againstTarget(grams(avg.protein()), grams(targets.protein)));
    add(QStringLiteral("Fat"), againstTarget(grams(avg.fat()), grams(targets.fat)));
    add(QStringLiteral("Total carbohydrates"), againstTarget(grams(avg.carbs()), grams(targets.carbs)));
    add(QStringLiteral("Net carbohydrates"),
        againstTarget(grams(avg.netCarbs(profile.sugarAlcohol)), grams(targets.netCarbs)));
    add(QStringLiteral("Fibre"), againstTarget(grams(avg.fibre()), grams(targets.fibre)));
    auto* divider = new QFrame;
    TdTheme::setComponent(divider, TdComponent::divider);
    column->addSpacing(4);
    column->addWidget(divider);
    column->addSpacing(4);
    add(QStringLiteral("Logging consistency"), QString::number(stats.loggedDays) + QStringLiteral(" of ") +
                                                   QString::number(stats.days) + QStringLiteral(" days"));
    add(QStringLiteral("Exercise frequency"), plural(stats.exerciseDays, QStringLiteral("day")) +
                                                  QStringLiteral(" · ") +
                                                  plural(stats.exerciseSessions, QStringLiteral("session")));
    add(QStringLiteral("Exercise minutes"), Fmt::minutes(stats.exerciseMinutes));
    add(QStringLiteral("Average steps"),
        stats.avgSteps ? Fmt::thousands(*stats.avgSteps) : QStringLiteral("Not recorded"));
    add(QStringLiteral("Water intake"), stats.avgWater > 0
                                            ? Fmt::water(profile.units, stats.avgWater) + QStringLiteral(" per day")
                                            : QStringLiteral("Not recorded"));
    column->addSpacing(8);
    auto* note =
        textLabel(QStringLiteral("Averages use days with at least one logged item. Shown as average / target."),
                  TdTextRole::bodySmall, {.wrap = true});
    TdTheme::setTextTone(note, TdTextTone::muted);
    column->addWidget(note);
    return rows;
}

} // namespace

DailyAveragesCard::DailyAveragesCard(QWidget* parent) : StateCard({}, parent)
{
    setObjectName(QStringLiteral("dailyAveragesCard"));
    rebuild();
}

QWidget* DailyAveragesCard::build(AppState& state)
{
    const QString today = state.today();
    const RangeStats stats = state.stats(Day::addDays(today, -(periodDays_ - 1)), today);
    QWidget* content = nullptr;
    if (stats.loggedDays == 0) {
        auto* none = textLabel(QStringLiteral("No food logged in this period yet."), TdTextRole::bodyMedium,
                               {.wrap = true, .objectName = QStringLiteral("noFoodText")});
        TdTheme::setTextTone(none, TdTextTone::muted);
        content = none;
    } else {
        content = averagesRows(stats, state.targets(), state.profile);
    }
    auto* card = new SectionCard(content, QStringLiteral("Daily averages"));
    auto* period =
        new SegmentedChoice({QStringLiteral("7 d"), QStringLiteral("30 d")}, int(kPeriods.indexOf(periodDays_)));
    period->setObjectName(QStringLiteral("averagesPeriod"));
    for (int i = 0; i < period->count(); ++i)
        period->segment(i)->setObjectName(QStringLiteral("averagesPeriod%1").arg(kPeriods[i]));
    connect(period, &SegmentedChoice::chosen, this, [this](int index) {
        periodDays_ = kPeriods[index];
        rebuild();
    });
    card->setTrailing(period);
    return card;
}
