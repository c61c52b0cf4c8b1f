#include "ui/checkin/check_in_detail_screen.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/nutrition/targets_comparison.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QString decisionText(CheckInDecision decision)
{
    switch (decision) {
    case CheckInDecision::initial:
        return QStringLiteral("Starting targets set during setup");
    case CheckInDecision::accepted:
        return QStringLiteral("Accepted the suggestion");
    case CheckInDecision::customized:
        return QStringLiteral("Customized the suggestion");
    case CheckInDecision::kept:
        return QStringLiteral("Kept the previous targets");
    case CheckInDecision::noChange:
        break;
    }
    return QStringLiteral("No change was needed");
}

QVBoxLayout* newColumn(QWidget* box, int spacing)
{
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

QWidget* measuresCard(const CheckIn& c, UnitSystem units)
{
    auto* box = new QWidget;
    QVBoxLayout* rows = newColumn(box, 0);
    auto add = [rows](const QString& label, const QString& value) {
        auto* row = new LabelValueRow(label, value);
        row->setObjectName(QStringLiteral("checkInDetailRow"));
        rows->addWidget(row);
    };
    add(QStringLiteral("Weight"), Fmt::weight(units, c.kg));
    if (c.waist)
        add(QStringLiteral("Waist"), Fmt::length(units, *c.waist));
    if (c.bodyFat)
        add(QStringLiteral("Body fat"), Fmt::d1(*c.bodyFat) + QStringLiteral("%"));
    if (c.bmi)
        add(QStringLiteral("BMI"), Fmt::d1(*c.bmi));
    add(QStringLiteral("Activity level"), label(c.activity));
    if (c.exerciseDays)
        add(QStringLiteral("Exercise"), Fmt::d1(*c.exerciseDays) + QStringLiteral(" days per week"));
    if (c.steps)
        add(QStringLiteral("Average steps"), Fmt::thousands(*c.steps));
    add(QStringLiteral("Goal"), c.goal == Goal::maintain
                                    ? label(c.goal)
                                    : label(c.goal) + QStringLiteral(" · ") + Fmt::weight(units, c.goalKg));
    if (c.adherence)
        add(QStringLiteral("Plan followed"), label(*c.adherence));
    if (c.body)
        add(QStringLiteral("Body style"), label(*c.body));
    if (c.weeklyChange)
        add(QStringLiteral("Weight trend"), Fmt::weightDelta(units, *c.weeklyChange) + QStringLiteral("/week"));
    if (c.tdee)
        add(QStringLiteral("Estimated maintenance"), Fmt::thousands(*c.tdee) + QStringLiteral(" kcal"));
    add(QStringLiteral("Your decision"), decisionText(c.decision));
    return new SectionCard(box, label(c.decision));
}

QWidget* targetsCard(const CheckIn& c)
{
    auto* box = new QWidget;
    QVBoxLayout* column = newColumn(box, 12);
    column->addWidget(new TargetsComparison(c.before, c.after, QStringLiteral("Before"), QStringLiteral("After")));
    if (c.decision == CheckInDecision::customized || c.decision == CheckInDecision::kept) {
        const Targets& s = c.suggested;
        column->addWidget(
            textLabel(QStringLiteral("Suggested at the time: ") + Fmt::thousands(s.kcal) +
                          QStringLiteral(" kcal · protein ") + Fmt::g(s.protein) + QStringLiteral(" g · fat ") +
                          Fmt::g(s.fat) + QStringLiteral(" g · net carbs ") + Fmt::g(s.netCarbs) + QStringLiteral(" g"),
                      TdTextRole::bodySmall, {.wrap = true, .objectName = QStringLiteral("checkInSuggested")}));
    }
    return new SectionCard(box, QStringLiteral("Calorie and macro targets"));
}

QWidget* reasonsCard(const CheckIn& c)
{
    auto* box = new QWidget;
    QVBoxLayout* column = newColumn(box, 4);
    for (const QStringList* lines : {&c.reasons, &c.notes})
        for (const QString& line : *lines)
            column->addWidget(textLabel(QStringLiteral("• ") + line, TdTextRole::bodyMedium,
                                        {.wrap = true, .objectName = QStringLiteral("checkInDetailReason")}));
    return new SectionCard(box, QStringLiteral("Reason for change"));
}

} // namespace

CheckInDetailScreen::CheckInDetailScreen(CheckIn checkIn, QWidget* parent)
    : Page(tr("Check-In · ") + (Day::isValidKey(checkIn.date) ? Day::withYear(checkIn.date) : checkIn.date), parent),
      checkIn_(std::move(checkIn))
{
    setObjectName(QStringLiteral("checkInDetailScreen"));
    StateAccess::app(this, [this] { refresh(); });
    refresh();
}

void CheckInDetailScreen::refresh()
{
    const UnitSystem units = StateAccess::appRead().profile.units;
    auto* page = new PageBody;
    page->column()->setSpacing(16);
    page->addWidget(measuresCard(checkIn_, units));
    page->addWidget(targetsCard(checkIn_));
    if (!checkIn_.reasons.isEmpty() || !checkIn_.notes.isEmpty())
        page->addWidget(reasonsCard(checkIn_));
    setBody(page);
}
