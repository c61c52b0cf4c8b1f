// The time dialog: the twelve-hour form, the answers by keyboard and buttons, and answers that
// outlive the view that asked.
#include "dialog_fixture.h"

#include "ui/common/sheet_dialog/pick_time.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QSpinBox>
#include <QTest>

namespace {

// Hour 0 shows as 12 in the morning and hour 12 as 12 in the afternoon; from 13 on, twelve is
// taken off, so 13:05 is 1:05 pm. Values out of range are clamped before converting: -3:-1 becomes
// 0:00 and 24:60 becomes 23:59.
TEST(TwelveHourTimeTest, ShowsTheHourAsOnAClock)
{
    const struct {
        TimeOfDay time;
        TwelveHourTime shown;
    } cases[] = {
        {{0, 0}, {12, 0, false}},   {{0, 59}, {12, 59, false}}, {{8, 0}, {8, 0, false}}, {{11, 59}, {11, 59, false}},
        {{12, 0}, {12, 0, true}},   {{12, 30}, {12, 30, true}}, {{13, 5}, {1, 5, true}}, {{23, 59}, {11, 59, true}},
        {{-3, -1}, {12, 0, false}}, {{24, 60}, {11, 59, true}}, // out of range: clamped
    };
    for (const auto& c : cases)
        EXPECT_EQ(toTwelveHour(c.time), c.shown) << c.time.hour << ':' << c.time.minute;
    // Going there and back must return the same time for every hour, which fails if any two hours
    // of the day share one shown form.
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute : {0, 7, 59})
            EXPECT_EQ(fromTwelveHour(toTwelveHour({hour, minute})), (TimeOfDay{hour, minute})) << hour;
    }
    // The way back clamps as well: hour 0 is raised to 1, which is 13 in the afternoon, and minute
    // 75 comes down to 59.
    EXPECT_EQ(fromTwelveHour({0, 75, true}), (TimeOfDay{13, 59}));
}

// hour and minute belong to the dialog opened last, while answers collects from all of them.
class PickTimeTest : public DialogTest {
protected:
    void open(TimeOfDay time)
    {
        dialog = pickTime(opener, time, [this](std::optional<TimeOfDay> t) { answers.push_back(t); });
        hour = find<QSpinBox>("timePickerHour");
        minute = find<QSpinBox>("timePickerMinute");
    }
    std::vector<std::optional<TimeOfDay>> answers;
    QSpinBox* hour = nullptr;
    QSpinBox* minute = nullptr;
};

// 18:05 opens as 6, 05 and PM. Typing changes the hour to 1, the minute goes to 5 and then up to
// 6, and PM is left alone, so the answer is 13:06.
TEST_F(PickTimeTest, OpensOnTheTimeInTwelveHourFormAndAnswersTheTypedOne)
{
    open({18, 5});
    ASSERT_TRUE(hour && minute);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select time"));
    EXPECT_EQ(hour->text(), QStringLiteral("6"));
    EXPECT_EQ(minute->text(), QStringLiteral("05"));
    EXPECT_TRUE(find("timePickerPm")->isChecked());
    EXPECT_FALSE(find("timePickerAm")->isChecked());
    EXPECT_EQ(hour->accessibleName(), QStringLiteral("Hour"));
    EXPECT_EQ(minute->accessibleName(), QStringLiteral("Minute"));
    EXPECT_EQ(dialog->focusWidget(), hour);

    QTest::keyClicks(hour, QStringLiteral("1")); // the hour is selected: typing replaces it
    minute->selectAll();
    QTest::keyClicks(minute, QStringLiteral("5"));
    QTest::keyClick(minute, Qt::Key_Up); // 06
    QTest::mouseClick(find("timePickerOk"), Qt::LeftButton);
    EXPECT_EQ(answers, (std::vector<std::optional<TimeOfDay>>{TimeOfDay{13, 6}}));
}

// Return and the keypad's Enter are different keys in Qt, and each must answer from inside a
// field. 13:05 switched to AM answers 1:05.
TEST_F(PickTimeTest, EnterAnswersAndAmOrPmChoosesTheHalfOfTheDay)
{
    open({13, 5});
    QTest::mouseClick(find("timePickerAm"), Qt::LeftButton);
    EXPECT_FALSE(find("timePickerPm")->isChecked());
    QTest::keyClick(minute, Qt::Key_Return);
    open({0, 0});
    // Midnight shows as 12, so one step down gives 11, and PM then makes it 23:00.
    QTest::keyClick(hour, Qt::Key_Down); // wraps round to 11
    QTest::mouseClick(find("timePickerPm"), Qt::LeftButton);
    QTest::keyClick(hour, Qt::Key_Enter);
    EXPECT_EQ(answers, (std::vector<std::optional<TimeOfDay>>{TimeOfDay{1, 5}, TimeOfDay{23, 0}}));
}

TEST_F(PickTimeTest, CancelAndEscAnswerNothing)
{
    open({8, 0});
    QTest::mouseClick(find("timePickerCancel"), Qt::LeftButton);
    open({8, 0});
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(answers, (std::vector<std::optional<TimeOfDay>>{std::nullopt, std::nullopt}));
}

TEST_F(PickTimeTest, TheAnswerArrivesAfterTheOpenerWasRebuilt)
{
    open({7, 30});
    delete opener; // a refresh rebuilt the view that asked
    opener = nullptr;
    // The hour field lives in the dialog and not in the deleted view, so it can still take the
    // key.
    QTest::keyClick(hour, Qt::Key_Return);
    EXPECT_EQ(answers, (std::vector<std::optional<TimeOfDay>>{TimeOfDay{7, 30}}));
}

TEST_F(PickTimeTest, Pictures)
{
    open({14, 0});
    saveScreen(dialog, QStringLiteral("pick_time"));
    dialog->reject();
    applyTheme(*qApp, buildTheme(false, 2.0));
    open({14, 0});
    saveScreen(dialog, QStringLiteral("pick_time_large_text"));
    // The fields show their numbers whole at both sizes.
    EXPECT_GE(hour->height(), hour->fontMetrics().height());
    // The width is measured with the field's own font against two digits, because minutes are
    // shown with a leading zero.
    EXPECT_GE(minute->width(), minute->fontMetrics().horizontalAdvance(QStringLiteral("00")));
    dialog->reject();
}

} // namespace
