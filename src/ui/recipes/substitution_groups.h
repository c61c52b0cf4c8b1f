#pragma once
// The built-in swaps under their headings: groups in the order of their first member,
// members in list order, so two swaps of one group that lie apart still show together.

#include "data/content/substitutions.h"

#include <QList>
#include <QString>

struct SubstitutionGroup {
    QString title;
    QList<Substitution> members;
};

QList<SubstitutionGroup> groupSubstitutions(const QList<Substitution>& list);
