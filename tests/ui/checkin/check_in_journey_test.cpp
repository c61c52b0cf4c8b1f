// The check-in through the real window: started from Home's card, completed, and seen on
// Home and in the history; and the review's way out to the food log.
#include "data/app_state/document_names.h"
#include "ui/app_window_fixture.h"

#include "data/app_state/app_state.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/checkin/check_in_history_screen.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/sheet_dialog/toast.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class CheckInJourney : public AppWindowTest {
protected:
    void openDue()
    {
        // The profile is written before open() so that the window starts with it. The check-in is
        // due on 2025-03-05, and the 7-day interval is what later yields 2025-03-12.
        writeDocument(DocumentName::profile,
                      R"({"profile":{"firstName":"Ana","onboarded":true,"checkInDays":7,"nextCheckIn":"2025-03-05",)"
                      R"("goal":"lose","startWeightKg":80,"currentWeightKg":80,"goalWeightKg":70}})");
        open({1200, 800});
    }
    template <class T = QWidget>
    T* find(const QString& name) const
    {
        return app->findChild<T*>(name);
    }
    // A null widget fails here, but the assertion leaves only this helper and the calling test
    // runs on. Objects passed to deleteLater() may outlive plain event processing, so their
    // deletion is forced; otherwise find() could still return widgets of a page that has closed.
    // The second settle() handles what the deletions set off.
    void click(QWidget* widget)
    {
        ASSERT_TRUE(widget);
        QTest::mouseClick(widget, Qt::LeftButton);
        settle();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    }
    void click(const QString& name) { click(find(name)); }
    // Null whenever the top page is not a check-in, which is how the callers notice that it has
    // closed.
    CheckInFlow* flow() const { return qobject_cast<CheckInFlow*>(app->navigator()->top()); }
    // From the first step to the review, answering the plan step with `adherence`.
    void walkToReview(const char* adherence)
    {
        // flow() is asked again in each pass because a click can replace the top page. The
        // adherence card is clicked on step 2 before the main button moves on; "very" selects the
        // card named "adherence_very".
        while (flow() && flow()->step() < CheckInFlow::reviewStep) {
            if (flow()->step() == 2)
                click(QStringLiteral("adherence_") + QLatin1String(adherence));
            click(flow()->mainButton());
        }
    }
};

TEST_F(CheckInJourney, FromHomesCardToTheHistory)
{
    openDue();
    EXPECT_EQ(find<QLabel>(QStringLiteral("checkInTitle"))->text(), QStringLiteral("Your weekly check-in is ready"));
    click(QStringLiteral("startCheckIn"));
    ASSERT_TRUE(flow());
    walkToReview("very");
    ASSERT_TRUE(flow());
    // The journey holds for either outcome: a suggested change offers "checkInAccept", no change
    // offers "checkInFinish". If neither exists, click() fails on the null pointer.
    QPushButton* decide = find<QPushButton>(QStringLiteral("checkInAccept"));
    if (!decide)
        decide = find<QPushButton>(QStringLiteral("checkInFinish"));
    click(decide);
    EXPECT_EQ(app->navigator()->depth(), 0);
    ASSERT_EQ(state->checkIns.size(), 1);
    // One interval after the check-in's day: March 5 + 7 days = March 12.
    EXPECT_EQ(state->profile.nextCheckIn, QStringLiteral("2025-03-12"));
    EXPECT_TRUE(ToastHost::of(app.get())->currentMessage().endsWith(QStringLiteral("Next check-in: Wed, Mar 12.")));
    // Home now counts down to the next one.
    EXPECT_EQ(find<QLabel>(QStringLiteral("checkInValue"))->text(), QStringLiteral("7 Days"));

    app->navigator()->push(new CheckInHistoryScreen);
    settle();
    // Only the top page is searched, so a row of the same name elsewhere in the window could not
    // be counted.
    const QList<ListRow*> rows = app->navigator()->top()->findChildren<ListRow*>(QStringLiteral("checkInRow"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()->title(), QStringLiteral("Mar 5 — 80 kg"));
}

TEST_F(CheckInJourney, ReviewMyFoodLogShowsTheMealsTabAndStoresNothing)
{
    openDue();
    // A lower target is withheld while the plan is hard to follow.
    state->setTargets(state->targets().copyWith({}, {.kcal = 3200}));
    settle();
    // Taken after the targets are set and before the check-in starts, so the comparison at the end
    // covers just what the flow itself does to the profile.
    const Json profileBefore = state->profile.toJson();
    click(QStringLiteral("startCheckIn"));
    walkToReview("not");
    click(QStringLiteral("checkInReviewLog"));
    EXPECT_EQ(app->navigator()->depth(), 0);
    EXPECT_EQ(shell()->index(), mealsTab);
    EXPECT_TRUE(state->checkIns.isEmpty());
    EXPECT_EQ(state->profile.toJson(), profileBefore);
    EXPECT_EQ(state->targets().kcal, 3200);
}

} // namespace
