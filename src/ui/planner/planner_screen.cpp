/*
 * Shows seven day cards for the week that lies weekOffset_ weeks from the current one. Both a step
 * to another week and a change of the app state end in rebuild(), which deletes the old cards,
 * makes new ones and puts scroll position and focus back. The cards only emit signals; the
 * handlers here change the state or open another page. They don't touch the cards themselves,
 * since the state's listener does the redrawing.
 */
#include "ui/planner/planner_screen.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "domain/models/recipe.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/page/guarded.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/planner/planner_day_card.h"
#include "ui/planner/planner_texts.h"
#include "ui/recipes/recipe_detail_screen.h"
#include "ui/recipes/recipes_screen.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

PlannerScreen::PlannerScreen(QWidget* parent) : Page(tr("Weekly Meal Planner"), parent)
{
    setObjectName(QStringLiteral("plannerScreen"));
    body_ = new PageBody;
    body_->setMaxWidth(maxWidth);
    body_->column()->setSpacing(12);
    setBody(body_);

    auto* week = new QWidget;
    week->setObjectName(QStringLiteral("plannerWeek"));
    auto* weekRow = new QHBoxLayout(week);
    weekRow->setContentsMargins(0, 0, 0, 0);
    previous_ = new IconButton(MaterialIcon::chevronLeft, tr("Previous week"));
    previous_->setObjectName(QStringLiteral("plannerPrevious"));
    connect(previous_, &QAbstractButton::clicked, this, [this] { showWeek(weekOffset_ - 1); });
    next_ = new IconButton(MaterialIcon::chevronRight, tr("Next week"));
    next_->setObjectName(QStringLiteral("plannerNext"));
    connect(next_, &QAbstractButton::clicked, this, [this] { showWeek(weekOffset_ + 1); });
    weekLabel_ = textLabel({}, TdTextRole::titleMedium,
                           {.alignment = Qt::AlignCenter, .objectName = QStringLiteral("plannerWeekLabel")});
    weekRow->addWidget(previous_);
    weekRow->addWidget(weekLabel_, 1);
    weekRow->addWidget(next_);
    body_->addWidget(week);

    // The listener covers later changes; the direct call fills the page the first time.
    StateAccess::app(this, [this] { rebuild(); });
    rebuild();
}

QString PlannerScreen::monday() const
{
    // Worked out from today's date at each call, so the shown week moves on with the date. With
    // today on Wednesday Mar 13, 2024 and an offset of -1, the week starts on Mar 11 and the
    // result is Mar 4.
    return Day::addDays(Day::weekStart(StateAccess::appRead().today()), 7 * weekOffset_);
}

void PlannerScreen::showWeek(int weekOffset)
{
    // Set before the rebuild, which reads it for both the label and the first day.
    weekOffset_ = weekOffset;
    rebuild();
}

void PlannerScreen::rebuild()
{
    // The focused control is found again by its name, else its day's first control; the
    // week stays where it was scrolled to.
    QWidget* focused = QApplication::focusWidget();
    // Kept as strings, because the focused widget itself is deleted below.
    QString focusedName;
    QString focusedDay;
    // On the first build days_ is null. Focus outside the cards, as on the week buttons, leaves
    // the name empty and is not moved.
    if (days_ && days_->isAncestorOf(focused)) {
        focusedName = focused->objectName();
        for (QWidget* up = focused; up && up != days_; up = up->parentWidget()) {
            if (auto* card = qobject_cast<PlannerDayCard*>(up))
                focusedDay = card->objectName();
        }
    }
    // Read before the old week is deleted: shorter content would pull the bar back and lose the
    // position.
    const int scroll = body_->verticalScrollBar()->value();

    AppState& state = StateAccess::appRead();
    const QString first = monday();
    weekLabel_->setText(plannerWeekLabel(weekOffset_, first));
    delete days_.data();
    auto* days = new QWidget;
    days->setObjectName(QStringLiteral("plannerDays"));
    auto* column = new QVBoxLayout(days);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    for (int i = 0; i < 7; ++i) {
        // Each handler below captures its own copy of the day, as the card's signals don't carry
        // it.
        const QString day = Day::addDays(first, i);
        auto* card = new PlannerDayCard(state, day);
        connect(card, &PlannerDayCard::addRequested, this, [this, day](MealType meal) { addRecipe(day, meal); });
        connect(card, &PlannerDayCard::recipeOpened, this, [this](std::shared_ptr<const Recipe> recipe) {
            Navigator::of(this)->push(new RecipeDetailScreen(std::move(recipe)));
        });
        connect(card, &PlannerDayCard::removeRequested, this,
                [](Shared<PlanItem> item) { StateAccess::appRead().removePlan(*item); });
        connect(card, &PlannerDayCard::logRequested, this, [this, day] { logDay(day); });
        connect(card, &PlannerDayCard::shopRequested, this, [this, day] { shopForDay(day); });
        column->addWidget(card);
    }
    days_ = days;
    body_->addWidget(days);

    // Once more after the scroll area has taken the new content's height.
    QScrollBar* bar = body_->verticalScrollBar();
    // The bar clamps a value to its present range: a position of 600 set while the maximum is
    // still 400 lands on 400, so the queued call sets 600 again. With the bar as its context, that
    // call is dropped if the bar is destroyed first.
    bar->setValue(scroll);
    QTimer::singleShot(0, bar, [bar, scroll] { bar->setValue(scroll); });
    if (focusedName.isEmpty())
        return;
    // The name is missing when the control has gone, for example the remove button of a recipe
    // just removed. Focus then goes to the first push button of the card with the same name, or
    // stays unset if there is no such card.
    QWidget* again = days->findChild<QWidget*>(focusedName);
    if (!again) {
        if (auto* card = days->findChild<PlannerDayCard*>(focusedDay))
            again = card->findChild<QPushButton*>();
    }
    if (again)
        again->setFocus(Qt::OtherFocusReason);
}

void PlannerScreen::addRecipe(const QString& day, MealType meal)
{
    // The library in pick mode hands back the entry its add-recipe sheet built, unlogged; the
    // plan takes the day and meal of the button pressed, whatever the sheet showed.
    Navigator* navigator = Navigator::of(this);
    if (!navigator)
        return;
    navigator->push<DiaryResult>(new RecipesScreen(LogTarget{day, meal}, true),
                                 guarded(this, [day, meal](std::optional<DiaryResult> entry) {
                                     // Nothing is planned unless a result came back, it holds an
                                     // entry and that entry has a reference; the order matters, as
                                     // each check guards the next dereference.
                                     if (entry && *entry && (*entry)->ref)
                                         StateAccess::appRead().addPlan(day, meal, *(*entry)->ref, (*entry)->quantity);
                                 }));
}

void PlannerScreen::logDay(const QString& day)
{
    // The count picks the wording, so a day that logs nothing reads "0 planned items".
    const int n = StateAccess::appRead().logPlannedDay(day);
    toast(this, n == 1 ? tr("%1 planned item added to your diary.").arg(n)
                       : tr("%1 planned items added to your diary.").arg(n));
}

void PlannerScreen::shopForDay(const QString& day)
{
    AppState& state = StateAccess::appRead();
    int total = 0;
    for (const Shared<PlanItem>& item : state.planFor(day)) {
        // A planned recipe the state can't find is skipped and adds nothing to the total. Two
        // found recipes that report 5 and 3 ingredients give 8.
        if (std::shared_ptr<const Recipe> recipe = state.recipe(item->recipe))
            total += state.addRecipeToShopping(*recipe, item->servings);
    }
    toast(this, tr("%1 ingredients added to your shopping list.").arg(total));
}
