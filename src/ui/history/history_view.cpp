/*
 * Shows a month calendar above the card of one day, both built anew from the state by build(). The
 * only things kept between builds are month_ and selected_; while they are unset, the month and
 * day are worked out from today's date. Paging and choosing a day store the new value first and
 * then call rebuild(), so the new cards read it through shownMonth() and selectedDay(). Handlers
 * capture the day or month their card was built for, so they act on what the user sees.
 */
#include "ui/history/history_view.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/store/new_id.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/tonal_button.h"
#include "ui/common/list_card/flow_layout.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/exercise/exercise_form.h"
#include "ui/history/history_day_cell.h"
#include "ui/home/daily_summary_sheet.h"
#include "ui/meals/meals_screen.h"
#include "ui/theme/theme.h"
#include "ui/trackers/weight_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCardGap = 12;
// Both the order of the meal lines and the list of meals shown: an entry whose meal is not here
// would get no line on the day card.
constexpr MealType kMealOrder[] = {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack};

QDate firstOfMonth(const QDate& day)
{
    return {day.year(), day.month(), 1};
}

QLabel* mutedLabel(const QString& text, TdTextRole role, const QString& name = {})
{
    auto* label = textLabel(text, role, {.wrap = true, .objectName = name});
    TdTheme::setTextTone(label, TdTextTone::muted);
    return label;
}

QVBoxLayout* column(QWidget* holder, int spacing)
{
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// Gives one line for the whole day: the types in session order, repeated if a type was logged
// twice, then the day's summed minutes and calories. Two sessions, a run and yoga, read "Run, Yoga
// · …" with a single pair of figures.
QString exerciseText(AppState& state, const QString& day)
{
    const SharedList<ExerciseEntry> sessions = state.exerciseFor(day);
    if (sessions.isEmpty())
        return HistoryView::tr("None logged");
    QStringList types;
    for (const Shared<ExerciseEntry>& e : sessions)
        types.append(e->type);
    return HistoryView::tr("%1 · %2 · %3 kcal est.")
        .arg(types.join(QStringLiteral(", ")), Fmt::minutes(state.exerciseMinutes(day)),
             Fmt::thousands(state.exerciseKcal(day)));
}

// Only the net carbs depend on the sugar alcohol policy; the other four figures are shown as they
// were summed.
QString macrosText(const Nutrients& n, SugarAlcoholPolicy policy)
{
    return HistoryView::tr("P %1 g · F %2 g · C %3 g · Fibre %4 g · Net %5 g")
        .arg(Fmt::g(n.protein()), Fmt::g(n.fat()), Fmt::g(n.carbs()), Fmt::g(n.fibre()), Fmt::g(n.netCarbs(policy)));
}

QPushButton* outlinedButton(const QString& label, const QString& name)
{
    auto* button = new QPushButton(label);
    button->setObjectName(name);
    TdTheme::setComponent(button, TdComponent::outlinedButton);
    return button;
}

} // namespace

HistoryView::HistoryView(QWidget* parent) : StateView({}, parent)
{
    setObjectName(QStringLiteral("historyView"));
    // Called here and not left to the base constructor, because build() is virtual and reaches
    // this class only once the base is constructed. month_ and selected_ are already initialised,
    // both empty.
    rebuild();
}

QDate HistoryView::shownMonth() const
{
    return month_.value_or(firstOfMonth(Day::parse(StateAccess::appRead().today())));
}

QString HistoryView::selectedDay() const
{
    return selected_.value_or(StateAccess::appRead().today());
}

// Accepts any day of the month and stores its first, which calendarCard() needs to count the
// leading blanks and step through the days. Once set, the month no longer follows today's date.
void HistoryView::showMonth(const QDate& firstDay)
{
    month_ = firstOfMonth(firstDay);
    rebuild();
}

// Leaves the shown month as it is and doesn't check the day; the calendar sends no future day
// because those cells are disabled.
void HistoryView::selectDay(const QString& day)
{
    selected_ = day;
    rebuild();
}

QWidget* HistoryView::build(AppState& state)
{
    auto* cards = new QWidget;
    QVBoxLayout* layout = column(cards, kCardGap);
    layout->addWidget(calendarCard(state));
    layout->addWidget(dayCard(state));
    return cards;
}

QWidget* HistoryView::calendarCard(AppState& state)
{
    const QString today = state.today();
    const QDate month = shownMonth();
    const QString selected = selectedDay();

    auto* content = new QWidget;
    QVBoxLayout* layout = column(content, 8);

    auto* monthRow = new QHBoxLayout;
    auto* previous = new IconButton(MaterialIcon::chevronLeft, tr("Previous month"));
    previous->setObjectName(QStringLiteral("historyPreviousMonth"));
    connect(previous, &IconButton::clicked, this, [this, month] { showMonth(month.addMonths(-1)); });
    auto* next = new IconButton(MaterialIcon::chevronRight, tr("Next month"));
    next->setObjectName(QStringLiteral("historyNextMonth"));
    // Paging forward stops at the current month: with today on 17 March, the button works while
    // February is shown and is disabled for March.
    next->setEnabled(month < firstOfMonth(Day::parse(today)));
    connect(next, &IconButton::clicked, this, [this, month] { showMonth(month.addMonths(1)); });
    monthRow->addWidget(previous);
    monthRow->addWidget(textLabel(Day::monthYear(month), TdTextRole::titleMedium,
                                  {.alignment = Qt::AlignCenter, .objectName = QStringLiteral("historyMonth")}),
                        1);
    monthRow->addWidget(next);
    layout->addLayout(monthRow);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    // Weekdays run from 1 for Monday to 7 for Sunday, as QDate counts them, so column 0 is Monday.
    // The headings take row 0, and equal stretch keeps the seven columns evenly spread.
    for (int weekday = 1; weekday <= 7; ++weekday) {
        grid->addWidget(mutedLabel(Day::weekdayShort(weekday), TdTextRole::labelMedium), 0, weekday - 1,
                        Qt::AlignCenter);
        grid->setColumnStretch(weekday - 1, 1);
    }
    // Empty slots before the 1st. A month starting on a Wednesday (3) has 2, so the 1st falls in
    // row 1, column 2, and the 6th, with slot 2 + 5 = 7, opens row 2 on Monday.
    const int blanks = month.dayOfWeek() - 1;
    // Covers the whole month, first to last day, ahead of the lookups the loop makes for each day.
    state.fillDayCaches(Day::key(month), Day::key(month.addDays(month.daysInMonth() - 1)));
    for (int d = 0; d < month.daysInMonth(); ++d) {
        const QString day = Day::key(month.addDays(d));
        // Food, exercise or a weight earns the dot; a day with only water or a note stays without
        // one.
        const bool marked =
            !state.entriesFor(day).isEmpty() || !state.exerciseFor(day).isEmpty() || state.weightOn(day) != nullptr;
        // Selected, today and future are found by comparing day keys as text, so the keys must
        // sort in date order.
        auto* cell = new HistoryDayCell({day, marked, day == selected, day == today, day > today});
        connect(cell, &HistoryDayCell::clicked, this, [this, day] { selectDay(day); });
        connect(cell, &HistoryDayCell::moveFocus, this, [this, day](int days) { moveFocus(day, days); });
        const int slot = blanks + d;
        grid->addWidget(cell, 1 + slot / 7, slot % 7, Qt::AlignCenter);
    }
    layout->addLayout(grid);
    layout->addWidget(mutedLabel(tr("A dot marks days with entries."), TdTextRole::bodySmall));

    auto* card = new SectionCard(content);
    card->setObjectName(QStringLiteral("historyCalendarCard"));
    return card;
}

QWidget* HistoryView::dayCard(AppState& state)
{
    const QString day = selectedDay();
    const Profile& profile = state.profile;
    const Nutrients eaten = state.dayNutrients(day);
    const Shared<WeightEntry> weight = state.weightOn(day);
    // Null when the day has no note; the text is copied into the rows below.
    const QString* note = state.notes.find(day);

    auto* content = new QWidget;
    QVBoxLayout* layout = column(content, 0);
    const std::pair<QString, QString> rows[] = {
        {tr("Weight"), weight ? Fmt::weight(profile.units, weight->kg) : tr("Not recorded")},
        {tr("Calories"), tr("%1 / %2 kcal").arg(Fmt::thousands(eaten.kcal()), Fmt::thousands(state.targets().kcal))},
        {tr("Macros"), macrosText(eaten, profile.sugarAlcohol)},
        {tr("Water"), Fmt::water(profile.units, state.waterFor(day))},
        {tr("Exercise"), exerciseText(state, day)},
        {tr("Notes"), note ? *note : tr("None")},
    };
    for (const auto& row : rows)
        layout->addWidget(new LabelValueRow(row.first, row.second));
    // The divider takes 24 in all, the line in its middle.
    layout->addSpacing(11);
    auto* divider = new QFrame;
    TdTheme::setComponent(divider, TdComponent::divider);
    layout->addWidget(divider);
    layout->addSpacing(12);
    layout->addWidget(textLabel(tr("Meals"), TdTextRole::titleSmall));
    layout->addSpacing(4);
    const SharedList<DiaryEntry> entries = state.entriesFor(day);
    if (entries.isEmpty())
        layout->addWidget(
            mutedLabel(tr("Nothing logged."), TdTextRole::bodyMedium, QStringLiteral("historyNothingLogged")));
    // Walks the entries once per meal, so names keep their logged order within a meal, and a meal
    // without entries gets no line.
    for (const MealType meal : kMealOrder) {
        QStringList names;
        for (const Shared<DiaryEntry>& e : entries) {
            if (e->meal == meal)
                names.append(e->name);
        }
        if (!names.isEmpty())
            layout->addWidget(
                textLabel(tr("%1: %2", "a meal and what was eaten").arg(label(meal), names.join(QStringLiteral(", "))),
                          TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("historyMealLine")}));
    }
    layout->addSpacing(12);

    auto* buttons = new QWidget;
    auto* flow = new FlowLayout(buttons, 8, 8);
    QPushButton* meals = makeTonalButton(tr("Edit meals and notes"), MaterialIcon::edit);
    meals->setObjectName(QStringLiteral("historyEditMeals"));
    // The day is captured by value, so the screen opens for the day on this card even if today's
    // date has since moved on.
    connect(meals, &QPushButton::clicked, this, [this, day] {
        if (Navigator* navigator = Navigator::of(this))
            navigator->push(new MealsScreen(day));
    });
    QPushButton* exercise = outlinedButton(tr("Add exercise"), QStringLiteral("historyAddExercise"));
    connect(exercise, &QPushButton::clicked, this, [this, day] {
        if (Navigator* navigator = Navigator::of(this))
            navigator->push(new ExerciseForm(day));
    });
    QPushButton* weighIn =
        outlinedButton(weight ? tr("Edit weight") : tr("Add weight"), QStringLiteral("historyWeight"));
    connect(weighIn, &QPushButton::clicked, this, [this, day] {
        // The weight is looked up again at the click, so the form gets the entry as it is then and
        // not as it was when the card was built.
        AppState& s = StateAccess::appRead();
        Shared<WeightEntry> entry = s.weightOn(day);
        if (!entry) {
            // Not stored until the sheet saves it.
            entry = std::make_shared<WeightEntry>();
            entry->id = newId();
            entry->date = day;
            // A new entry starts from the profile's current weight, whichever day the card shows.
            entry->kg = s.profile.currentWeightKg;
        }
        showWeightForm(this, entry);
    });
    QPushButton* summary = outlinedButton(tr("Day summary"), QStringLiteral("historyDaySummary"));
    connect(summary, &QPushButton::clicked, this, [this, day] { showDailySummary(this, day); });
    flow->addWidget(meals);
    flow->addWidget(exercise);
    flow->addWidget(weighIn);
    flow->addWidget(summary);
    layout->addWidget(buttons);

    auto* card = new SectionCard(content, Day::longText(day));
    card->setObjectName(QStringLiteral("historyDayCard"));
    return card;
}

// Finds the target cell by its object name among the cells now built. Nothing happens when the day
// lies outside the shown month, such as Up from the 3rd, or when it is a disabled future day: the
// focus stays put and the month doesn't turn.
void HistoryView::moveFocus(const QString& from, int days)
{
    const QString target = QStringLiteral("historyDay-") + Day::addDays(from, days);
    auto* cell = content() ? content()->findChild<HistoryDayCell*>(target) : nullptr;
    if (cell && cell->isEnabled())
        cell->setFocus(Qt::TabFocusReason);
}
