/*
 * Groups a flat list in one pass, with a hash from heading to position in the result; positions
 * stay valid when appending moves the groups.
 */
#include "ui/recipes/substitution_groups.h"

#include <QHash>

QList<SubstitutionGroup> groupSubstitutions(const QList<Substitution>& list)
{
    QList<SubstitutionGroup> groups;
    QHash<QString, qsizetype> indexOf;
    for (const Substitution& swap : list) {
        auto it = indexOf.constFind(swap.group);
        if (it == indexOf.constEnd()) {
            it = indexOf.insert(swap.group, groups.size());
            groups.append({swap.group, {}});
        }
        groups[*it].members.append(swap);
    }
    return groups;
}
