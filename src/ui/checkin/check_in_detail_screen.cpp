/*
 * Draws one check-in from a copy held by the page, as a stack of cards: measures, targets and,
 * where there are any, reasons. The record itself does not change while the page is open, but its
 * weights and lengths are formatted in the profile's current units. For that reason refresh()
 * reads the units again and rebuilds the whole body, and it also serves as the callback for state
 * changes.
 */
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

// There is no default case, so a compiler can point out a newly added decision that has no text.
// noChange shares the final return with any value outside the enum.
QString decisionText(CheckInDecision decision)
{
    switch (decision) {
    case CheckInDecision::initial:
        return CheckInDetailScreen::tr("Starting targets set during setup");
    case CheckInDecision::accepted:
        return CheckInDetailScreen::tr("Accepted the suggestion");
    case CheckInDecision::customized:
        return CheckInDetailScreen::tr("Customized the suggestion");
    case CheckInDecision::kept:
        return CheckInDetailScreen::tr("Kept the previous targets");
    case CheckInDecision::noChange:
        break;
    }
    return CheckInDetailScreen::tr("No change was needed");
}

// Passing the box to the layout's constructor installs the layout on it, so the box owns the
// column and callers need not delete it.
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
    // The label parameter hides the label() functions inside this lambda, so enum values are
    // turned into text at the call, before they are passed in.
    auto add = [rows](const QString& label, const QString& value) {
        auto* row = new LabelValueRow(label, value);
        row->setObjectName(QStringLiteral("checkInDetailRow"));
        rows->addWidget(row);
    };
    add(CheckInDetailScreen::tr("Weight"), Fmt::weight(units, c.kg));
    // The optional measures are tested for being present, not for being non-zero: a stored 0 still
    // gets its row, while a measure that was not given leaves no gap.
    if (c.waist)
        add(CheckInDetailScreen::tr("Waist"), Fmt::length(units, *c.waist));
    if (c.bodyFat)
        add(CheckInDetailScreen::tr("Body fat"), CheckInDetailScreen::tr("%1%").arg(Fmt::d1(*c.bodyFat)));
    if (c.bmi)
        add(CheckInDetailScreen::tr("BMI"), Fmt::d1(*c.bmi));
    add(CheckInDetailScreen::tr("Activity level"), label(c.activity));
    if (c.exerciseDays)
        add(CheckInDetailScreen::tr("Exercise"),
            CheckInDetailScreen::tr("%1 days per week").arg(Fmt::d1(*c.exerciseDays)));
    if (c.steps)
        add(CheckInDetailScreen::tr("Average steps"), Fmt::thousands(*c.steps));
    // A maintenance goal is named alone. For losing or gaining, the goal weight follows the name
    // after a dot, converted to the profile's units.
    add(CheckInDetailScreen::tr("Goal"), c.goal == Goal::maintain
                                             ? label(c.goal)
                                             : CheckInDetailScreen::tr("%1 · %2", "a goal and its weight")
                                                   .arg(label(c.goal), Fmt::weight(units, c.goalKg)));
    if (c.adherence)
        add(CheckInDetailScreen::tr("Plan followed"), label(*c.adherence));
    if (c.body)
        add(CheckInDetailScreen::tr("Body style"), label(*c.body));
    if (c.weeklyChange)
        add(CheckInDetailScreen::tr("Weight trend"),
            CheckInDetailScreen::tr("%1/week").arg(Fmt::weightDelta(units, *c.weeklyChange)));
    if (c.tdee)
        add(CheckInDetailScreen::tr("Estimated maintenance"),
            CheckInDetailScreen::tr("%1 kcal").arg(Fmt::thousands(*c.tdee)));
    add(CheckInDetailScreen::tr("Your decision"), decisionText(c.decision));
    return new SectionCard(box, label(c.decision));
}

QWidget* targetsCard(const CheckIn& c)
{
    auto* box = new QWidget;
    QVBoxLayout* column = newColumn(box, 12);
    column->addWidget(
        new TargetsComparison(c.before, c.after, CheckInDetailScreen::tr("Before"), CheckInDetailScreen::tr("After")));
    // An accepted suggestion is already the "After" column, since the flow passes the suggested
    // targets as the chosen ones. After customizing or keeping, the suggestion differs from what
    // was chosen or was turned down, so it is spelled out here.
    if (c.decision == CheckInDecision::customized || c.decision == CheckInDecision::kept) {
        const Targets& s = c.suggested;
        column->addWidget(textLabel(
            CheckInDetailScreen::tr("Suggested at the time: %1 kcal · protein %2 g · fat %3 g · net carbs %4 g")
                .arg(Fmt::thousands(s.kcal), Fmt::g(s.protein), Fmt::g(s.fat), Fmt::g(s.netCarbs)),
            TdTextRole::bodySmall, {.wrap = true, .objectName = QStringLiteral("checkInSuggested")}));
    }
    return new SectionCard(box, CheckInDetailScreen::tr("Calorie and macro targets"));
}

QWidget* reasonsCard(const CheckIn& c)
{
    auto* box = new QWidget;
    QVBoxLayout* column = newColumn(box, 4);
    // Looping over pointers avoids copying the two lists. Reasons come first and notes follow,
    // with the same bullet and the same object name.
    for (const QStringList* lines : {&c.reasons, &c.notes})
        for (const QString& line : *lines)
            column->addWidget(textLabel(QStringLiteral("• ") + line, TdTextRole::bodyMedium,
                                        {.wrap = true, .objectName = QStringLiteral("checkInDetailReason")}));
    return new SectionCard(box, CheckInDetailScreen::tr("Reason for change"));
}

} // namespace

// The title reads checkIn.date before the record is moved away, because a base class is
// initialized before the members. A date that is not a valid day key goes into the title
// unchanged.
CheckInDetailScreen::CheckInDetailScreen(CheckIn checkIn, QWidget* parent)
    : Page(tr("Check-In · %1").arg(Day::isValidKey(checkIn.date) ? Day::withYear(checkIn.date) : checkIn.date), parent),
      checkIn_(std::move(checkIn))
{
    setObjectName(QStringLiteral("checkInDetailScreen"));
    // The callback covers later state changes; the direct call after it draws the page for the
    // first time.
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
    // Without this test a check-in with neither reasons nor notes would end in a card holding just
    // a heading.
    if (!checkIn_.reasons.isEmpty() || !checkIn_.notes.isEmpty())
        page->addWidget(reasonsCard(checkIn_));
    setBody(page);
}
