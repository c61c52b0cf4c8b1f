#include "domain/recipe_scaler/text_pattern.h"

namespace {

// QChar::isSpace: the ASCII controls \t to \r, space, U+0085, and every separator (Zs, Zl, Zp).
const QLatin1String spaceMembers("\\s\\x{85}\\p{Z}");
const QLatin1String digitMembers("0-9");

} // namespace

QRegularExpression textPattern(const QString& pattern, QRegularExpression::PatternOptions options)
{
    QString out;
    out.reserve(pattern.size() + 32);
    bool inClass = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\\' && i + 1 < pattern.size()) {
            const QChar next = pattern[++i];
            if (next == u's' || next == u'd') {
                const QLatin1String members = next == u's' ? spaceMembers : digitMembers;
                if (inClass)
                    out += members;
                else
                    out += u'[' + QString(members) + u']';
            } else {
                out += c; // any other escape (\\, \(, \b, \.) is kept as written
                out += next;
            }
            continue;
        }
        if (!inClass && c == u'[') {
            inClass = true;
            out += c;
            // A ']' right after '[' or '[^' is a member, not the end of the class.
            if (i + 1 < pattern.size() && pattern[i + 1] == u'^')
                out += pattern[++i];
            if (i + 1 < pattern.size() && pattern[i + 1] == u']')
                out += pattern[++i];
            continue;
        }
        if (inClass && c == u']')
            inClass = false;
        out += c;
    }
    return QRegularExpression(out, options);
}
