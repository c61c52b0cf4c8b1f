// Lenient decimal reading and the numeric input filter.
#include "ui/common/control/parse_number.h"
#include "ui/common/private/decimal_input.h"

#include "support/ui_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks how text becomes a number and which characters a line edit lets in. Tables of text and
// expected result, with nullopt for a refusal, go through parseNumber for the bare reading and
// parseNumberIn for a reading held to a range. The fixture sets the validator from decimalInput on
// a real QLineEdit and drives it with keys and the clipboard. The filter is stricter than the
// reader: it drops the signs and exponents that parseNumber accepts.
struct NumberCase {
    const char* text;
    std::optional<double> expected;
};

TEST(ParseNumberTest, ReadsPointsCommasAndRejectsTheRest)
{
    const NumberCase cases[] = {
        {"2,5", 2.5},
        {"0,5", 0.5},
        {"1,234", 1.234}, // a comma is always the decimal point, never grouping
        {"  12.5\t", 12.5},
        {"\u00A07\u2003", 7.0}, // Unicode spaces around count as white space
        {"0", 0.0},
        {"-3", -3.0},
        {"+4", 4.0},
        {"5.", 5.0},
        {".5", 0.5},
        {",5", 0.5},
        {"1e3", 1000.0},
        {"2,5E-1", 0.25},
        {"1,2.5", std::nullopt}, // comma and point together
        {"1.2.3", std::nullopt},
        {"1 000", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {",", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"12kg", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"nan", std::nullopt},
        {"NaN", std::nullopt},
        {"0x1A", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {"1e999", std::nullopt},        // would be infinite
        {"\u0661\u0662", std::nullopt}, // digits of another script
    };
    for (const NumberCase& c : cases) {
        // The table holds characters beyond Latin-1, such as U+2003, which fromLatin1 would split
        // into one wrong character per byte.
        const std::optional<double> got = parseNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        // Both optionals are dereferenced here, so both must hold a value; a difference in
        // presence has already failed above without ending the loop.
        if (got && c.expected) {
            EXPECT_DOUBLE_EQ(*got, *c.expected) << c.text;
        }
    }
}

TEST(ParseNumberTest, NoTextIsNoNumber)
{
    EXPECT_FALSE(parseNumber(std::nullopt));
    // The quantity range includes 0, so a missing text read as 0 would pass as a valid amount; it
    // has to stay empty.
    EXPECT_FALSE(parseNumberIn(std::nullopt, NumberLimits::quantity));
}

// Within a range both bounds count; past it, however far, a text is no number.
TEST(ParseNumberTest, ANumberPastItsRangeIsNone)
{
    const struct {
        const char* text;
        NumberRange range;
        std::optional<double> expected;
    } cases[] = {
        {"10000", NumberLimits::quantity, 10000.0},
        {"0", NumberLimits::quantity, 0.0},
        {"10000,01", NumberLimits::quantity, std::nullopt},
        {"-0.5", NumberLimits::quantity, std::nullopt},
        {"1e300", NumberLimits::quantity, std::nullopt},
        {"18446744073709551616", NumberLimits::quantity, std::nullopt},
        {"100", NumberLimits::percent, 100.0},
        {"100.5", NumberLimits::percent, std::nullopt},
        {"abc", NumberLimits::percent, std::nullopt},
    };
    // The optionals are compared whole, so nullopt matches only an empty result. Exact comparison
    // of the doubles works because 10000, 0 and 100 have no rounding in binary.
    for (const auto& c : cases)
        EXPECT_EQ(parseNumberIn(QString::fromLatin1(c.text), c.range), c.expected) << c.text;
}

class DecimalInputTest : public UiTest {
protected:
    QLineEdit edit;
    void SetUp() override
    {
        UiTest::SetUp();
        // QLineEdit does not take ownership of its validator, so destroying this edit leaves the
        // shared one in place.
        edit.setValidator(decimalInput());
    }
};

TEST_F(DecimalInputTest, IsOneSharedFilter)
{
    EXPECT_EQ(decimalInput(), decimalInput());
}

TEST_F(DecimalInputTest, TypingDropsWhatIsNotDigitPointOrComma)
{
    // Of these keys 1, 2, the comma and 5 get in; the letters, the space and the minus are dropped
    // without disturbing what stands already.
    QTest::keyClicks(&edit, QStringLiteral("1a2 -,x5e"));
    EXPECT_EQ(edit.text(), QStringLiteral("12,5"));
}

TEST_F(DecimalInputTest, PasteKeepsTheAcceptedCharactersInPlace)
{
    edit.setText(QStringLiteral("19"));
    // The cursor stands between 1 and 9. Of the pasted text 2, 5 and 0 remain, so the field reads
    // 1, 250, 9 and the cursor moves from 1 to 1 + 3 = 4.
    edit.setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("+2 50 kg"));
    edit.paste();
    EXPECT_EQ(edit.text(), QStringLiteral("1250"
                                          "9"));
    // The cursor stays after what was pasted, so typing goes on from there.
    EXPECT_EQ(edit.cursorPosition(), 4);
    QTest::keyClicks(&edit, QStringLiteral(".7"));
    EXPECT_EQ(edit.text(), QStringLiteral("1250.79"));
}

} // namespace
