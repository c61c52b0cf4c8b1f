/*
 * Builds the whole page once, in the constructor: the built-in swaps are grouped, and each group
 * adds a header and a card holding one row per swap. Nothing is connected or refreshed later, so
 * the page stays as first built.
 */
#include "ui/recipes/substitutions_screen.h"

#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/page/page_body.h"
#include "ui/recipes/substitution_groups.h"

#include <QVBoxLayout>

namespace {

ListRow* substitutionRow(const Substitution& swap)
{
    // Both texts go in through one arg call, so a "%2" inside swap.from would not be taken for a
    // place marker.
    auto* row =
        new ListRow(SubstitutionsScreen::tr("%1 → %2", "a food and its substitute").arg(swap.from, swap.to), swap.tip);
    row->setObjectName(QStringLiteral("substitutionRow"));
    row->setLeadingIcon(MaterialIcon::swapHoriz);
    // Nothing listens to this row's tap.
    row->setTappable(false);
    return row;
}

SectionCard* groupCard(const SubstitutionGroup& group)
{
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const Substitution& swap : group.members)
        column->addWidget(substitutionRow(swap));
    auto* card = new SectionCard(rows);
    card->setObjectName(QStringLiteral("substitutionGroup"));
    card->setPadding({0, 8, 0, 8});
    return card;
}

} // namespace

SubstitutionsScreen::SubstitutionsScreen(QWidget* parent) : Page(tr("Substitutions"), parent)
{
    setObjectName(QStringLiteral("substitutionsScreen"));
    auto* body = new PageBody;
    for (const SubstitutionGroup& group : groupSubstitutions(substitutions())) {
        body->addWidget(new SectionHeader(group.title));
        body->addWidget(groupCard(group));
    }
    setBody(body);
}
