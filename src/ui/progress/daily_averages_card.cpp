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

const QList<int> kPeriods = {7, 30};

QString plural(int count, const QString& word)
{
    return QString::number(count) + QLatin1Char(' ') + word + (count == 1 ? QString() : QStringLiteral("s"));
}

QString againstTarget(const QString& average, const QString& target)
{
    return average + QStringLiteral("  /  ") + target;
}

// The rows' labels, top to bottom; a divider comes before the first of logging.
const char* const kRowLabels[] = {
    "Calories",
    "Protein",
    "Fat",
    "Total carbohydrates",
    "Net carbohydrates",
    "Fibre",
    "Logging consistency",
    "Exercise frequency",
    "Exercise minutes",
    "Average steps",
    "Water intake",
};
constexpr int kFirstLoggingRow = 6;

QStringList rowValues(const RangeStats& stats, const Targets& targets, const Profile& profile)
{
    const auto grams = [](double x) { return Fmt::g(x) + QStringLiteral(" g"); };
    const Nutrients& avg = stats.avg;
    return {
        againstTarget(Fmt::thousands(avg.kcal()) + QStringLiteral(" kcal"), Fmt::thousands(targets.kcal)),
        againstTarget(grams(avg.protein()), grams(targets.protein)),
        againstTarget(grams(avg.fat()), grams(targets.fat)),
        againstTarget(grams(avg.carbs()), grams(targets.carbs)),
        againstTarget(grams(avg.netCarbs(profile.sugarAlcohol)), grams(targets.netCarbs)),
        againstTarget(grams(avg.fibre()), grams(targets.fibre)),
        QString::number(stats.loggedDays) + QStringLiteral(" of ") + QString::number(stats.days) +
            QStringLiteral(" days"),
        plural(stats.exerciseDays, QStringLiteral("day")) + QStringLiteral(" · ") +
            plural(stats.exerciseSessions, QStringLiteral("session")),
        Fmt::minutes(stats.exerciseMinutes),
        stats.avgSteps ? Fmt::thousands(*stats.avgSteps) : QStringLiteral("Not recorded"),
        stats.avgWater > 0 ? Fmt::water(profile.units, stats.avgWater) + QStringLiteral(" per day")
                           : QStringLiteral("Not recorded"),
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
    values_.clear();
    for (int i = 0; i < int(std::size(kRowLabels)); ++i) {
        if (i == kFirstLoggingRow) {
            auto* divider = new QFrame(rows_);
            TdTheme::setComponent(divider, TdComponent::divider);
            column->addSpacing(4);
            column->addWidget(divider);
            column->addSpacing(4);
        }
        values_.append(new LabelValueRow(QString::fromLatin1(kRowLabels[i]), {}, rows_));
        column->addWidget(values_.last());
    }
    column->addSpacing(8);
    auto* note =
        textLabel(QStringLiteral("Averages use days with at least one logged item. Shown as average / target."),
                  TdTextRole::bodySmall, {.wrap = true}, rows_);
    TdTheme::setTextTone(note, TdTextTone::muted);
    column->addWidget(note);
    return rows_;
}

QWidget* DailyAveragesCard::build(AppState&)
{
    auto* card = new SectionCard(nullptr, QStringLiteral("Daily averages"), this);
    auto* period =
        new SegmentedChoice({QStringLiteral("7 d"), QStringLiteral("30 d")}, int(kPeriods.indexOf(periodDays_)));
    period->setObjectName(QStringLiteral("averagesPeriod"));
    for (int i = 0; i < period->count(); ++i)
        period->segment(i)->setObjectName(QStringLiteral("averagesPeriod%1").arg(kPeriods[i]));
    connect(period, &SegmentedChoice::chosen, this, [this](int index) {
        periodDays_ = kPeriods[index];
        refresh();
    });
    card->setTrailing(period);
    auto* body = new QWidget(card);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Shown while the period has no food logged, in place of the rows.
    none_ = textLabel(QStringLiteral("No food logged in this period yet."), TdTextRole::bodyMedium,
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
    const RangeStats stats = state.stats(Day::addDays(today, -(periodDays_ - 1)), today);
    const bool logged = stats.loggedDays > 0;
    none_->setVisible(!logged);
    rows_->setVisible(logged);
    if (!logged)
        return true;
    const QStringList values = rowValues(stats, state.targets(), state.profile);
    for (qsizetype i = 0; i < values_.size(); ++i)
        values_[i]->setValue(values[i]);
    return true;
}
