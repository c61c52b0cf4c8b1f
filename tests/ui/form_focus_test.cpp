// The focus in the form pages as a desktop user expects it: each form opens with the focus in
// its first field, and a button half out of the scrolled view acts on the first click.
#include "ui/common/page/page_body.h"
#include "ui/exercise/exercise_form.h"
#include "ui/foods/custom_food_form.h"
#include "ui/meals/create_meal_screen.h"
#include "ui/recipes/custom_recipe_form.h"
#include "ui/settings/exercise_adjust_page.h"
#include "ui/settings/food_prefs_screen.h"
#include "ui/settings/goal_page.h"
#include "ui/settings/personal_info_page.h"
#include "ui/settings/plan_pages.h"
#include "ui/settings/routine_pages.h"
#include "ui/settings/targets_editor.h"

#include "foods_fixture.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWindow>

#include <functional>

namespace {

const QString kFocusDay = QStringLiteral("2025-03-05");

// The object names from the focused widget up to (not including) `page`.
QStringList focusPath(const QWidget* page)
{
    QStringList names;
    for (const QWidget* w = QApplication::focusWidget(); w && w != page; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            names.append(w->objectName());
    return names;
}

class FormFocusTest : public FoodsTest {};

TEST_F(FormFocusTest, EachFormOpensWithTheFocusInItsFirstField)
{
    TargetsEditor::Fields targets{.current = state->targets(),
                                  .recommended = state->targets(),
                                  .title = QStringLiteral("Edit Targets"),
                                  .saveLabel = QStringLiteral("Save")};
    const struct {
        const char* form;
        std::function<Page*()> make;
        const char* first; // the object name of the first field, or of the view that holds it
    } forms[] = {
        {"custom food", [] { return new CustomFoodForm; }, "customFoodEdit_name"},
        {"custom recipe", [] { return new CustomRecipeForm; }, "recipeNameEdit"},
        {"create meal", [] { return new CreateMealScreen(MealType::lunch, kFocusDay); }, "mealName"},
        {"exercise", [] { return new ExerciseForm(kFocusDay); }, "exerciseType"},
        {"targets", [&] { return new TargetsEditor(targets); }, "target_kcal"},
        {"personal information", [] { return makePersonalInfoPage(); }, "firstNameField"},
        {"goal", [] { return makeGoalPage(); }, "goalCard_lose"},
        {"activity", [] { return makeActivityPage(); }, "activityChooser"},
        {"carbohydrate target", [] { return makeCarbTargetPage(); }, "lowCarbChooser"},
        {"net carbs", [] { return makeNetCarbPage(); }, "policyCard_none"},
        {"meals per day", [] { return makeMealsPerDayPage(); }, "mealsPerDayEditor"},
        {"food preferences", [] { return new FoodPrefsScreen; }, "dietChips"},
        {"exercise adjustment", [] { return new ExerciseAdjustPage; }, "exerciseCard_0"},
        {"check-in frequency", [] { return makeCheckInFrequencyPage(); }, "checkInFrequencyChooser"},
        {"units", [] { return makeUnitsPage(); }, "unitsMetric"},
        {"text size", [] { return makeTextSizePage(); }, "textSizeSlider"},
    };
    for (const auto& form : forms) {
        Page* page = form.make();
        navigator->push(page);
        settle();
        const QStringList path = focusPath(page);
        EXPECT_TRUE(path.contains(QString::fromLatin1(form.first)))
            << form.form << ": the focus is on " << path.join(QStringLiteral(" in ")).toStdString();
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_TRUE(page->body()->isAncestorOf(QApplication::focusWidget())) << form.form;
        page->back();
        settle();
    }
}

// Pressed, then released after the events of the press have run, as a person clicks: through
// the window, so that the application sees the button held down in between.
void clickThroughWindow(QWidget* window, QPoint at)
{
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

TEST_F(FormFocusTest, AButtonHalfOutOfViewActsOnTheFirstClick)
{
    const struct {
        const char* form;
        std::function<FormPage*()> make;
        bool closes; // what the click does: save and close, or refuse the empty fields
    } forms[] = {
        {"exercise", [] { return new ExerciseForm(kFocusDay); }, true},
        {"custom food", [] { return new CustomFoodForm; }, false},
    };
    window->resize(700, 600);
    for (const auto& form : forms) {
        QPointer<FormPage> page = form.make();
        navigator->push(page);
        settle();
        auto* body = qobject_cast<PageBody*>(page->body());
        ASSERT_TRUE(body) << form.form;
        QPushButton* save = page->saveButton();
        // The body scrolled so that only the top half of the button shows at its bottom.
        const int top = save->mapTo(body->widget(), QPoint(0, 0)).y();
        body->verticalScrollBar()->setValue(top + save->height() / 2 - body->viewport()->height());
        settle();
        const QRect seen =
            QRect(save->mapTo(body->viewport(), QPoint(0, 0)), save->size()).intersected(body->viewport()->rect());
        ASSERT_GT(seen.height(), 0) << form.form;
        ASSERT_LT(seen.height(), save->height()) << form.form;

        QSignalSpy clicks(save, &QPushButton::clicked);
        clickThroughWindow(window.get(), body->viewport()->mapTo(window.get(), seen.center()));
        settle();
        EXPECT_EQ(clicks.count(), 1) << form.form;
        EXPECT_EQ(!page, form.closes) << form.form;
        if (page) {
            page->back();
            settle();
        }
    }
}

} // namespace
