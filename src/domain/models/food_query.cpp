#include "domain/models/food_query.h"

#include "domain/models/food.h"

#include <QRegularExpression>

#include <algorithm>

QStringList foodQueryWords(const QString& query)
{
    // Unicode white space too, so that a non-breaking space pasted into the field still separates words.
    static const QRegularExpression blanks(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return query.trimmed().toLower().split(blanks, Qt::SkipEmptyParts);
}

bool holdsEveryWord(QStringView searchText, const QStringList& words)
{
    return std::all_of(words.cbegin(), words.cend(), [&](const QString& w) { return searchText.contains(w); });
}

bool holdsEveryWord(const Food& food, const QStringList& words)
{
    return holdsEveryWord(food.searchText(), words);
}
