#pragma once
// Regular expressions written in the common syntax and matched code point by code point.
// PCRE2 (under QRegularExpression) reads \s as ASCII white space unless Unicode properties
// are switched on, and that switch would also widen \d and \b to every script. Ingredient
// texts want \d and \b ASCII but \s any Unicode white space (a no-break space pasted from a
// web page is still a space), so the pattern is rewritten before it is compiled.

#include <QRegularExpression>
#include <QString>

// `pattern` with every \d read as [0-9] and every \s as any Unicode white space (the
// characters QChar::isSpace accepts), inside bracketed classes too; compiled with `options`.
QRegularExpression textPattern(const QString& pattern, QRegularExpression::PatternOptions options = {});
