// The personal information page: what it checks, what it stores in metric, the draft it shows and
// the birth date it offers.
#include "settings_pages_fixture.h"

#include "ui/common/control/chip_choice.h"
#include "ui/common/control/height_field.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/list_card/list_row.h"
#include "ui/settings/personal_info_page.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QTest>

namespace {

using PersonalInfoPageTest = SettingsPagesTest;

// Covers the personal page from typed text to the metric values in the profile. The fields write
// to the page's draft, and a save checks height before weight, stops at the first problem with its
// message, and otherwise stores the draft. The birth date takes another path, through a calendar
// dialog limited to a range that is counted back from today. Refused or abandoned pages are closed
// with Back, which leaves the profile as it was.
TEST_F(PersonalInfoPageTest, PersonalInformationChecksHeightFirstThenWeight)
{
    const QString height = QStringLiteral("Please check your height.");
    const QString weight = QStringLiteral("Please check your weight.");
    // Both ends of each range are accepted: 100 to 250 cm and 30 to 350 kg. In the last case both
    // values are wrong and the height is the one reported.
    const struct {
        const char* cm;
        const char* kg;
        QString message;
    } cases[] = {
        {"99.9", "80", height}, {"100", "80", {}},   {"250", "80", {}},        {"250.1", "80", height},
        {"", "80", height},     {"170", "350", {}},  {"170", "350.1", weight}, {"170", "29.9", weight},
        {"170", "30", {}},      {"170", "", weight}, {"99", "351", height},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cm) + " cm, " + c.kg + " kg");
        // Set again for each case, because accepted cases store their values. No case types 165,
        // so a refused save that stored the height anyway would be noticed.
        state->profile.heightCm = 165;
        state->profile.currentWeightKg = 80;
        EditPage* page = push(makePersonalInfoPage());
        auto* fields = child<PersonalFields>(page, "personalFields");
        type(fields->heightField()->cmField(), QString::fromLatin1(c.cm));
        type(fields->weightField()->numField(), QString::fromLatin1(c.kg));
        if (!c.message.isEmpty()) {
            save(page);
            EXPECT_EQ(page->error(), c.message);
            EXPECT_DOUBLE_EQ(state->profile.heightCm, 165);
            EXPECT_DOUBLE_EQ(state->profile.currentWeightKg, 80);
            page->back();
            settle();
            continue;
        }
        EXPECT_TRUE(saveKeepingTargets(page));
        EXPECT_DOUBLE_EQ(state->profile.heightCm, QString::fromLatin1(c.cm).toDouble());
        EXPECT_DOUBLE_EQ(state->profile.currentWeightKg, QString::fromLatin1(c.kg).toDouble());
    }
}

// The limits apply to the converted value: 3 ft 2 in is 38 in, and 38 * 2.54 = 96.52 cm is below
// 100.
TEST_F(PersonalInfoPageTest, ImperialEntriesAreCheckedAndStoredInCentimetresAndKilograms)
{
    state->profile.units = UnitSystem::imperial;
    EditPage* page = push(makePersonalInfoPage());
    auto* fields = child<PersonalFields>(page, "personalFields");
    type(fields->heightField()->feetField(), QStringLiteral("3"));
    type(fields->heightField()->inchesField(), QStringLiteral("2"));
    save(page);
    EXPECT_EQ(page->error(), QStringLiteral("Please check your height.")); // 96.5 cm

    type(fields->heightField()->feetField(), QStringLiteral("5"));
    type(fields->heightField()->inchesField(), QStringLiteral("11"));
    type(fields->weightField()->numField(), QStringLiteral("176.4"));
    EXPECT_TRUE(saveKeepingTargets(page));
    // 5 ft 11 in is 71 in, and 71 * 2.54 = 180.34. The weight gets a wider tolerance, since 176.4
    // lb is about 80.014 kg.
    EXPECT_NEAR(state->profile.heightCm, 180.34, 1e-9);
    EXPECT_NEAR(state->profile.currentWeightKg, 80.01, 0.01);
    EXPECT_EQ(state->profile.units, UnitSystem::imperial);
}

// The name field keeps its spaces while the page is open, as trimming during typing would make it
// hard to enter a second word. The save trims the ends and leaves the inner space and the small
// letters.
TEST_F(PersonalInfoPageTest, PersonalFieldsShowTheDraftAndKeepTheNameAsTyped)
{
    EditPage* page = push(makePersonalInfoPage());
    auto* fields = child<PersonalFields>(page, "personalFields");
    EXPECT_EQ(captionOf(fields->weightField()),
              QStringLiteral("Starting weight 80 kg on setup is kept for comparison"));
    EXPECT_EQ(fields->birthDateRow()->title(), QStringLiteral("Date of birth: Jan 1, 1986"));
    EXPECT_EQ(fields->birthDateRow()->subtitle(), QStringLiteral("Age 39"));
    EXPECT_EQ(fields->sexChoice()->value(), 1); // female

    QTest::keyClicks(fields->nameField(), QStringLiteral("  ana maria "));
    EXPECT_EQ(fields->nameField()->text(), QStringLiteral("  ana maria "));
    QTest::mouseClick(fields->sexChoice()->chip(0), Qt::LeftButton);
    EXPECT_EQ(page->draft().sex, Sex::male);
    EXPECT_TRUE(saveKeepingTargets(page));
    EXPECT_EQ(state->profile.firstName, QStringLiteral("ana maria"));
    EXPECT_EQ(state->profile.sex, Sex::male);

    // With a start date the caption names the day instead of saying "on setup", and the weight is
    // rounded to one decimal: 91.25 reads 91.3.
    state->profile.startDate = QStringLiteral("2025-01-02");
    state->profile.startWeightKg = 91.25;
    page = push(makePersonalInfoPage());
    fields = child<PersonalFields>(page, "personalFields");
    EXPECT_EQ(captionOf(fields->weightField()),
              QStringLiteral("Starting weight 91.3 kg on Jan 2, 2025 is kept for comparison"));
}

// The range opens on 1 January of the year a hundred years back, whatever today's day is, but
// closes on the exact day eighteen years ago. From 29 February 2024 that day doesn't exist in
// 2006, so it falls back to the 28th.
TEST(BirthDateRangeTest, AHundredYearsBackToEighteenYearsAgo)
{
    EXPECT_EQ(birthDateRange(QDate(2025, 3, 5)).first, QDate(1925, 1, 1));
    EXPECT_EQ(birthDateRange(QDate(2025, 3, 5)).last, QDate(2007, 3, 5));
    EXPECT_EQ(birthDateRange(QDate(2024, 2, 29)).last, QDate(2006, 2, 28)); // no 29 February then
    EXPECT_EQ(birthDateRange(QDate(2024, 2, 29)).first, QDate(1924, 1, 1));
}

// A stored date outside the range opens on the nearer end and isn't changed in the profile by
// opening the dialog. A new date goes to the draft and the row at once, but still needs a save.
TEST_F(PersonalInfoPageTest, TheBirthDatePickerOffersTheAdultRangeAndUpdatesTheRow)
{
    const struct {
        const char* stored;
        QDate opensOn;
    } cases[] = {
        {"1986-01-01", QDate(1986, 1, 1)},
        {"2020-05-05", QDate(2007, 3, 5)}, // restored from elsewhere: the nearest offered day
        {"1901-02-03", QDate(1925, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        state->profile.birthDate = QString::fromLatin1(c.stored);
        EditPage* page = push(makePersonalInfoPage());
        auto* fields = child<PersonalFields>(page, "personalFields");
        QTest::mouseClick(fields->birthDateRow(), Qt::LeftButton);
        settle();
        auto* calendar = window->window->findChild<QCalendarWidget*>(QStringLiteral("dayPickerCalendar"));
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->minimumDate(), QDate(1925, 1, 1));
        EXPECT_EQ(calendar->maximumDate(), QDate(2007, 3, 5));
        EXPECT_EQ(calendar->selectedDate(), c.opensOn);
        // The last day offered is exactly eighteen years before the fixture's today, so the row
        // must say 18 and not 17.
        calendar->setSelectedDate(QDate(2007, 3, 5));
        auto* dialog = qobject_cast<QDialog*>(calendar->window());
        // Accepting the dialog directly takes over the selected day, so the test needs no button
        // of the dialog.
        dialog->accept();
        settle();
        EXPECT_EQ(page->draft().birthDate, QStringLiteral("2007-03-05"));
        EXPECT_EQ(fields->birthDateRow()->title(), QStringLiteral("Date of birth: Mar 5, 2007"));
        EXPECT_EQ(fields->birthDateRow()->subtitle(), QStringLiteral("Age 18"));
        page->back();
        settle();
        EXPECT_EQ(state->profile.birthDate, QString::fromLatin1(c.stored)); // discarded
    }
}

} // namespace
