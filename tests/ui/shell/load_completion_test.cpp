// The window's first frame over a diary read in two steps: Home shows the day from the
// recent days alone, and the rest is read on a thread of its own from the turn after that
// frame and taken in when it is read; neither the work that waited for the frame nor input
// waits for it.
#include "data/app_state/document_names.h"
#include "ui/app_window_fixture.h"

#include "data/app_state/state_loader.h"
#include "data/catalog/catalog.h"
#include "ui/common/behaviour/first_paint.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/shell/load_completion.h"

#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <functional>
#include <future>
#include <optional>

namespace {

// A diary of three years with today's breakfast at its start, logged ahead long ago.
QByteArray longDiary()
{
    QByteArray text = R"({"entries":[)"
                      R"({"id":"ahead","date":"2025-03-05","meal":"breakfast","name":"Oats","qty":1,"unit":"bowl",)"
                      R"("n":{"kcal":300,"c":54,"fib":8}})";
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral(
                    R"(,{"id":"e%1","date":"%2","meal":"lunch","name":"Soup","qty":1,"unit":"g","n":{"kcal":90}})")
                    .arg(i)
                    .arg(QDate(2022, 3, 1).addDays(i / 3).toString(Qt::ISODate))
                    .toUtf8();
    return text + "]}";
}

// Records whether the state was still waiting for the rest of its diary when it got input.
class InputProbe : public QWidget {
public:
    InputProbe(AppState& state) : state_(state) { setFocusPolicy(Qt::StrongFocus); }
    std::optional<bool> pendingAtInput;

protected:
    void keyPressEvent(QKeyEvent*) override { pendingAtInput = state_.loadPending(); }
    void mousePressEvent(QMouseEvent*) override { pendingAtInput = state_.loadPending(); }
    void wheelEvent(QWheelEvent*) override { pendingAtInput = state_.loadPending(); }

private:
    AppState& state_;
};

class LoadCompletionTest : public AppWindowTest {
protected:
    void SetUp() override
    {
        writeDocument(DocumentName::profile, R"({"profile":{"firstName":"Ana","onboarded":true}})");
        writeDocument(DocumentName::diary, longDiary());
    }
    void TearDown() override
    {
        AppWindowTest::TearDown();
        loader.reset();
    }

    // The state loaded as start-up loads it: the days from yesterday first, the catalog read
    // by whatever needs it first.
    void loadInTwoSteps()
    {
        catalog = std::async(std::launch::deferred, [] { return std::make_shared<const Catalog>(); }).share();
        state = std::make_unique<AppState>(catalog, store());
        state->clock = [this] { return clockTime; };
        loader = std::make_unique<StateLoader>(store(), QStringLiteral("stamp"), QStringLiteral("2025-03-04"));
        state->load(*loader);
        ASSERT_TRUE(state->loadPending());
        ASSERT_EQ(state->entries.size(), 1);
    }

    std::unique_ptr<StateLoader> loader;
    std::shared_future<std::shared_ptr<const Catalog>> catalog;
};

} // namespace

TEST_F(LoadCompletionTest, HomeShowsTheDayInTheFirstFrameAndTheRestComesRightAfterIt)
{
    loadInTwoSteps();
    theme = std::make_unique<TdThemeSwitcher>(*qApp);
    app = std::make_unique<TandeloApp>(*state, nullptr, theme.get());
    EXPECT_TRUE(state->loadPending()); // building the window reads nothing more of the diary
    EXPECT_EQ(catalog.wait_for(std::chrono::seconds(0)), std::future_status::deferred); // nor of the catalog
    QWidget* breakfast = app->findChild<QWidget*>(QStringLiteral("mealRow_breakfast"));
    ASSERT_TRUE(breakfast);
    EXPECT_EQ(breakfast->accessibleName(), QStringLiteral("Breakfast, Oats, 300 kcal, 46 g net"));

    app->resize(1200, 800);
    app->show();
    QTRY_VERIFY(!state->loadPending());
    EXPECT_EQ(state->entries.size(), 3001);
    settle();
    EXPECT_EQ(breakfast->accessibleName(), QStringLiteral("Breakfast, Oats, 300 kcal, 46 g net"));
    EXPECT_TRUE(ToastHost::of(app.get())->currentMessage().isEmpty());
}

TEST_F(LoadCompletionTest, WorkLeftForAfterTheFirstFrameRunsAtOnceAndTheRestFollowsWithoutAWait)
{
    loadInTwoSteps();
    QWidget window;
    window.resize(300, 200);
    bool ran = false;
    afterFirstPaint(&window, [&] { ran = true; });
    completeLoadAfterFirstFrame(*state, window);
    EXPECT_TRUE(state->loadPending());
    int changes = 0;
    QObject::connect(state.get(), &AppState::changed, [&] { ++changes; });
    window.show();
    QTRY_VERIFY(ran);
    QTRY_VERIFY(!state->loadPending()); // read on a thread of its own, taken in on a later turn
    EXPECT_EQ(state->entries.size(), 3001);
    EXPECT_EQ(changes, 1); // the views follow the whole diary
}

TEST_F(LoadCompletionTest, InputBeforeTheRestCameIsAnsweredAtOnceFromTheRecentDays)
{
    const std::pair<const char*, std::function<void(QWidget*)>> inputs[] = {
        {"a key", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }},
        {"a click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }},
        {"the wheel",
         [](QWidget* w) {
             QWheelEvent wheel(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), {}, {0, -120}, Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(w, &wheel);
         }},
    };
    for (const auto& [what, give] : inputs) {
        SCOPED_TRACE(what);
        loadInTwoSteps();
        QWidget window;
        auto* probe = new InputProbe(*state);
        (new QVBoxLayout(&window))->addWidget(probe);
        completeLoadAfterFirstFrame(*state, window);
        give(probe); // the window is not shown: no frame has been painted
        ASSERT_TRUE(probe->pendingAtInput.has_value());
        EXPECT_TRUE(*probe->pendingAtInput);                                  // nothing waited for the rest
        EXPECT_EQ(state->entriesFor(QStringLiteral("2025-03-05")).size(), 1); // today is there
        window.show();
        QTRY_VERIFY(!state->loadPending());
        EXPECT_EQ(state->entries.size(), 3001);
    }
}

TEST_F(LoadCompletionTest, AFaultOnlyTheRestFindsIsToldOnceTheLoadIsComplete)
{
    QByteArray damaged = longDiary();
    // An old record with no day for a date: only the rest reads it.
    ASSERT_TRUE(damaged.contains(R"("id":"e10","date":"2022-03-04")"));
    damaged.replace(R"("id":"e10","date":"2022-03-04")", R"("id":"e10","date":"2022-13-99")");
    writeDocument(DocumentName::diary, damaged);
    QFile copy(tmp.path() + QStringLiteral("/data/diary.json.bak"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(R"({"entries":[]})");
    copy.close();

    loadInTwoSteps();
    theme = std::make_unique<TdThemeSwitcher>(*qApp);
    app = std::make_unique<TandeloApp>(*state, nullptr, theme.get());
    app->show();
    QTRY_VERIFY(!state->loadPending());
    settle();
    EXPECT_TRUE(state->entries.isEmpty()); // the earlier copy's
    EXPECT_EQ(ToastHost::of(app.get())->currentMessage(),
              QStringLiteral("Your latest saved data couldn't be read, so an earlier copy was used. "
                             "Your most recent changes may be missing."));
    EXPECT_EQ(app->findChild<QWidget*>(QStringLiteral("mealRow_breakfast"))->accessibleName(),
              QStringLiteral("Breakfast, Nothing logged"));
}
