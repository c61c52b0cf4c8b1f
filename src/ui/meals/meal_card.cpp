#include "ui/meals/meal_card.h"

#include "core/enum_names.h"
#include "core/theme.h"
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "domain/calc/macro_calculator.h"
#include "ui/common/confirm.h"
#include "ui/common/flow_layout.h"
#include "ui/common/list_row.h"
#include "ui/common/macro_line.h"
#include "ui/common/navigator.h"
#include "ui/common/section_card.h"
#include "ui/common/state_access.h"
#include "ui/common/text_label.h"
#include "ui/common/toast.h"
#include "ui/common/tonal_button.h"
#include "ui/foods/food_search_screen.h"
#include "ui/meals/create_meal_screen.h"
#include "ui/meals/entry_sheet.h"
#include "ui/meals/favourites_sheet.h"
#include "ui/recipes/recipes_screen.h"

#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString cardTitle(MealType meal)
{
    return meal == MealType::snack ? QStringLiteral("Snacks (optional)") : label(meal);
}

QString mealWord(MealType meal)
{
    return label(meal).toLower();
}

QString totalsText(const Nutrients& n, SugarAlcoholPolicy policy)
{
    return QStringLiteral("Protein %1 g · Fat %2 g · Total carbs %3 g · Fibre %4 g · Net carbs %5 g")
        .arg(Fmt::g(n.protein()), Fmt::g(n.fat()), Fmt::g(n.carbs()), Fmt::g(n.fibre()), Fmt::g(n.netCarbs(policy)));
}

QWidget* trailer(AppState& state, const QString& day, MealType meal, bool hasEntries)
{
    if (hasEntries) {
        return textLabel(Fmt::thousands(state.mealNutrients(day, meal).kcal()) + QStringLiteral(" kcal"),
                         TdTextRole::titleSmall, {.objectName = QStringLiteral("mealKcal")});
    }
    const std::optional<double> share = state.mealSplit().get(meal);
    if (!share)
        return nullptr;
    QLabel* guide =
        textLabel(QStringLiteral("Guide ") + Fmt::thousands(MacroCalculator::mealShare(state.targets(), *share).kcal) +
                      QStringLiteral(" kcal"),
                  TdTextRole::bodySmall, {.objectName = QStringLiteral("mealGuide")});
    TdTheme::setTextTone(guide, TdTextTone::muted);
    return guide;
}

ListRow* entryRow(const AppState& state, const Shared<DiaryEntry>& entry)
{
    auto* row = new ListRow(entry->name, state.quantityText(*entry));
    row->setObjectName(QStringLiteral("mealEntry"));
    row->setLeadingIcon(entry->kind == QStringLiteral("recipe") ? MaterialIcon::menuBook : MaterialIcon::restaurant,
                        [] { return TdTheme::td().muted; });
    row->setDetail(new MacroLine(entry->nutrients(), state.profile.sugarAlcohol));
    row->setChevron(true);
    QObject::connect(row, &ListRow::tapped, row, [row, entry] { showEntrySheet(row, entry); });
    return row;
}

void copyPrevious(QPushButton* button, const QString& day, MealType meal, QPointer<QWidget> page)
{
    AppState& state = StateAccess::appRead();
    const std::optional<QString> source = state.previousMealDate(meal, day);
    if (!source) {
        toast(button, QStringLiteral("No earlier %1 to copy yet.").arg(mealWord(meal)));
        return;
    }
    QStringList names;
    for (const Shared<DiaryEntry>& entry : state.entriesForMeal(*source, meal))
        names.append(entry->name);
    // The answer reaches the page, not the card: the card may be rebuilt while the dialog is open.
    confirm(button, QStringLiteral("Copy"), copyMealQuestion(*source, names),
            QStringLiteral("Copy previous %1?").arg(mealWord(meal)), {.destructive = false},
            [page, from = *source, day, meal](bool yes) {
                if (!yes || !page)
                    return;
                StateAccess::appRead().copyMeal(from, meal, day, meal);
                toast(page, QStringLiteral("Copied to %1.").arg(label(meal)));
            });
}

QPushButton* outlined(const QString& text, const QString& name)
{
    auto* button = new QPushButton(text);
    TdTheme::setComponent(button, TdComponent::outlinedButton);
    button->setObjectName(name);
    return button;
}

QWidget* buttonRow(const QString& day, MealType meal, QWidget* page)
{
    auto* buttons = new QWidget;
    auto* flow = new FlowLayout(buttons, 8, 4);
    QPushButton* addFood = makeTonalButton(QStringLiteral("Add Food"), MaterialIcon::add);
    addFood->setObjectName(QStringLiteral("mealAddFood"));
    QObject::connect(addFood, &QPushButton::clicked, addFood, [addFood, day, meal] {
        if (Navigator* navigator = Navigator::of(addFood))
            navigator->push(new FoodSearchScreen(meal, day, false));
    });
    flow->addWidget(addFood);

    // The library logs the portion itself (not return-only); its result needs nothing here.
    QPushButton* addRecipe = makeTonalButton(QStringLiteral("Add Recipe"), MaterialIcon::menuBook);
    addRecipe->setObjectName(QStringLiteral("mealAddRecipe"));
    QObject::connect(addRecipe, &QPushButton::clicked, addRecipe, [addRecipe, day, meal] {
        if (Navigator* navigator = Navigator::of(addRecipe))
            navigator->push(new RecipesScreen(LogTarget{day, meal}, false));
    });
    flow->addWidget(addRecipe);

    QPushButton* create = outlined(QStringLiteral("Create Meal"), QStringLiteral("mealCreate"));
    QObject::connect(create, &QPushButton::clicked, create, [create, day, meal] {
        if (Navigator* navigator = Navigator::of(create))
            navigator->push(new CreateMealScreen(meal, day));
    });
    flow->addWidget(create);

    QPushButton* copy = outlined(QStringLiteral("Copy Previous Meal"), QStringLiteral("mealCopyPrevious"));
    QObject::connect(copy, &QPushButton::clicked, copy,
                     [copy, day, meal, page = QPointer<QWidget>(page)] { copyPrevious(copy, day, meal, page); });
    flow->addWidget(copy);

    QPushButton* favourite = outlined(QStringLiteral("Add Favourite"), QStringLiteral("mealAddFavourite"));
    QObject::connect(favourite, &QPushButton::clicked, favourite,
                     [favourite, day, meal] { showFavouritesSheet(favourite, meal, day); });
    flow->addWidget(favourite);
    for (QPushButton* button : {addFood, addRecipe, create, copy, favourite})
        button->setAutoDefault(false);
    return buttons;
}

} // namespace

QString copyMealQuestion(const QString& sourceDay, const QStringList& names)
{
    QString text =
        QStringLiteral("Add %1 %2 from %3:\n")
            .arg(names.size())
            .arg(names.size() == 1 ? QStringLiteral("item") : QStringLiteral("items"), Day::medium(sourceDay));
    for (const QString& name : names)
        text += QStringLiteral("\n• ") + name;
    return text;
}

SectionCard* mealCard(AppState& state, const QString& day, MealType meal, QWidget* page)
{
    const SharedList<DiaryEntry> entries = state.entriesForMeal(day, meal);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (entries.isEmpty()) {
        const QString empty =
            meal == MealType::snack
                ? QStringLiteral("No snacks logged.")
                : QStringLiteral("Nothing logged for %1. Skipping a meal is fine.").arg(mealWord(meal));
        QLabel* note =
            textLabel(empty, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("mealEmpty")});
        TdTheme::setTextTone(note, TdTextTone::muted);
        column->addWidget(note);
    } else {
        for (const Shared<DiaryEntry>& entry : entries)
            column->addWidget(entryRow(state, entry));
        column->addSpacing(4);
        auto* divider = new QFrame;
        TdTheme::setComponent(divider, TdComponent::divider);
        column->addWidget(divider);
        column->addSpacing(8);
        QLabel* totals = textLabel(totalsText(state.mealNutrients(day, meal), state.profile.sugarAlcohol),
                                   TdTextRole::bodySmall, {.wrap = true, .objectName = QStringLiteral("mealTotals")});
        TdTheme::setTextTone(totals, TdTextTone::muted);
        column->addWidget(totals);
    }
    column->addSpacing(12);
    column->addWidget(buttonRow(day, meal, page));

    auto* card = new SectionCard(body, cardTitle(meal));
    card->setObjectName(QStringLiteral("mealCard_") + enumName(meal));
    if (QWidget* trailing = trailer(state, day, meal, !entries.isEmpty()))
        card->setTrailing(trailing);
    return card;
}
