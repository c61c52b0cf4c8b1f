#pragma once
// The words of a food search and the test every found food passes: its search text (the
// lower-cased name and brand) holds each word as a substring.

#include <QString>
#include <QStringList>

struct Food;

// The lower-cased query split at each run of white space (Unicode blanks included); none for
// a blank query.
QStringList foodQueryWords(const QString& query);

bool holdsEveryWord(QStringView searchText, const QStringList& words);
bool holdsEveryWord(const Food& food, const QStringList& words);
