// The steps prompt: how an answer becomes a step count, and what it stores.
#include "ui/trackers/steps_prompt.h"

#include "data/app_state/app_state.h"
#include "support/state_fixture.h"
#include "support/ui_fixture.h"
#include "ui/common/page/state_access.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// Checks the steps prompt at two levels: the parser alone, from text to an optional 64-bit number,
// and the whole dialog, from typed keys to the day's entry in the app state. The dialog tests
// share a fixture that installs a fresh state, opens the prompt on a fixed day and counts how
// often the closing callback runs. Both levels are driven by tables of answers, so a new rule for
// reading or refusing text usually means a row in each.
struct TextCase {
    QString text;
    std::optional<std::int64_t> steps;
};

// GoogleTest finds this overload through the argument's namespace and uses it to show the
// parameter; without it a failure would print the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << '"' << c.text.toStdString() << '"';
}

class StepsFromTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(StepsFromTextTest, KeepsOnlyTheDigitsAndReadsThemAsOneNumber)
{
    EXPECT_EQ(stepsFromText(GetParam().text), GetParam().steps) << GetParam().text.toStdString();
}

// Signs, separators and words are dropped before reading, so "1.5" gives the digits 1 and 5 and
// reads as 15, and "-40" reads as 40. No digits at all gives no number, which differs from "0".
// The last value that fits is 9223372036854775807; one more gives no number.
INSTANTIATE_TEST_SUITE_P(
    Answers, StepsFromTextTest,
    ::testing::Values(TextCase{QStringLiteral("12,345"), 12345}, TextCase{QStringLiteral("1.5"), 15},
                      TextCase{QStringLiteral(" 8 000 steps"), 8000}, TextCase{QStringLiteral("-40"), 40},
                      TextCase{QStringLiteral("0"), 0}, TextCase{QStringLiteral("007"), 7},
                      TextCase{QString(), std::nullopt}, TextCase{QStringLiteral("abc"), std::nullopt},
                      // Digits of other scripts are not 0 to 9.
                      TextCase{QStringLiteral("\u0661\u0662\u0663"), std::nullopt},
                      TextCase{QStringLiteral("4\u0665"), 4},
                      TextCase{QStringLiteral("9223372036854775807"), std::numeric_limits<std::int64_t>::max()},
                      TextCase{QStringLiteral("9223372036854775808"), std::nullopt},
                      TextCase{QStringLiteral("99999999999999999999999"), std::nullopt},
                      // Leading zeros do not make a number too large.
                      TextCase{QString(40, QLatin1Char('0')) + QStringLiteral("42"), 42}));

class StepsPromptTest : public UiTest {
protected:
    // With a day other than today, a prompt that ignored its day argument and used today would
    // fail these tests.
    const QString day = QStringLiteral("2025-03-02"); // not the fixture's today

    void SetUp() override
    {
        UiTest::SetUp();
        state = fixture.makeState();
        // The state must be installed before a prompt opens, since editSteps() is given no state
        // and has to find it for itself.
        AppScope::install(state.get());
        window = std::make_unique<QWidget>();
        window->resize(480, 640);
        window->show();
    }
    void TearDown() override
    {
        // The widgets go first, while the state they may still refer to is alive; the state is
        // disposed of before it is uninstalled.
        window.reset();
        state->dispose();
        AppScope::install(nullptr);
        UiTest::TearDown();
    }

    void open(QWidget* context)
    {
        // A closed dialog may still be waiting for its deferred deletion, and findChild() below
        // could return it instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // an earlier dialog
        editSteps(context, day, [this] { ++closed; });
        dialog = window->findChild<QDialog*>(QStringLiteral("promptDialog"));
        // A failed ASSERT leaves only open(), not the test that called it.
        ASSERT_TRUE(dialog);
        field = dialog->findChild<QLineEdit*>(QStringLiteral("promptField"));
        ASSERT_TRUE(field);
    }
    void answer(const QString& text)
    {
        field->selectAll();
        // Clears the filled-in value by hand, because typing an empty answer sends no keys and
        // would leave the old text in place.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("promptSave")), Qt::LeftButton);
    }
    std::optional<int> stored(const QString& key) const
    {
        // find() gives null for a day without steps; the copy keeps "nothing stored" apart from a
        // stored 0.
        const int* steps = state->steps.find(key);
        return steps ? std::optional<int>(*steps) : std::nullopt;
    }

    StateFixture fixture;
    std::unique_ptr<AppState> state;
    std::unique_ptr<QWidget> window;
    QPointer<QDialog> dialog;
    QLineEdit* field = nullptr;
    int closed = 0;
};

TEST_F(StepsPromptTest, OpensOnTheDaysStoredSteps)
{
    state->setSteps(day, 5000);
    open(window.get());
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text(), QStringLiteral("Steps for Mar 2"));
    EXPECT_EQ(field->text(), QStringLiteral("5000"));
    EXPECT_EQ(field->accessibleName(), QStringLiteral("Steps"));
    saveScreen(dialog, QStringLiteral("steps_prompt"));
}

TEST_F(StepsPromptTest, OpensEmptyWithoutStoredSteps)
{
    // Steps on a neighbouring day show that the field is filled from the asked day and not from
    // whichever entry exists.
    state->setSteps(QStringLiteral("2025-03-05"), 7000); // another day's
    open(window.get());
    EXPECT_TRUE(field->text().isEmpty());
}

struct SaveCase {
    QString typed;
    std::optional<int> stored;
};

void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << '"' << c.typed.toStdString() << '"';
}

// Takes the dialog fixture and adds the parameter, so each row gets its own state, window and
// dialog.
class StepsSaveTest : public StepsPromptTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(StepsSaveTest, SaveStoresTheCountRemovesTheDaysStepsOrRefusesACountPastADays)
{
    // Starting from 5000 tells the outcomes apart: a refusal leaves 5000, a removal leaves
    // nothing, and a save leaves the new count.
    state->setSteps(day, 5000);
    state->setSteps(QStringLiteral("2025-03-05"), 7000);
    open(window.get());
    answer(GetParam().typed);
    EXPECT_EQ(stored(day), GetParam().stored);
    EXPECT_EQ(stored(QStringLiteral("2025-03-05")), 7000);
    EXPECT_EQ(closed, 1);
}

// 200000 is the largest count accepted. 4294967311 is 2^32 + 15, so cutting it down to 32 bits
// would store a believable 15; the limit has to be checked on the 64-bit value, before the
// conversion.
INSTANTIATE_TEST_SUITE_P(
    Answers, StepsSaveTest,
    ::testing::Values(SaveCase{QStringLiteral("12,345"), 12345}, SaveCase{QStringLiteral("1.5"), 15},
                      SaveCase{QString(), std::nullopt}, SaveCase{QStringLiteral("abc"), std::nullopt},
                      SaveCase{QStringLiteral("0"), std::nullopt}, SaveCase{QStringLiteral("200000"), 200000},
                      // Past any day's steps: refused, the day keeps its 5000.
                      SaveCase{QStringLiteral("200001"), 5000}, SaveCase{QStringLiteral("2147483647"), 5000},
                      // Fits 64 bits but not the stored int: never wrapped round.
                      SaveCase{QStringLiteral("2147483648"), 5000}, SaveCase{QStringLiteral("4294967311"), 5000},
                      // Too long to read at all: no number, like no digits.
                      SaveCase{QStringLiteral("99999999999999999999999"), std::nullopt}));

TEST_F(StepsPromptTest, CancelAndEscChangeNothing)
{
    state->setSteps(day, 5000);
    open(window.get());
    // An unsaved change is in the field, so Cancel has something to throw away.
    field->setText(QStringLiteral("123"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("promptCancel")), Qt::LeftButton);
    open(window.get());
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(stored(day), 5000);
    // The callback runs for each way of closing, whether or not anything was stored.
    EXPECT_EQ(closed, 2);
}

TEST_F(StepsPromptTest, ASavedAnswerIsStoredEvenWhenTheOpeningViewIsGone)
{
    // The dialog is looked up under the window, and must not hang on the card that opened it, or
    // deleting the card would take the dialog along.
    auto* card = new QWidget(window.get());
    open(card);
    delete card; // the opener was rebuilt while the dialog was open
    answer(QStringLiteral("4321"));
    EXPECT_EQ(stored(day), 4321);
    EXPECT_EQ(closed, 1);
}

TEST_F(StepsPromptTest, ADayThatIsNoDayKeyOpensNothingAndStoresNothing)
{
    editSteps(window.get(), QStringLiteral("yesterday"), [this] { ++closed; });
    EXPECT_FALSE(window->findChild<QDialog*>(QStringLiteral("promptDialog")));
    EXPECT_TRUE(state->steps.isEmpty());
    // The callback still runs once though no dialog appeared, so a caller waiting for it is not
    // left hanging.
    EXPECT_EQ(closed, 1);
}

} // namespace
