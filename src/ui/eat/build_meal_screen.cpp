/*
 * Proposes whole meals for one meal of the day and logs the one picked. The constructor copies the
 * catalog's builder foods once and hands over refresh() as a callback; refresh() works out the
 * meal's target, asks the engine for meals and puts a new content widget in the page body. The
 * seed is the one engine input the screen changes itself: the button under the cards raises it and
 * refreshes. A card's Add button logs its meal, goes back and then shows a toast on the window.
 */
#include "ui/eat/build_meal_screen.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/state_engines.h"
#include "data/catalog/catalog.h"
#include "domain/meal_engine/meal_engine.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* mutedText(const QString& text, TdTextRole role = TdTextRole::bodySmall)
{
    QLabel* label = textLabel(text, role, {.wrap = true});
    TdTheme::setTextTone(label, TdTextTone::muted);
    return label;
}

QWidget* itemRow(const BuiltItem& item)
{
    // The row has no parent here; the layout it is added to takes it over.
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("builtItem"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(8);
    QLabel* grams = textLabel(BuildMealScreen::tr("%1 g").arg(Fmt::g(item.grams)), TdTextRole::bodyMedium);
    // A fixed width lines the food names up from row to row, whatever the number of digits.
    grams->setFixedWidth(64);
    layout->addWidget(grams);
    layout->addWidget(textLabel(item.food.label, TdTextRole::bodyMedium, {.wrap = true}), 1);
    layout->addWidget(
        textLabel(BuildMealScreen::tr("%1 kcal").arg(Fmt::thousands(item.food.food->forGrams(item.grams).kcal())),
                  TdTextRole::bodyMedium));
    return row;
}

} // namespace

QString buildMealAimLine(double kcal, double protein, double netCarbs, MealType meal)
{
    // The meal's name is lower-cased because it stands inside the sentence. One arg() call fills
    // all four places in a single pass, so a "%" in an inserted text can't be taken for a place
    // marker.
    return BuildMealScreen::tr("Aiming for about %1 kcal with %2 g protein and up to %3 g net carbs for %4.")
        .arg(Fmt::kcal(kcal), Fmt::g(protein), Fmt::g(netCarbs), label(meal).toLower());
}

BuildMealScreen::BuildMealScreen(MealType meal, EatFilters filters, QWidget* parent)
    : Page(tr("Build a Meal for Me"), parent), meal_(meal), filters_(std::move(filters))
{
    setObjectName(QStringLiteral("buildMealScreen"));
    AppState& state = StateAccess::app(this, [this] { refresh(); });
    // Copied by value because buildMeals() takes a list of BuilderFood, not the catalog's
    // pointers. Later refreshes reuse this list.
    for (const auto& food : state.catalog().builderFoods())
        foods_.append(*food);
    body_ = new PageBody;
    setBody(body_);
    // refresh() adds to body_ without a null check, so this first call has to follow its creation.
    refresh();
}

void BuildMealScreen::showSomethingElse()
{
    ++seed_;
    refresh();
}

void BuildMealScreen::refresh()
{
    // The state is read anew on each call, so the target, the meals and the day handed to the
    // cards belong together.
    AppState& state = StateAccess::appRead();
    const QString day = state.today();
    const Remaining remaining = state.remaining(day);
    const Targets target = MealEngine::mealTarget(state.loggedMeals(day), meal_, remaining, state.mealSplit());
    const QList<BuiltMeal> meals =
        StateEngines::meals().buildMeals(filters_, foods_, state.profile, remaining, seed_, target);

    // The old content is hidden at once because deleteLater() keeps it alive until control returns
    // to the event loop. An immediate delete would destroy the "Show Me Something Else" button
    // while its own click is still running this refresh.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget;
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(textLabel(buildMealAimLine(target.kcal, target.protein, target.netCarbs, meal_),
                                TdTextRole::bodyLarge, {.wrap = true, .objectName = QStringLiteral("buildMealAim")}));
    // Without meals the button for other choices is left out too, and the note on quantities still
    // closes the page.
    if (meals.isEmpty()) {
        column->addWidget(new EmptyState(MaterialIcon::restaurantMenu, tr("Nothing sensible fits right now"),
                                         tr("There is too little left in today's targets to build a "
                                            "practical meal, or your preferences exclude the basic foods "
                                            "used here.")));
    } else {
        for (const BuiltMeal& built : meals)
            column->addWidget(mealCard(built, day));
        auto* other = new QPushButton(tr("Show Me Something Else"));
        other->setObjectName(QStringLiteral("buildMealOther"));
        TdTheme::setComponent(other, TdComponent::outlinedButton);
        setButtonGlyph(other, MaterialIcon::refresh, 18, &TdColorScheme::primary);
        connect(other, &QPushButton::clicked, this, &BuildMealScreen::showSomethingElse);
        column->addWidget(other, 0, Qt::AlignLeft);
    }
    column->addWidget(mutedText(tr("Quantities are cooked weights. Food values come from the Canadian "
                                   "Nutrient File and totals are calculated from them.")));
    body_->addWidget(content_);
}

QWidget* BuildMealScreen::mealCard(const BuiltMeal& built, const QString& day)
{
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(mutedText(built.formula));
    for (const BuiltItem& item : built.items)
        column->addWidget(itemRow(item));
    auto* rule = new QFrame;
    TdTheme::setComponent(rule, TdComponent::divider);
    column->addWidget(rule);
    column->addWidget(textLabel(tr("Serving size: 1 meal, %1 g in total").arg(Fmt::g(built.grams())),
                                TdTextRole::bodyMedium, {.objectName = QStringLiteral("builtServing")}));
    const Nutrients n = built.nutrients();
    // Only net carbs depend on how the profile counts sugar alcohols, so the policy goes to
    // netCarbs() alone.
    const SugarAlcoholPolicy policy = StateAccess::appRead().profile.sugarAlcohol;
    column->addWidget(
        textLabel(tr("Total: %1 kcal · Protein %2 g · Fat %3 g · Total Carbs %4 g · Fibre %5 g · Net Carbs %6 g")
                      .arg(Fmt::thousands(n.kcal()), Fmt::g(n.protein()), Fmt::g(n.fat()), Fmt::g(n.carbs()),
                           Fmt::g(n.fibre()), Fmt::g(n.netCarbs(policy))),
                  TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("builtTotals")}));
    auto* add = new QPushButton(tr("Add Complete Meal"));
    add->setObjectName(QStringLiteral("builtAdd"));
    add->setAccessibleName(tr("Add Complete Meal: %1 to %2").arg(built.name, label(meal_)));
    TdTheme::setComponent(add, TdComponent::filledButton);
    // The meal and the day are captured by value: `built` refers to an element of a list local to
    // refresh(), gone by the time of a click. The day stays the one the meal was built for, even
    // if the date has changed since.
    connect(add, &QPushButton::clicked, this, [this, built, day] {
        StateAccess::appRead().logBuiltMeal(built, meal_, day);
        // The window and the message are fetched before back(), after which this page may have
        // left its window or be gone. From there on only these locals are used, and the QPointer
        // reads null if the window itself was destroyed.
        QPointer<QWidget> window = this->window();
        const QString message = tr("Added to %1.").arg(label(meal_));
        back();
        if (window)
            toast(window, message);
    });
    column->addWidget(add);
    auto* card = new SectionCard(inner, built.name);
    card->setObjectName(QStringLiteral("builtMealCard"));
    return card;
}
