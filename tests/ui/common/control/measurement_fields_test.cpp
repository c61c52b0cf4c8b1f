// The measurement fields: texts in the profile's units, metric values from what is typed,
// the units switch, the limits' messages, and pictures in both unit systems.
#include "ui/common/control/height_field.h"
#include "ui/common/control/length_field.h"
#include "ui/common/control/measurement_conversion.h"
#include "ui/common/control/weight_field.h"

#include "support/qt_printers.h"
#include "support/ui_fixture.h"
#include "ui/common/control/num_field.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace MeasurementConversion;

namespace {

// Checks the conversion between metric values, which callers hold, and the texts a user sees and
// types in kg, cm, pounds, feet or inches. Plain tests cover the free conversion functions and the
// limits; the widget tests then type into the fields and read the metric value from the changed
// signal. Texts are rounded for display while reported values are not, so a field must not rewrite
// what was typed unless the units change. Limits apply to the number as typed in the shown unit.
constexpr double kLbPerKg = 2.2046226218;
const UnitSystem kMetric = UnitSystem::metric;
const UnitSystem kImperial = UnitSystem::imperial;

// Texts carry at most one decimal and drop a trailing zero: 80 kg is 176.37 lb and shows as 176.4,
// and 81.28 cm is exactly 32 in. Halves go up, so 72.25 becomes 72.3.
TEST(MeasurementConversionTest, TextsShownForAMetricValue)
{
    EXPECT_EQ(weightText(80, kMetric), QStringLiteral("80"));
    EXPECT_EQ(weightText(80, kImperial), QStringLiteral("176.4"));
    EXPECT_EQ(weightText(72.25, kMetric), QStringLiteral("72.3"));
    EXPECT_EQ(weightText(std::nullopt, kImperial), QString());
    EXPECT_EQ(weightText(std::nan(""), kMetric), QString()); // never a dash in an input field
    EXPECT_EQ(lengthText(81.28, kImperial), QStringLiteral("32"));
    EXPECT_EQ(lengthText(80, kMetric), QStringLiteral("80"));
    EXPECT_EQ(lengthText(std::nullopt, kMetric), QString());

    struct HeightCase {
        double cm;
        const char *cmText, *feet, *inches;
    };
    // 165 cm is 64.96 in, which rounds to 65 and splits into 5 ft 5 in. 182.88 cm is exactly 72
    // in, so it gives 6 ft 0 in, although its cm text is rounded to 182.9.
    const HeightCase heights[] = {
        {165, "165", "5", "5"},     {182.88, "182.9", "6", "0"}, {170, "170", "5", "7"},
        {152.4, "152.4", "5", "0"}, {167, "167", "5", "5.5"}, // 65.75 in rounds to the nearest half inch: 65.5
    };
    for (const HeightCase& h : heights) {
        const HeightTexts t = heightTexts(h.cm);
        EXPECT_EQ(t.cm, QString::fromLatin1(h.cmText)) << h.cm;
        EXPECT_EQ(t.feet, QString::fromLatin1(h.feet)) << h.cm;
        EXPECT_EQ(t.inches, QString::fromLatin1(h.inches)) << h.cm;
    }
}

TEST(MeasurementConversionTest, MetricValuesFromTypedTexts)
{
    // The largest double is about 1.8e308, so this number still fits, but multiplied by 2.54 it
    // overflows to infinity.
    const QString kNearMaxDouble = QString(308, QLatin1Char('9')); // about 1e308, all digits as the field lets in
    // The conversions run while the table is being built, so the loop only compares their results.
    struct Case {
        const char* name;
        std::optional<double> got;
        std::optional<double> expected;
    };
    // A comma works as the decimal sign and blanks around the number are ignored, but a lone comma
    // or point is not a number. Feet are rounded to a whole number before use, so 5.5 ft becomes 6
    // ft or 72 in, which is 182.88 cm. Inches may be fractional: 5 ft 6.5 in is 66.5 in, or 168.91
    // cm. Missing inches count as 0, while missing feet mean no height at all.
    const Case cases[] = {
        {"weight metric", weightKg(QStringLiteral("70,5"), kMetric), 70.5},
        {"weight imperial", weightKg(QStringLiteral("176.4"), kImperial), 176.4 / kLbPerKg},
        {"weight empty", weightKg(QString(), kImperial), std::nullopt},
        {"weight not a number", weightKg(QStringLiteral(","), kMetric), std::nullopt},
        {"length imperial", lengthCm(QStringLiteral("32"), kImperial), 81.28},
        {"length metric", lengthCm(QStringLiteral(" 80 "), kMetric), 80},
        {"height cm", heightCm(QStringLiteral("165")), 165},
        {"height 5 ft 5 in", heightCm(QStringLiteral("5"), QStringLiteral("5")), 165.1},
        {"height 5.5 ft counts as 6", heightCm(QStringLiteral("5.5"), QStringLiteral("0")), 182.88},
        {"height 5 ft, inches empty", heightCm(QStringLiteral("5"), QString()), 152.4},
        {"height 5 ft, inches not a number", heightCm(QStringLiteral("5"), QStringLiteral(".")), 152.4},
        {"height no feet", heightCm(QString(), QStringLiteral("7")), std::nullopt},
        {"height 5 ft 6,5 in", heightCm(QStringLiteral("5"), QStringLiteral("6,5")), 168.91},
        // A number a double holds whose converted value it does not: no measurement at all.
        {"length imperial beyond a double in cm", lengthCm(kNearMaxDouble, kImperial), std::nullopt},
        {"height inches beyond a double in cm", heightCm(QStringLiteral("5"), kNearMaxDouble), std::nullopt},
    };
    for (const Case& c : cases) {
        // Both sides must agree on having a value before either is dereferenced; a mismatch here
        // ends the whole test, not just this case.
        ASSERT_EQ(c.got.has_value(), c.expected.has_value()) << c.name;
        if (c.got) {
            EXPECT_NEAR(*c.got, *c.expected, 1e-9) << c.name;
        }
    }
    // 80 kg is shown as 176.4, and reading that text gives 80.014 kg. A value taken back from its
    // own display text therefore drifts a little.
    EXPECT_NEAR(*weightKg(QStringLiteral("176.4"), kImperial), 80.014, 0.001); // the one-decimal round trip
}

TEST(MeasurementConversionTest, LimitsByUnitSystem)
{
    struct Case {
        FieldLimits limits;
        const char* suffix;
        double min, max;
    };
    // The imperial limits are round numbers of their own, not exact conversions: 350 kg would be
    // 771.6 lb and 250 cm 98.4 in. A value near an edge can thus pass in one unit system and fail
    // in the other. Inches stop at 11.9, since 12 would be another foot.
    const Case cases[] = {
        {weightLimits(kMetric), "kg", 30, 350}, {weightLimits(kImperial), "lb", 66, 770},
        {lengthLimits(kMetric), "cm", 30, 250}, {lengthLimits(kImperial), "in", 12, 100},
        {heightCmLimits(), "cm", 100, 250},     {heightFeetLimits(), "ft", 3, 8},
        {heightInchesLimits(), "in", 0, 11.9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.limits.suffix, QString::fromLatin1(c.suffix));
        EXPECT_EQ(c.limits.min, c.min) << c.suffix;
        EXPECT_EQ(c.limits.max, c.max) << c.suffix;
    }
    EXPECT_EQ(heightFeetLimits().label, QStringLiteral("Height"));
    EXPECT_EQ(heightInchesLimits().label, QStringLiteral("Inches"));
}

// Sets the theme itself before each test, so a theme left behind by an earlier test cannot change
// fonts or sizes here.
class MeasurementFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { applyTheme(*qApp, buildTheme(false)); }
};

// Replaces the field's text as a user would: select all, type.
void typeInto(NumField* field, const QString& text)
{
    // Typing over the selection replaces it, but an empty text sends no keys and would leave the
    // old one in place, hence the Backspace.
    QLineEdit* edit = field->lineEdit();
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// The spy must hold at least one signal, because last() is not valid on an empty list. Keys are
// sent one per character, so a single typed number can cause several reports, and only the last
// belongs to the finished text. If the signal's argument were of another type, value() would
// return an empty optional, which looks the same as an empty field.
std::optional<double> lastReported(const QSignalSpy& spy)
{
    return spy.last().at(0).value<std::optional<double>>();
}

TEST_F(MeasurementFieldsTest, WeightFieldShowsTheUnitsAndReportsKg)
{
    WeightField field(QStringLiteral("Current weight"), 80, kImperial, QStringLiteral("Weigh in the morning"));
    QSignalSpy spy(&field, &WeightField::changed);
    EXPECT_EQ(field.numField()->text(), QStringLiteral("176.4"));

    // The text is the one already shown, yet the report is now 80.014 kg rather than the 80 passed
    // in: the field reports what the text says.
    typeInto(field.numField(), QStringLiteral("176.4"));
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_NEAR(*lastReported(spy), 176.4 / kLbPerKg, 1e-9);

    typeInto(field.numField(), QString());
    EXPECT_FALSE(lastReported(spy).has_value());
    EXPECT_TRUE(field.validate()); // empty is the caller's to judge

    // Compared in pounds, the unit on display: 800 is above 770, though as kg it would be about
    // 363.
    typeInto(field.numField(), QStringLiteral("800"));
    EXPECT_FALSE(field.validate());
    EXPECT_EQ(field.numField()->errorText(), QStringLiteral("Must be 770 or less"));
}

TEST_F(MeasurementFieldsTest, WeightFieldRewritesItsTextOnlyWhenTheUnitsChange)
{
    WeightField field(QStringLiteral("Weight"), std::nullopt, kMetric);
    EXPECT_EQ(field.numField()->text(), QString());
    QSignalSpy spy(&field, &WeightField::changed);
    typeInto(field.numField(), QStringLiteral("70,5"));
    EXPECT_NEAR(*lastReported(spy), 70.5, 1e-9);

    field.setMeasurement(70.5, kMetric); // the caller passes the value back: the typed text stays
    EXPECT_EQ(field.numField()->text(), QStringLiteral("70,5"));
    // The units differ from before, so the text is written anew from the value passed in. Left
    // alone, 70,5 would be read as pounds.
    field.setMeasurement(80, kImperial);
    EXPECT_EQ(field.numField()->text(), QStringLiteral("176.4"));
    typeInto(field.numField(), QStringLiteral("20"));
    EXPECT_FALSE(field.validate());
    EXPECT_EQ(field.numField()->errorText(), QStringLiteral("Must be at least 66"));
}

TEST_F(MeasurementFieldsTest, HeightFieldInFeetAndInches)
{
    HeightField field(165, kImperial);
    EXPECT_EQ(field.feetField()->text(), QStringLiteral("5"));
    EXPECT_EQ(field.inchesField()->text(), QStringLiteral("5"));
    EXPECT_EQ(field.cmField()->text(), QStringLiteral("165")); // filled whatever the units
    // isVisible() is true only once the field itself is on screen, so the checks of which half
    // shows need this first.
    field.show();
    EXPECT_TRUE(field.feetField()->isVisible());
    EXPECT_FALSE(field.cmField()->isVisible());

    QSignalSpy spy(&field, &HeightField::changed);
    typeInto(field.inchesField(), QString());
    EXPECT_NEAR(*lastReported(spy), 152.4, 1e-9); // 5 ft, inches empty
    // The inches are still empty from the step before, so the result is 6 ft alone: 72 in, or
    // 182.88 cm.
    typeInto(field.feetField(), QStringLiteral("5.5"));
    EXPECT_NEAR(*lastReported(spy), 182.88, 1e-9); // rounded to 6 ft
    // Twelve inches are refused with a message and not carried over into the feet.
    typeInto(field.inchesField(), QStringLiteral("12"));
    EXPECT_FALSE(field.validate());
    EXPECT_EQ(field.inchesField()->errorText(), QStringLiteral("Must be 11.9 or less"));
    typeInto(field.feetField(), QString());
    EXPECT_FALSE(lastReported(spy).has_value()); // no feet, whatever the inches say
}

TEST_F(MeasurementFieldsTest, HeightFieldSwitchesUnitsFromTheCallersValue)
{
    HeightField field(170, kMetric);
    field.show();
    QSignalSpy spy(&field, &HeightField::changed);
    // Two decimals and a comma make the check below meaningful: rewritten by the field, the text
    // would read 182.9.
    typeInto(field.cmField(), QStringLiteral("182,88"));
    EXPECT_NEAR(*lastReported(spy), 182.88, 1e-9);
    field.setMeasurement(182.88, kMetric);
    EXPECT_EQ(field.cmField()->text(), QStringLiteral("182,88"));
    // Feet and inches come from the value passed here, 72 in, and not from the text in the cm
    // field.
    field.setMeasurement(182.88, kImperial);
    EXPECT_EQ(field.feetField()->text(), QStringLiteral("6"));
    EXPECT_EQ(field.inchesField()->text(), QStringLiteral("0"));
    EXPECT_TRUE(field.feetField()->isVisible());
    EXPECT_FALSE(field.cmField()->isVisible());
    // The two halves share the row with a 12 gap.
    EXPECT_EQ(field.inchesField()->x() - field.feetField()->geometry().right() - 1, 12);
    // An odd width cannot be split evenly, so the two halves may differ by one pixel.
    EXPECT_LE(std::abs(field.feetField()->width() - field.inchesField()->width()), 1);
}

TEST_F(MeasurementFieldsTest, LengthFieldReportsCmAndFollowsAChangeOfUnits)
{
    LengthField field(QStringLiteral("Waist"), 80, kMetric);
    EXPECT_EQ(field.numField()->text(), QStringLiteral("80"));
    QSignalSpy spy(&field, &LengthField::changed);
    field.setMeasurement(81.28, kImperial);
    // The old text would read as 80 in (203 cm): it is rewritten in the new unit.
    EXPECT_EQ(field.numField()->text(), QStringLiteral("32"));
    // 33 in times 2.54 is 83.82 cm, which shows that the field reads in the new unit as well as
    // writing in it.
    typeInto(field.numField(), QStringLiteral("33"));
    EXPECT_NEAR(*lastReported(spy), 83.82, 1e-9);
    typeInto(field.numField(), QStringLiteral("101"));
    EXPECT_FALSE(field.validate());
    EXPECT_EQ(field.numField()->errorText(), QStringLiteral("Must be 100 or less"));
}

TEST_F(MeasurementFieldsTest, PicturesInBothUnitSystems)
{
    for (UnitSystem units : {kMetric, kImperial}) {
        ScreenPage page(360, 16);
        page.add(new WeightField(QStringLiteral("Current weight"), 80, units, QStringLiteral("Weigh in the morning")));
        page.add(new HeightField(165, units));
        page.add(new LengthField(QStringLiteral("Waist"), 81.28, units));
        // The value is in kg in both rounds. It is too low either way: 20 is below 30 kg, and the
        // 44.1 shown for it is below 66 lb.
        auto* invalid = page.add(new WeightField(QStringLiteral("Goal weight"), 20, units));
        // Called before the page settles, so that the message line is already part of the layout
        // when the picture is taken.
        invalid->validate();
        page.settle();
        saveScreen(&page, units == kMetric ? QStringLiteral("measurement_fields_metric")
                                           : QStringLiteral("measurement_fields_imperial"));
    }
}

} // namespace
