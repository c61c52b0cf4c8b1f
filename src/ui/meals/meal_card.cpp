/*
 * Shows one meal of a day as a card: its entries, their totals, a calorie figure in the header and
 * the buttons that add more. The constructor builds the fixed parts once, and showDay() then fills
 * them from the state and chooses which are visible; it has to run before the card shows a day's
 * data. Entry rows are kept between calls and refilled. The buttons don't use the shown day
 * directly but ask dayToActOn() when pressed. Results of the copy question go to the page, because
 * the card may have moved on to another day.
 */
#include "ui/meals/meal_card.h"

#include "core/enum_names.h"
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "domain/calc/macro_calculator.h"
#include "ui/common/chart/macro_line.h"
#include "ui/common/control/tonal_button.h"
#include "ui/common/list_card/flow_layout.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/day_page.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/confirm.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/foods/food_search_screen.h"
#include "ui/meals/create_meal_screen.h"
#include "ui/meals/entry_sheet.h"
#include "ui/meals/favourites_sheet.h"
#include "ui/recipes/recipes_screen.h"
#include "ui/theme/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Free functions have no tr() of their own; going through MealCard keeps these texts in the card's
// translation context.
QString cardTitle(MealType meal)
{
    return meal == MealType::snack ? MealCard::tr("Snacks (optional)") : label(meal);
}

// For use in the middle of a sentence: "Lunch" becomes "lunch", as in "No earlier lunch to copy
// yet."
QString mealWord(MealType meal)
{
    return label(meal).toLower();
}

// The sugar alcohol policy affects the net carbs alone; the other four figures are read as they
// are.
QString totalsText(const Nutrients& n, SugarAlcoholPolicy policy)
{
    return MealCard::tr("Protein %1 g · Fat %2 g · Total carbs %3 g · Fibre %4 g · Net carbs %5 g")
        .arg(Fmt::g(n.protein()), Fmt::g(n.fat()), Fmt::g(n.carbs()), Fmt::g(n.fibre()), Fmt::g(n.netCarbs(policy)));
}

QPushButton* outlined(const QString& text, const QString& name)
{
    auto* button = new QPushButton(text);
    TdTheme::setComponent(button, TdComponent::outlinedButton);
    button->setObjectName(name);
    return button;
}

QVBoxLayout* plainColumn(QWidget* box)
{
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

} // namespace

// One entry of the meal: its name, quantity and macros; a tap opens the entry sheet.
class MealEntryRow : public ListRow {
public:
    // A row starts out blank and gets its entry from showEntry(), so that one row can serve again
    // on later calls.
    explicit MealEntryRow(QWidget* parent) : ListRow({}, {}, parent)
    {
        setObjectName(QStringLiteral("mealEntry"));
        setLeadingIcon(MaterialIcon::restaurant, [] { return TdTheme::td().muted; });
        macros_ = new MacroLine(Nutrients(), SugarAlcoholPolicy::none);
        setDetail(macros_);
        setChevron(true);
        connect(this, &ListRow::tapped, this, [this] {
            // Empty until showEntry() has run, and a tap before that does nothing.
            if (entry_)
                showEntrySheet(this, entry_);
        });
    }

    // Rows are reused, so this sets everything that depends on the entry, the icon included;
    // whatever it left out would still show the previous content.
    void showEntry(const AppState& state, const Shared<DiaryEntry>& entry)
    {
        entry_ = entry;
        // The cast is unchecked. It relies on the leading view being the icon that the constructor
        // set, so giving the row another kind of leading view would break it.
        static_cast<IconView*>(leading())->setIcon(entry->kind == QStringLiteral("recipe") ? MaterialIcon::menuBook
                                                                                           : MaterialIcon::restaurant);
        // Before the texts: setting them reads the macros into the spoken name.
        macros_->setNutrients(entry->nutrients(), state.profile.sugarAlcohol);
        setTitle(entry->name);
        setSubtitle(state.quantityText(*entry));
    }

private:
    MacroLine* macros_;
    Shared<DiaryEntry> entry_;
};

// Puts a blank line between the heading and the list. For the names Oats and Milk the text is "Add
// 2 items from", the day and a colon, an empty line, then "• Oats" and "• Milk" on lines of their
// own.
QString copyMealQuestion(const QString& sourceDay, const QStringList& names)
{
    QString text =
        (names.size() == 1 ? MealCard::tr("Add %1 item from %2:\n") : MealCard::tr("Add %1 items from %2:\n"))
            .arg(QString::number(names.size()), Day::medium(sourceDay));
    for (const QString& name : names)
        text += QStringLiteral("\n• ") + name;
    return text;
}

MealCard::MealCard(MealType meal, QWidget* page, QWidget* parent)
    : SectionCard(nullptr, cardTitle(meal), parent), meal_(meal), page_(page)
{
    setObjectName(QStringLiteral("mealCard_") + enumName(meal));
    // The trailer before the content: a trailing view set later would move the content.
    trailer_ = new QWidget;
    auto* trailer = new QHBoxLayout(trailer_);
    trailer->setContentsMargins(0, 0, 0, 0);
    kcal_ = textLabel({}, TdTextRole::titleSmall, {.objectName = QStringLiteral("mealKcal")}, trailer_);
    trailer->addWidget(kcal_);
    guide_ = textLabel({}, TdTextRole::bodySmall, {.objectName = QStringLiteral("mealGuide")}, trailer_);
    TdTheme::setTextTone(guide_, TdTextTone::muted);
    trailer->addWidget(guide_);
    setTrailing(trailer_);

    auto* body = new QWidget(this);
    auto* column = plainColumn(body);
    const QString empty = meal == MealType::snack
                              ? tr("No snacks logged.")
                              : tr("Nothing logged for %1. Skipping a meal is fine.").arg(mealWord(meal));
    empty_ = textLabel(empty, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("mealEmpty")}, body);
    TdTheme::setTextTone(empty_, TdTextTone::muted);
    column->addWidget(empty_);
    entries_ = new QWidget(body);
    plainColumn(entries_);
    // The rows live in this container, which showDay() can hide as a whole when the meal is empty.
    entryRows_ = KeptRows<MealEntryRow>(entries_);
    column->addWidget(entries_);
    totalsBlock_ = new QWidget(body);
    QVBoxLayout* totals = plainColumn(totalsBlock_);
    totals->addSpacing(4);
    auto* divider = new QFrame(totalsBlock_);
    TdTheme::setComponent(divider, TdComponent::divider);
    totals->addWidget(divider);
    totals->addSpacing(8);
    totals_ =
        textLabel({}, TdTextRole::bodySmall, {.wrap = true, .objectName = QStringLiteral("mealTotals")}, totalsBlock_);
    TdTheme::setTextTone(totals_, TdTextTone::muted);
    totals->addWidget(totals_);
    column->addWidget(totalsBlock_);
    column->addSpacing(12);
    column->addWidget(buttonRow(body));
    setChild(body);
}

// Brings the whole card in line with the state for one day. It can be called again for the same
// day after a change, or for another day, without rebuilding the card.
void MealCard::showDay(AppState& state, const QString& day)
{
    day_ = day;
    const SharedList<DiaryEntry> entries = state.entriesForMeal(day, meal_);
    const bool logged = !entries.isEmpty();
    // Rows are matched to entries by id, a new one is made where none can be kept, and the last
    // callback fills each row. The callbacks borrow local variables by reference, so they must not
    // be stored beyond this call.
    entryRows_.show(
        int(entries.size()), [&entries](int i) { return entries[i]->id; },
        [this](int) { return new MealEntryRow(entries_); },
        [&](MealEntryRow* row, int i) { row->showEntry(state, entries[i]); });
    empty_->setVisible(!logged);
    entries_->setVisible(logged);
    totalsBlock_->setVisible(logged);
    if (logged)
        totals_->setText(totalsText(state.mealNutrients(day, meal_), state.profile.sugarAlcohol));

    // The header has three cases. With entries it shows the calories logged; with none, the meal's
    // share of the daily target as a guide; with none and no share set for this meal, nothing.
    const std::optional<double> share = state.mealSplit().get(meal_);
    if (logged)
        kcal_->setText(tr("%1 kcal").arg(Fmt::thousands(state.mealNutrients(day, meal_).kcal())));
    else if (share)
        guide_->setText(
            tr("Guide %1 kcal").arg(Fmt::thousands(MacroCalculator::mealShare(state.targets(), *share).kcal)));
    kcal_->setVisible(logged);
    guide_->setVisible(!logged && share);
    // Hidden as a whole when both labels are, so that an empty trailer takes no room beside the
    // title.
    trailer_->setVisible(logged || share);
}

QString MealCard::dayToActOn() const
{
    // The cast gives null both when the page has gone and when it is not a day page; either way
    // the day last shown is used.
    auto* dayPage = qobject_cast<DayPage*>(page_.data());
    return dayPage ? dayPage->dayToActOn() : day_;
}

// Looks up the latest earlier day with this meal, lists its entries in a question and copies them
// on a yes. The button serves as the anchor for the toast and the dialog.
void MealCard::copyPrevious(QPushButton* button)
{
    AppState& state = StateAccess::appRead();
    // Day and meal are fixed before the question is asked, so the copy lands on the day the user
    // pressed the button for, even if the page shows another one when the answer comes.
    const QString day = dayToActOn();
    const MealType meal = meal_;
    const std::optional<QString> source = state.previousMealDate(meal, day);
    if (!source) {
        toast(button, tr("No earlier %1 to copy yet.").arg(mealWord(meal)));
        return;
    }
    QStringList names;
    for (const Shared<DiaryEntry>& entry : state.entriesForMeal(*source, meal))
        names.append(entry->name);
    // The answer reaches the page, not the card: the card may show another day by then.
    confirm(button, tr("Copy"), copyMealQuestion(*source, names), tr("Copy previous %1?").arg(mealWord(meal)),
            {.destructive = false}, [page = page_, from = *source, day, meal](bool yes) {
                // Besides a no, this covers a page that was closed while the question was open:
                // nothing is copied then, as there is no place left to report it.
                if (!yes || !page)
                    return;
                StateAccess::appRead().copyMeal(from, meal, day, meal);
                toast(page, tr("Copied to %1.").arg(label(meal)));
            });
}

// Builds the five ways to add to this meal. Three push a screen, one asks a question and one opens
// a sheet; the flow layout wraps them on a narrow card.
QWidget* MealCard::buttonRow(QWidget* parent)
{
    auto* buttons = new QWidget(parent);
    auto* flow = new FlowLayout(buttons, 8, 4);
    QPushButton* addFood = makeTonalButton(tr("Add Food"), MaterialIcon::add);
    addFood->setObjectName(QStringLiteral("mealAddFood"));
    // The day is read at the press: the card follows the day shown.
    connect(addFood, &QPushButton::clicked, this, [this] {
        // Without a navigator above the card the press does nothing, and no screen is created that
        // nobody would own.
        if (Navigator* navigator = Navigator::of(this))
            navigator->push(new FoodSearchScreen(meal_, dayToActOn(), false));
    });
    flow->addWidget(addFood);

    // The library logs the portion itself (not return-only); its result needs nothing here.
    QPushButton* addRecipe = makeTonalButton(tr("Add Recipe"), MaterialIcon::menuBook);
    addRecipe->setObjectName(QStringLiteral("mealAddRecipe"));
    connect(addRecipe, &QPushButton::clicked, this, [this] {
        // The target is made at the press, from the day and meal of that moment, and travels with
        // the screen.
        if (Navigator* navigator = Navigator::of(this))
            navigator->push(new RecipesScreen(LogTarget{dayToActOn(), meal_}, false));
    });
    flow->addWidget(addRecipe);

    QPushButton* create = outlined(tr("Create Meal"), QStringLiteral("mealCreate"));
    connect(create, &QPushButton::clicked, this, [this] {
        if (Navigator* navigator = Navigator::of(this))
            navigator->push(new CreateMealScreen(meal_, dayToActOn()));
    });
    flow->addWidget(create);

    QPushButton* copy = outlined(tr("Copy Previous Meal"), QStringLiteral("mealCopyPrevious"));
    connect(copy, &QPushButton::clicked, this, [this, copy] { copyPrevious(copy); });
    flow->addWidget(copy);

    QPushButton* favourite = outlined(tr("Add Favourite"), QStringLiteral("mealAddFavourite"));
    connect(favourite, &QPushButton::clicked, this,
            [this, favourite] { showFavouritesSheet(favourite, meal_, dayToActOn()); });
    flow->addWidget(favourite);
    // In a dialog, Qt lets an auto-default button react to Enter; turning it off keeps a stray
    // Enter from starting one of these actions.
    for (QPushButton* button : {addFood, addRecipe, create, copy, favourite})
        button->setAutoDefault(false);
    // Four cards show the same buttons: each is named for its meal.
    const QString meal = label(meal_);
    addFood->setAccessibleName(tr("Add food to %1").arg(meal));
    addRecipe->setAccessibleName(tr("Add recipe to %1").arg(meal));
    create->setAccessibleName(tr("Create meal for %1").arg(meal));
    copy->setAccessibleName(tr("Copy previous meal to %1").arg(meal));
    favourite->setAccessibleName(tr("Add favourite to %1").arg(meal));
    return buttons;
}
