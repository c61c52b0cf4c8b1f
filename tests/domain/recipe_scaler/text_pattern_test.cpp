/*
 * Pins down the regular expressions that textPattern builds: \s takes in Unicode white space,
 * while \d and \b stay ASCII. A table of small patterns covers character classes and escapes, a
 * sweep over code units compares \s with QChar::isSpace, and a last case checks that pattern
 * options are passed on.
 */
#include "domain/recipe_scaler/text_pattern.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

QString patternUtf8(const char* s)
{
    return QString::fromUtf8(s);
}

bool matches(const char* pattern, const char* text)
{
    const QRegularExpression re = textPattern(patternUtf8(pattern));
    // An invalid pattern never matches, so without this check a row expecting false would pass for
    // the wrong reason.
    EXPECT_TRUE(re.isValid()) << pattern << ": " << re.errorString().toStdString();
    return re.match(patternUtf8(text)).hasMatch();
}

} // namespace

TEST(TextPattern, SpaceIsAnyUnicodeWhiteSpaceAndDigitStaysAscii)
{
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    };
    // Patterns are raw strings but texts are ordinary literals, so "\\s" as a text is one
    // backslash and an s.
    const Case cases[] = {
        {R"(^\s$)", " ", true},
        {R"(^\s$)", "\t", true},
        {R"(^\s$)", "\u00A0", true}, // no-break space
        {R"(^\s$)", "\u2009", true}, // thin space
        {R"(^\s$)", "\u3000", true}, // ideographic space
        {R"(^\s$)", "\u0085", true},
        {R"(^\s$)", "\u2028", true},
        {R"(^\s$)", "x", false},
        {R"(^\s$)", "\u200B", false}, // zero-width space is a format character, not white space
        {R"(^\d$)", "7", true},
        {R"(^\d$)", "\u0663", false}, // Arabic-Indic three
        {R"(^\d$)", "\uFF13", false}, // full-width three
        {R"(^[\d\s]+$)", "1\u00A02", true},
        {R"(^[^\s]$)", "\u00A0", false},
        {R"(^[]s]+$)", "]s", true}, // a leading ']' is a member of its class
        {R"(^[^]\d]$)", "5", false},
        {R"(^\\s$)", "\\s", true},    // an escaped backslash is no \s
        {R"(^a\b)", "a\u00E9", true}, // \b stays ASCII: é is no word character
        {R"(^\(\d+\)$)", "(42)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " on \"" + c.text + "\"");
        EXPECT_EQ(matches(c.pattern, c.text), c.match);
    }
}

TEST(TextPattern, SpaceClassAgreesWithQCharIsSpace)
{
    const QRegularExpression space = textPattern(QStringLiteral(R"(^\s$)"));
    // The bound lies just past U+3000, so the sweep includes the ideographic space.
    for (char16_t u = 0; u < 0x3100; ++u) {
        const QChar c(u);
        if (c.isSurrogate())
            continue;
        EXPECT_EQ(space.match(QString(c)).hasMatch(), c.isSpace()) << "U+" << std::hex << int(u);
    }
}

TEST(TextPattern, OptionsReachTheCompiledPattern)
{
    const QRegularExpression re =
        textPattern(QStringLiteral(R"(^see\s+tip$)"), QRegularExpression::CaseInsensitiveOption);
    // The capitals need the option and the no-break space needs the widened \s, so losing either
    // one fails.
    EXPECT_TRUE(re.match(QStringLiteral("See\u00A0TIP")).hasMatch());
}
