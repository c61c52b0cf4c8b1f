/*
 * Builds a list row for each stored check-in, with a floating button over it that starts a new
 * one. refresh() replaces the list when the state changes, while the button is created once and
 * kept. Both ways out, to the detail page and to the flow, go through push(), which settles who
 * owns the new page.
 */
#include "ui/checkin/check_in_history_screen.h"

#include "data/app_state/app_state.h"
#include "ui/checkin/check_in_detail_screen.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/common/control/extended_fab.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"

namespace {

constexpr double poundsPerKg = 2.2046226218;

// Kept and noChange share the check mark, as neither put new targets in place; the row's subtitle
// tells them apart.
MaterialIcon decisionIcon(CheckInDecision decision)
{
    switch (decision) {
    case CheckInDecision::initial:
        return MaterialIcon::flag;
    case CheckInDecision::accepted:
        return MaterialIcon::autorenew;
    case CheckInDecision::customized:
        return MaterialIcon::tune;
    case CheckInDecision::kept:
    case CheckInDecision::noChange:
        break;
    }
    return MaterialIcon::checkCircle;
}

// Takes over the page in either case: the navigator receives it, or it is deleted when there is no
// navigator to show it. Callers must not use the pointer afterwards.
void push(const QWidget* from, Page* page)
{
    if (Navigator* navigator = Navigator::of(from))
        navigator->push(page);
    else
        delete page;
}

} // namespace

QString checkInRowTitle(const CheckIn& checkIn, UnitSystem units)
{
    const QString day = Day::isValidKey(checkIn.date) ? Day::shortText(checkIn.date) : checkIn.date;
    // The weight is stored in kilograms and converted for imperial profiles: 81.4 × 2.2046226218
    // is about 179.46, shown as "179.5 lb". An invalid day key is shown as it stands.
    const QString weight = units == UnitSystem::imperial ? Fmt::d1(checkIn.kg * poundsPerKg) + QStringLiteral(" lb")
                                                         : Fmt::d1(checkIn.kg) + QStringLiteral(" kg");
    return CheckInHistoryScreen::tr("%1 — %2", "a check-in's day and weight").arg(day, weight);
}

CheckInHistoryScreen::CheckInHistoryScreen(QWidget* parent) : Page(tr("Progress Check-In History"), parent)
{
    setObjectName(QStringLiteral("checkInHistoryScreen"));
    start_ = new ExtendedFab(MaterialIcon::add, tr("Start Check-In"), this);
    start_->setObjectName(QStringLiteral("checkInHistoryStart"));
    start_->anchorTo(this);
    connect(start_, &QAbstractButton::clicked, this, [this] { push(this, new CheckInFlow); });
    StateAccess::app(this, [this] { refresh(); });
    refresh();
}

void CheckInHistoryScreen::refresh()
{
    const AppState& state = StateAccess::appRead();
    const UnitSystem units = state.profile.units;
    auto* page = new PageBody;
    // The extra space at the bottom lets the last row scroll clear of the floating button.
    page->setPadding(PageBody::defaultPadding + QMargins(0, 0, 0, ExtendedFab::clearance()));
    if (state.checkIns.isEmpty()) {
        auto* empty = new EmptyState(MaterialIcon::history, tr("No check-ins yet"),
                                     tr("Your completed check-ins will appear here."));
        empty->setObjectName(QStringLiteral("checkInHistoryEmpty"));
        page->addWidget(empty);
    }
    // Walks the list backwards, so check-ins stored last come first.
    for (auto it = state.checkIns.crbegin(); it != state.checkIns.crend(); ++it) {
        // Each row's handler keeps its own handle to the check-in rather than the iterator, which
        // is of no use once the loop ends. The detail page is then given a copy of the record.
        const Shared<CheckIn> checkIn = *it;
        auto* row = new ListRow(checkInRowTitle(*checkIn, units), label(checkIn->decision));
        row->setObjectName(QStringLiteral("checkInRow"));
        row->setLeadingIcon(decisionIcon(checkIn->decision));
        row->setChevron(true);
        connect(row, &ListRow::tapped, this, [this, checkIn] { push(this, new CheckInDetailScreen(*checkIn)); });
        page->addWidget(row);
    }
    setBody(page);
    // The new body may be stacked above the button, so the button is brought back to the front
    // after each rebuild.
    start_->raise();
}
