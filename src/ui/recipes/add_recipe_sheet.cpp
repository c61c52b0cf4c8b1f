/*
 * Every choice the user makes is stored as an optional or read from a widget, and refresh()
 * derives the labels, the forecast rows and the confirm button from these and the application
 * state. day(), meal() and servings() resolve the defaults in one place, so the preview and the
 * entry that confirm() builds agree on them. In return-only mode the meal chips, the day row and
 * the forecast are not made and their pointers stay null, so code that uses them first checks
 * returnOnly_. The finished entry leaves through the confirmed signal, and the opening function
 * keeps it until the sheet has closed.
 */
#include "ui/recipes/add_recipe_sheet.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/suggestion_meal.h"
#include "domain/calc/day_energy.h"
#include "domain/meal_engine/meal_engine.h"
#include "ui/common/behaviour/submit_on_enter.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/parse_number.h"
#include "ui/common/list_card/flow_layout.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/common/sheet_dialog/pick_day.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/recipes/forecast_line.h"
#include "ui/theme/theme.h"
#include "ui/trackers/day_change_row.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Both the order of the chips and the list refresh() searches to turn a meal into a chip index, so
// the two cannot drift apart.
const std::vector<MealType> kMeals{MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack};

// adjustPortion() sets this text and showMessage() compares the message with it to choose the
// banner's flag, so both must take it from here.
QString noFit()
{
    return AddRecipeSheet::tr("This meal doesn't fit your remaining targets well.");
}

// Net carbs are the one figure that depends on the sugar alcohol policy, so the caller passes the
// profile's policy along with the nutrients.
QString nutrientText(const Nutrients& n, SugarAlcoholPolicy policy)
{
    return AddRecipeSheet::tr("%1 kcal · Protein %2 g · Fat %3 g · Net Carbs %4 g · Fibre %5 g")
        .arg(Fmt::thousands(n.kcal()), Fmt::g(n.protein()), Fmt::g(n.fat()), Fmt::g(n.netCarbs(policy)),
             Fmt::g(n.fibre()));
}

} // namespace

void showAddRecipeSheet(QWidget* context, const Recipe& recipe, std::optional<LogTarget> target,
                        std::optional<double> initialServings, bool returnOnly,
                        std::function<void(DiaryResult)> onResult)
{
    auto* form = new AddRecipeSheet(recipe, std::move(target), initialServings, returnOnly);
    // Shared by the two lambdas below: the confirmed handler fills it and the close callback reads
    // it. Left as it is made here, it stands for a sheet closed without confirming.
    auto result = std::make_shared<DiaryResult>();
    BottomSheet* sheet = BottomSheet::open(context, form,
                                           [result, onResult = std::move(onResult)] {
                                               if (onResult)
                                                   onResult(*result);
                                           },
                                           {.title = recipe.name, .actions = form->confirmButton()});
    QObject::connect(form, &AddRecipeSheet::confirmed, sheet, [sheet, result](DiaryResult entry) {
        *result = std::move(entry);
        // Closing is what hands over the result, so the entry has to be stored before this call.
        sheet->dismiss();
    });
}

AddRecipeSheet::AddRecipeSheet(Recipe recipe, std::optional<LogTarget> target, std::optional<double> initialServings,
                               bool returnOnly, QWidget* parent)
    : QWidget(parent), recipe_(std::move(recipe)), target_(std::move(target)), returnOnly_(returnOnly)
{
    setObjectName(QStringLiteral("addRecipeSheet"));
    // refresh() writes to widgets made further down, so this callback may run only after the
    // constructor has made them.
    StateAccess::app(this, [this] { refresh(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QLabel* title = textLabel(recipe_.name, TdTextRole::titleLarge,
                              {.wrap = true, .objectName = QStringLiteral("addRecipeTitle"), .heading = true}, this);
    column->addWidget(title);
    column->addSpacing(16);

    // The adjust button goes beside the field, or under it when the row is too narrow.
    auto* servingsRow = new QWidget(this);
    auto* servingsFlow = new FlowLayout(servingsRow, 16, 8);
    servingsFlow->setContentsMargins(0, 0, 0, 0);
    servings_ = new NumField(tr("Servings"), servingsRow);
    servings_->setObjectName(QStringLiteral("addRecipeServings"));
    servings_->setFixedWidth(servingsWidth);
    servings_->setRequired(true);
    servings_->setMin(minServings);
    servings_->setMax(maxServings);
    servings_->setText(Fmt::d2(initialServings.value_or(1)));
    servings_->lineEdit()->selectAll(); // typing replaces the starting amount
    // A message about a fitted portion no longer describes the amount once the user types another,
    // so an edit drops it before the figures are worked out again.
    connect(servings_, &NumField::edited, this, [this] {
        message_.reset();
        showMessage();
        refresh();
    });
    servingsFlow->addWidget(servings_);
    auto* adjustSlot = new QWidget(servingsRow);
    auto* adjustColumn = new QVBoxLayout(adjustSlot);
    // In line with the field's box, below its label.
    adjustColumn->setContentsMargins(0, servings_->boxTop(), 0, 0);
    adjust_ = new QPushButton(tr("Adjust Portion to My Macros"), adjustSlot);
    adjust_->setObjectName(QStringLiteral("addRecipeAdjust"));
    TdTheme::setComponent(adjust_, TdComponent::outlinedButton);
    adjust_->setMinimumHeight(servings_->lineEdit()->sizeHint().height());
    connect(adjust_, &QPushButton::clicked, this, &AddRecipeSheet::adjustPortion);
    adjustColumn->addWidget(adjust_);
    servingsFlow->addWidget(adjustSlot);
    column->addWidget(servingsRow);
    column->addSpacing(8);

    column->addWidget(textLabel(tr("1 serving = %1").arg(recipe_.servingSize()), TdTextRole::bodyMedium,
                                {.wrap = true, .objectName = QStringLiteral("addRecipeServingSize")}, this));

    // The slot holds the banner's place in the column together with the 12 pixel gap above it.
    // While hidden it takes no room, so the gap goes with the banner.
    bannerSlot_ = new QWidget(this);
    auto* bannerColumn = new QVBoxLayout(bannerSlot_);
    bannerColumn->setContentsMargins(0, 12, 0, 0);
    bannerSlot_->hide();
    column->addWidget(bannerSlot_);

    if (!returnOnly_) {
        column->addSpacing(16);
        // No chip is chosen at first; the refresh() that ends the constructor selects the one for
        // meal().
        meals_ = makeChipChoice<MealType>(
            kMeals, std::nullopt, [](const MealType& m) { return label(m); },
            [this](const MealType& m) {
                // Once set, this wins over the target's meal and the meal of the hour in meal().
                meal_ = m;
                refresh();
            },
            this);
        meals_->setObjectName(QStringLiteral("addRecipeMeal"));
        column->addWidget(meals_);
        column->addSpacing(8);
        dayRow_ = new DayChangeRow(this);
        dayRow_->setObjectName(QStringLiteral("addRecipeDay"));
        connect(dayRow_, &DayChangeRow::clicked, this, &AddRecipeSheet::changeDay);
        column->addWidget(dayRow_);
    }

    column->addSpacing(16);
    nutrients_ =
        textLabel({}, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("addRecipeNutrients")}, this);
    column->addWidget(nutrients_);

    if (!returnOnly_) {
        column->addSpacing(16);
        forecast_ = new QWidget(this);
        forecast_->setObjectName(QStringLiteral("addRecipeForecast"));
        auto* forecastColumn = new QVBoxLayout(forecast_);
        forecastColumn->setContentsMargins(0, 0, 0, 0);
        forecastColumn->setSpacing(0);
        QLabel* heading = textLabel(tr("If you eat this"), TdTextRole::titleSmall, {.heading = true}, forecast_);
        forecastColumn->addWidget(heading);
        QLabel* legend = textLabel(tr("Current → Projected"), TdTextRole::bodySmall, {}, forecast_);
        TdTheme::setTextTone(legend, TdTextTone::muted);
        forecastColumn->addWidget(legend);
        forecastColumn->addSpacing(4);
        // The lines are made once and empty; refresh() refills them by position instead of making
        // new ones.
        for (int i = 0; i < 5; ++i) {
            auto* line = new ForecastLine({}, forecast_);
            lines_.append(line);
            forecastColumn->addWidget(line);
        }
        column->addWidget(forecast_);
    }

    // The button gets no place in this column, because the opening function hands it to the sheet
    // as its action through confirmButton().
    confirm_ = new QPushButton(this);
    confirm_->setObjectName(QStringLiteral("addRecipeConfirm"));
    TdTheme::setComponent(confirm_, TdComponent::filledButton);
    confirm_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(confirm_, &QPushButton::clicked, this, &AddRecipeSheet::confirm);
    // Enter follows the same rule as a click, which a disabled button ignores.
    submitOnEnter(this, [this] {
        if (confirm_->isEnabled())
            confirm();
    });

    refresh();
}

void AddRecipeSheet::showEvent(QShowEvent* event)
{
    // Qt may polish fonts and styles only when a widget is first shown, so widths measured in the
    // constructor could be out of date. The labels are therefore measured here.
    QWidget::showEvent(event);
    alignForecastLabels();
}

void AddRecipeSheet::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        alignForecastLabels();
}

void AddRecipeSheet::alignForecastLabels()
{
    // One label column for all rows, wider than its usual width when large text needs it.
    int column = ForecastLine::labelWidth;
    // The widest label has to be known before any row is set, hence two passes over the lines. In
    // return-only mode the list is empty and both do nothing.
    for (const ForecastLine* line : lines_)
        column = std::max(column, line->labelHint());
    for (ForecastLine* line : lines_)
        line->setLabelWidth(column);
}

QString AddRecipeSheet::day() const
{
    if (date_)
        return *date_;
    if (target_)
        return target_->date;
    // Read anew on each call, so without a chosen or target day the sheet follows the state's
    // current day rather than the one it was opened on.
    return StateAccess::appRead().today();
}

MealType AddRecipeSheet::meal() const
{
    if (meal_)
        return *meal_;
    if (target_)
        return target_->meal;
    return suggestionMealForHour(StateAccess::appRead().now().time().hour());
}

bool AddRecipeSheet::isToday() const
{
    return day() == StateAccess::appRead().today();
}

double AddRecipeSheet::servings() const
{
    // Past the field's range is allowed, past any entry's quantity is not.
    const double n = parseNumberIn(servings_->text(), NumberLimits::quantity).value_or(0);
    // Negative amounts become 0, so callers need only test for n > 0.
    return n > 0 ? n : 0;
}

void AddRecipeSheet::refresh()
{
    AppState& state = StateAccess::appRead();
    const QString key = day();
    const MealType mealType = meal();
    const double n = servings();
    const SugarAlcoholPolicy policy = state.profile.sugarAlcohol;
    // The recipe's nutrients are for one serving: at 400 kcal a serving, 1.5 servings give 600
    // kcal here and in the forecast.
    const Nutrients portion = recipe_.nutrients.scale(n);

    adjust_->setVisible(!returnOnly_ && isToday());
    nutrients_->setText(nutrientText(portion, policy));

    if (!returnOnly_) {
        // The chips are set by index, which is the meal's position in kMeals: dinner gives 2.
        meals_->setValue(int(std::find(kMeals.begin(), kMeals.end(), mealType) - kMeals.begin()));
        // A key that cannot be parsed as a day is shown unchanged.
        dayRow_->setDayText(Day::tryParse(key) ? Day::relative(key, state.today()) : key);
        // What was eaten and the exercise credit belong to the chosen day, while the targets are
        // the same whichever day is chosen.
        const QList<ForecastRow> rows = MealEngine::forecast(state.targets(), state.shownDay(key), portion, policy,
                                                             state.dayEnergy(key).exerciseCredit());
        // The shorter list sets the limit, so neither index runs past its end.
        for (int i = 0; i < lines_.size() && i < rows.size(); ++i)
            lines_[i]->setRow(rows[i]);
    }

    // Exactly one serving reads "Add to" the meal, while 0.5 or 2 reads "Add This Portion to" it.
    // Return-only names no meal, as nothing is logged.
    if (returnOnly_)
        confirm_->setText(tr("Use this portion"));
    else
        confirm_->setText((n == 1 ? tr("Add to %1") : tr("Add This Portion to %1")).arg(label(mealType)));
    confirm_->setEnabled(n > 0);
}

void AddRecipeSheet::showMessage()
{
    // Deleting a widget also takes it out of its layout, so the slot never holds two banners. The
    // pointer is then cleared because banner() hands it out.
    delete banner_;
    banner_ = nullptr;
    if (message_) {
        banner_ = new InfoBanner(*message_, MaterialIcon::info, *message_ == noFit(), bannerSlot_);
        banner_->setObjectName(QStringLiteral("addRecipeMessage"));
        bannerSlot_->layout()->addWidget(banner_);
    }
    bannerSlot_->setVisible(message_.has_value());
}

void AddRecipeSheet::adjustPortion()
{
    AppState& state = StateAccess::appRead();
    const PortionFit fit =
        MealEngine::fitPortion(recipe_.nutrients, state.remaining(day()), state.profile.sugarAlcohol);
    if (fit.fits) {
        // The same text goes into the field and the message, so the two show one amount, and
        // servings() reads it back from the field. The message is set after the field, so an edit
        // signalled by the field could not wipe it.
        const QString text = Fmt::d2(fit.portion);
        servings_->setText(text);
        message_ = fit.scaled ? tr("Recommended portion: %1 serving").arg(text)
                              : tr("A full serving fits your remaining targets.");
    } else {
        // The typed servings stay as they were when no portion fits.
        message_ = noFit();
    }
    showMessage();
    refresh();
}

void AddRecipeSheet::changeDay()
{
    // The picked day then wins over the target's in day(). The refresh also hides the adjust
    // button when that day is not today.
    pickDayOnStateClock(this, day(), [this](const QString& picked) {
        date_ = picked;
        refresh();
    });
}

void AddRecipeSheet::confirm()
{
    const double n = servings();
    // The method is public and can be called without the button, so it checks the amount itself.
    if (!(n > 0))
        return;
    AppState& state = StateAccess::appRead();
    const MealType mealType = meal();
    DiaryResult entry = state.makeRecipeEntry(recipe_, mealType, day(), n);
    const bool logs = !returnOnly_;
    // Logging comes before the signal, so a receiver of confirmed() finds the entry already in the
    // diary. The entry is moved away only after that.
    if (logs)
        state.addEntry(entry);
    // The window outlives the sheet, so the toast goes there once the sheet has closed.
    const QPointer<QWidget> window = this->window();
    // A receiver may close the sheet here, so what follows uses only local values and the guarded
    // window pointer, which turns null if the window is destroyed.
    Q_EMIT confirmed(std::move(entry));
    if (logs && window)
        toast(window, tr("Added to %1.").arg(label(mealType)));
}
