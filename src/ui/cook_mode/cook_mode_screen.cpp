/*
 * Shows a recipe one step at a time and ties its pages, buttons, keys, swipes and countdowns to
 * one index, step_. That index changes only in go(), which slides the new page in and lets
 * showStep() bring the controls into line. The countdowns live in StepTimers: the card and keys
 * ask it to toggle or reset, and its changed signal returns to updateTimers(), which refreshes the
 * card and chips. buildSteps() must run before showStep(), which uses the buttons made there. A
 * recipe without steps gets neither, so pages_ stays null and go() does nothing.
 */
#include "ui/cook_mode/cook_mode_screen.h"

#include "ui/common/behaviour/announcement.h"
#include "ui/common/chart/linear_progress.h"
#include "ui/common/control/action_chips.h"
#include "ui/common/page/page_body.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/cook_mode/ingredient_sheet.h"
#include "ui/cook_mode/step_timers.h"
#include "ui/cook_mode/timer_card.h"
#include "ui/theme/theme.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int buttonHeight = 60;
constexpr int progressHeight = 6;

QPushButton* stepButton(const QString& label, TdComponent component, MaterialIcon icon, ThemeColor color)
{
    auto* button = new QPushButton(label);
    TdTheme::setComponent(button, component);
    setButtonGlyph(button, icon, 18, color);
    // The theme sets every button's smallest size; these stand taller.
    TdTheme::setButtonHeight(button, buttonHeight);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

// The base takes its title from `recipe` before the move empties it. StepTimers then reads
// recipe_.steps, which works because recipe_ is declared ahead of timers_; members are initialised
// in declaration order.
CookModeScreen::CookModeScreen(Recipe recipe, int servings, QWidget* parent)
    : Page(recipe.name, parent), recipe_(std::move(recipe)), servings_(servings),
      timers_(new StepTimers(recipe_.steps, this)), progress_(new LinearProgress)
{
    setObjectName(QStringLiteral("cookModeScreen"));
    // The recipe's name stays on one line, cut with an ellipsis to the room the bar gives it.
    titleLabel_ = appBar()->findChild<QLabel*>(QStringLiteral("pageTitle"));
    if (titleLabel_) {
        // The visible text may be cut short, so the full name is kept for assistive technology.
        titleLabel_->setAccessibleName(recipe_.name);
        titleLabel_->installEventFilter(this);
    }
    auto* ingredients = new QPushButton(tr("Ingredients"));
    ingredients->setObjectName(QStringLiteral("cookIngredients"));
    TdTheme::setComponent(ingredients, TdComponent::textButton);
    setButtonGlyph(ingredients, MaterialIcon::list, 18, &TdColorScheme::primary);
    connect(ingredients, &QPushButton::clicked, this, &CookModeScreen::showIngredients);
    addBarWidget(ingredients);

    progress_->setObjectName(QStringLiteral("cookProgress"));
    progress_->setBarHeight(progressHeight);
    addUnderBar(progress_);

    // Returning here leaves the pages, buttons and shortcuts unmade. showStep() must not run in
    // this case: it would divide by a step count of zero and use null buttons.
    if (recipe_.steps.isEmpty()) {
        setBody(textLabel(tr("This recipe has no directions."), TdTextRole::bodyLarge,
                          {.wrap = true, .alignment = Qt::AlignCenter, .objectName = QStringLiteral("cookNoSteps")}));
        progress_->setValue(0);
        progress_->setAccessibleName(tr("No steps"));
        return;
    }
    setBody(buildSteps());
    connect(timers_, &StepTimers::changed, this, &CookModeScreen::updateTimers);
    connect(timers_, &StepTimers::finished, this, &CookModeScreen::announceFinished);

    // The keys act only while the focus is on this screen or one of its children, so they don't
    // fire from elsewhere in the window.
    const auto shortcut = [this](QKeySequence keys, auto action) {
        auto* keysShortcut = new QShortcut(keys, this);
        keysShortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(keysShortcut, &QShortcut::activated, this, action);
    };
    // No range check is needed at either end, since go() ignores an index outside the steps. The
    // right arrow on the last step therefore stays put, whereas the next button leaves the screen
    // there.
    shortcut(Qt::Key_Left, [this] { go(step_ - 1); });
    shortcut(Qt::Key_PageUp, [this] { go(step_ - 1); });
    shortcut(Qt::Key_Right, [this] { go(step_ + 1); });
    shortcut(Qt::Key_PageDown, [this] { go(step_ + 1); });
    shortcut(Qt::Key_Space, [this] { toggleShownTimer(); });
    showStep();
}

QWidget* CookModeScreen::buildSteps()
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pages_ = new QStackedWidget;
    pages_->setObjectName(QStringLiteral("cookPages"));
    // Pages are added in step order, so a page's index in the stack is its step's index; slideTo()
    // relies on that.
    for (int index = 0; index < stepCount(); ++index)
        pages_->addWidget(stepPage(index));
    layout->addWidget(pages_, 1);

    auto* controls = new QWidget;
    controls->setObjectName(QStringLiteral("cookControls"));
    controls->setMaximumWidth(PageBody::defaultMaxWidth);
    controls->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    keepToastsAbove(controls); // a timer's toast must not hide the buttons to go on
    controls_ = new QVBoxLayout(controls);
    controls_->setContentsMargins(16, 8, 16, 16);
    controls_->setSpacing(12);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    previous_ =
        stepButton(tr("Previous"), TdComponent::outlinedButton, MaterialIcon::chevronLeft, &TdColorScheme::primary);
    previous_->setObjectName(QStringLiteral("cookPrevious"));
    connect(previous_, &QPushButton::clicked, this, [this] { go(step_ - 1); });
    buttons->addWidget(previous_, 1);
    next_ =
        stepButton(tr("Next step"), TdComponent::filledButton, MaterialIcon::chevronRight, &TdColorScheme::onPrimary);
    next_->setObjectName(QStringLiteral("cookNext"));
    next_->setLayoutDirection(Qt::RightToLeft); // the icon after the label
    // On the last step this button reads "Finish" and ends the session instead of turning the
    // page.
    connect(next_, &QPushButton::clicked, this, [this] {
        if (step_ == stepCount() - 1)
            leave();
        else
            go(step_ + 1);
    });
    buttons->addWidget(next_, 1);
    controls_->addLayout(buttons);
    // As wide as the step pages' column, centred: the stretches only take what is left.
    auto* centred = new QHBoxLayout;
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addStretch(1);
    centred->addWidget(controls, 1000);
    centred->addStretch(1);
    layout->addLayout(centred);
    return body;
}

QWidget* CookModeScreen::stepPage(int index)
{
    auto* page = new PageBody;
    page->setObjectName(QStringLiteral("cookStepPage"));
    page->setPadding({24, 24, 24, 24});
    QLabel* number = textLabel(stepNumberText(index), TdTextRole::titleMedium,
                               {.wrap = true, .objectName = QStringLiteral("cookStepNumber")});
    TdTheme::setTextTone(number, TdTextTone::primary);
    page->addWidget(number);
    page->column()->insertSpacing(page->column()->count() - 1, 12); // before the closing stretch
    page->addWidget(textLabel(recipe_.steps[index], TdTextRole::headlineSmall,
                              {.wrap = true, .objectName = QStringLiteral("cookStepText")}));
    // A sideways drag or trackpad swipe anywhere on the page turns it.
    page->viewport()->installEventFilter(this);
    return page;
}

// Does nothing for the step already shown, so tapping on can't replay the slide or read the same
// step out again.
void CookModeScreen::go(int index)
{
    if (!pages_ || index < 0 || index >= stepCount() || index == step_)
        return;
    const int direction = index > step_ ? 1 : -1;
    // Set before the calls below, because showStep() and the announcement read step_ rather than
    // take an index.
    step_ = index;
    slideTo(index, direction);
    showStep();
    // The focus stays on the button that turned the page: the new step is read out.
    announce(this, tr("%1. %2", "a step's number, then its text").arg(stepNumberText(step_), recipe_.steps[step_]));
}

QString CookModeScreen::stepNumberText(int index) const
{
    return tr("Step %1 of %2").arg(index + 1).arg(stepCount());
}

// The stack switches at once, and only the incoming page moves. With a stack 800 wide, going
// forward starts it at x = 800 and going back at x = -800, and both end at 0. The switch comes
// first so that currentWidget() is the new page. The animation belongs to that page and deletes
// itself when it stops.
void CookModeScreen::slideTo(int index, int direction)
{
    pages_->setCurrentIndex(index);
    QWidget* page = pages_->currentWidget();
    auto* slide = new QPropertyAnimation(page, "pos", page);
    slide->setDuration(slideMs);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->setStartValue(QPoint(direction * pages_->width(), 0));
    slide->setEndValue(QPoint(0, 0));
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// Brings the progress bar, buttons, timer card and chips into line with step_. The card is
// replaced rather than updated, because its duration chips and its handlers belong to one step.
void CookModeScreen::showStep()
{
    // Counts the shown step as reached: the first of four gives 0.25 and the last gives 1. The
    // cast keeps this from being an integer division, which would give 0 until the last step.
    progress_->setValue(double(step_ + 1) / stepCount());
    progress_->setAccessibleName(stepNumberText(step_));
    previous_->setEnabled(step_ > 0);
    const bool last = step_ == stepCount() - 1;
    next_->setText(last ? tr("Finish") : tr("Next step"));
    setButtonGlyph(next_, last ? MaterialIcon::check : MaterialIcon::chevronRight, 18, &TdColorScheme::onPrimary);

    // Must be read before the card is deleted, as its buttons go with it. card_ is a QPointer and
    // becomes null on the delete, so a step without a countdown leaves it null.
    const bool cardHadFocus = card_ && card_->isAncestorOf(focusWidget());
    delete card_;
    // Asking for the countdown also creates it, stopped at its full time, on the first visit to a
    // step that names one.
    if (const StepTimer* timer = timers_->timerFor(step_)) {
        card_ = new TimerCard(*timer, stepDurations(recipe_.steps[step_]));
        // The handlers capture this copy, so they keep acting on the card's own step whatever
        // step_ becomes.
        const int step = step_;
        connect(card_, &TimerCard::toggleRequested, this, [this, step] { timers_->toggle(step); });
        connect(card_, &TimerCard::resetRequested, this, [this, step] { timers_->reset(step); });
        connect(card_, &TimerCard::durationChosen, this,
                [this, step](StepSeconds total) { timers_->reset(step, total); });
        // The button row is the last item, so this index puts the card right above it, and below
        // the chips when there are any.
        controls_->insertWidget(controls_->count() - 1, card_);
        if (cardHadFocus)
            next_->setFocus();
    }
    updateRunningChips();
}

// Runs on each tick as well as after a toggle or reset, so the card is updated in place;
// rebuilding it would take the focus from its buttons every second.
void CookModeScreen::updateTimers()
{
    if (card_)
        if (const StepTimer* timer = timers_->timerFor(step_))
            card_->show(*timer);
    updateRunningChips();
}

void CookModeScreen::updateRunningChips()
{
    std::vector<int> steps = timers_->runningSteps();
    // The shown step has its countdown on the card, so it gets no chip.
    std::erase(steps, step_);
    // The pointer can't be null here: the steps come from runningSteps(), which lists only
    // countdowns that exist.
    const auto label = [this](int step) {
        return tr("Step %1 · %2").arg(step + 1).arg(clockText(timers_->timerFor(step)->remaining));
    };
    // Compares the steps, not their times. With steps 1 and 3 still running, a tick only rewrites
    // two labels; once one stops, the row is rebuilt. With nothing running chips_ is null, and the
    // code below deletes nothing and returns.
    if (steps == chipSteps_ && chips_) {
        // Same chips: new times in place, so a focused chip keeps the focus.
        for (size_t i = 0; i < steps.size(); ++i)
            chips_->chip(int(i))->setText(label(steps[i]));
        return;
    }
    delete chips_;
    chipSteps_ = steps;
    if (steps.empty())
        return;
    std::vector<ActionChip> chips;
    for (const int step : steps)
        chips.push_back({label(step), MaterialIcon::timer, [this, step] { go(step); }});
    chips_ = new ActionChips(std::move(chips));
    chips_->setObjectName(QStringLiteral("cookRunningTimers"));
    controls_->insertWidget(0, chips_);
}

void CookModeScreen::toggleShownTimer()
{
    if (timers_->timerFor(step_))
        timers_->toggle(step_);
}

// The numbers already count from 1, so they are shown as they come: steps 2 and 5 ending on the
// same tick give one toast with "2 and 5".
void CookModeScreen::announceFinished(const QList<int>& stepNumbers)
{
    QStringList numbers;
    for (const int number : stepNumbers)
        numbers.append(QString::number(number));
    toast(this, tr("Timer finished for step %1.").arg(numbers.join(tr(" and "))));
}

BottomSheet* CookModeScreen::showIngredients()
{
    return openIngredientSheet(this, recipe_, servings_);
}

// Sends a back request the same way as the Finish button, so that the countdowns are dropped on
// this path too.
void CookModeScreen::requestBack()
{
    leave();
}

void CookModeScreen::leave()
{
    // Cleared before going back, so no ticker runs on and no timer finishes for a screen the user
    // has left. clear() emits no signal, so the card and chips are not touched on the way out.
    timers_->clear();
    back();
}

// Serves two kinds of watched object: the title label, which is cut anew when its room or font
// changes, and the viewports of the step pages, where drags and sideways scrolling turn the page.
bool CookModeScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == titleLabel_) {
        // Cut from the full recipe name and not from the label's present text, so letters lost in
        // a narrow window come back in a wide one.
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            setTitle(titleLabel_->fontMetrics().elidedText(recipe_.name, Qt::ElideRight, titleLabel_->width()));
        return Page::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            dragStart_ = mouse->position().toPoint();
            dragging_ = true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (dragging_ && mouse->button() == Qt::LeftButton) {
            dragging_ = false;
            const QPoint moved = mouse->position().toPoint() - dragStart_;
            // The drag must be long enough and more sideways than upright. Moved by (-80, 30) it
            // goes to the next step; by (-80, 90) it counts as vertical and does nothing.
            if (std::abs(moved.x()) >= swipeDistance && std::abs(moved.x()) > std::abs(moved.y()))
                go(moved.x() < 0 ? step_ + 1 : step_ - 1);
        }
        break;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // Trackpads report pixels, while a plain wheel may give only angles. A usual notch of 120
        // is halved to 60, which equals swipeDistance, so one sideways notch turns one page.
        const QPoint delta = wheel->pixelDelta().isNull() ? wheel->angleDelta() / 2 : wheel->pixelDelta();
        if (std::abs(delta.x()) <= std::abs(delta.y()))
            break;
        // A trackpad swipe arrives as many small events, so their distances add up: three of -25
        // reach -75 and turn to the next step, after which the sum starts again from 0. Mostly
        // vertical events never get here and are left for scrolling.
        swipeDelta_ += delta.x();
        if (std::abs(swipeDelta_) >= swipeDistance) {
            go(swipeDelta_ < 0 ? step_ + 1 : step_ - 1);
            swipeDelta_ = 0;
        }
        return true;
    }
    default:
        break;
    }
    return Page::eventFilter(watched, event);
}
