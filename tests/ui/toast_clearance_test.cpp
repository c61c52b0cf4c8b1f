// A toast never lies over the main buttons of the page it shows on: a page's footer, a flow's
// buttons, cook mode's Previous and Next, a floating button; shown before the page opened or
// after, on a wide and on a narrow window.
#include "ui/common/page/step_frame.h"
#include "ui/cook_mode/cook_mode_screen.h"
#include "ui/recipes/recipe_detail_screen.h"
#include "ui/settings/edit_page.h"
#include "ui/settings/routine_pages.h"
#include "ui/trackers/weight_history_screen.h"

#include "foods_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

// Puts each of five pages through two window sizes and both orders of page and toast, twenty
// rounds in all, and compares rectangles once the layout has settled. The small builders supply
// pages that need content, and the table in the test pairs a page factory with the object names of
// the buttons to keep clear. A round ends by dismissing the toast and going back, so that the next
// one starts with neither on screen.
Shared<Recipe> chili()
{
    auto r = std::make_shared<Recipe>();
    r->id = QStringLiteral("cat:chili");
    r->name = QStringLiteral("Skillet Chili");
    r->servings = 4;
    r->nutrients = Nutrients({.kcal = 410, .protein = 32.4, .fat = 24, .carbs = 12, .fibre = 3});
    r->ingredients = {{false, QStringLiteral("2 cups crushed tomatoes")}};
    // The second step names a time, so cook mode has a timer button to measure there.
    r->steps = {QStringLiteral("Brown the beef."), QStringLiteral("Simmer for 20 minutes.")};
    return r;
}

StepFrame* oneStepFlow()
{
    auto* frame = new StepFrame;
    frame->showStep(1, 3, QStringLiteral("Activity"), new QLabel(QStringLiteral("How active are you?")));
    return frame;
}

// The rectangle of `view` in `window`'s coordinates.
QRect inWindow(const QWidget* view, const QWidget* window)
{
    // mapTo() needs `window` to be an ancestor of `view`, so this works only once the page has
    // been pushed.
    return {view->mapTo(window, QPoint(0, 0)), view->size()};
}

class ToastClearanceTest : public FoodsTest {};

TEST_F(ToastClearanceTest, AToastNeverMeetsThePagesMainButtons)
{
    const struct {
        const char* host;
        // A factory, not a page: each round pushes a new one.
        std::function<Page*()> make;
        std::vector<const char*> buttons; // by object name
    } hosts[] = {
        {"recipe page", [] { return new RecipeDetailScreen(chili()); }, {"recipeAddToMeal"}},
        {"step frame", [] { return oneStepFlow(); }, {"stepMain", "stepBack"}},
        {"cook mode", [] { return new CookModeScreen(*chili(), 4); }, {"cookNext", "cookPrevious", "cookTimerToggle"}},
        {"text size", [] { return makeTextSizePage(); }, {"settingsSave"}},
        {"weight history", [] { return new WeightHistoryScreen; }, {"weightAdd"}},
    };
    const QString message = QStringLiteral("A message long enough to take the toast's whole width, or nearly");
    for (const QSize size : {QSize(1200, 800), QSize(700, 900)}) {
        window->resize(size);
        for (const auto& host : hosts) {
            for (const bool toastFirst : {false, true}) {
                const std::string what = std::string(host.host) + (toastFirst ? ", toast first, " : ", page first, ") +
                                         std::to_string(size.width());
                // The toast is shown until dismissed, so it cannot run out before it is measured.
                if (toastFirst)
                    toast(window.get(), message, {.untilDismissed = true});
                Page* page = host.make();
                navigator->push(page);
                settle();
                if (auto* cook = qobject_cast<CookModeScreen*>(page))
                    cook->go(1); // the step with a timer
                if (!toastFirst)
                    toast(window.get(), message, {.untilDismissed = true});
                // Whichever came second, toast or page, may have moved things, so the rectangles
                // are read only after this.
                settle();
                QFrame* bar = ToastHost::of(window.get())->currentBar();
                ASSERT_TRUE(bar && bar->isVisible()) << what;
                const QRect shown = inWindow(bar, window.get());
                // Moving the toast up out of the buttons' way must not push it off the top of the
                // window.
                EXPECT_GE(shown.top(), 0) << what;
                for (const char* name : host.buttons) {
                    auto* button = page->findChild<QWidget*>(QString::fromLatin1(name));
                    ASSERT_TRUE(button && button->isVisible()) << what << " " << name;
                    // intersects() needs a shared pixel: a toast that ends right above a button
                    // passes.
                    EXPECT_FALSE(shown.intersects(inWindow(button, window.get())))
                        << what << ": the toast lies over " << name;
                }
                ToastHost::of(window.get())->dismiss();
                page->back();
                settle();
            }
        }
    }
}

} // namespace
