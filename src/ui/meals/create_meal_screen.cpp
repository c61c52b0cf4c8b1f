/*
 * Lets the user gather foods and recipes into one meal and store it, with or without logging it
 * for the given date. items_ is the source of everything variable: addItem() and removeItem()
 * change it and then call rebuild(), which discards and remakes the item list, the total and the
 * save buttons. The name field and the two add buttons are made once in the constructor, so a
 * typed name survives each rebuild. save() hands the items to the state and leaves the screen.
 */
#include "ui/meals/create_meal_screen.h"

#include "data/app_state/app_state.h"
#include "domain/models/diary_entry.h"
#include "ui/common/behaviour/clear_layout.h"
#include "ui/common/behaviour/tab_stops_in_place.h"
#include "ui/common/chart/macro_line.h"
#include "ui/common/control/field_label.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/common/nutrition/nutrition_table.h"
#include "ui/common/page/guarded.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/page_results.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/elided_label.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/foods/food_search_screen.h"
#include "ui/recipes/recipes_screen.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// A free function that borrows the screen's translation context. totalsCard() is its caller here
// and runs only with at least one item, so a count of 0 needs no wording of its own.
QString mealServingSentence(int count)
{
    if (count == 1)
        return CreateMealScreen::tr("Serving size: 1 meal, made up of the item above in the amounts shown.");
    return CreateMealScreen::tr("Serving size: 1 meal, made up of the %1 items above in the amounts shown.").arg(count);
}

CreateMealScreen::CreateMealScreen(MealType meal, QString date, QWidget* parent)
    : Page(tr("Create Meal"), parent), meal_(meal), date_(std::move(date))
{
    setObjectName(QStringLiteral("createMealScreen"));
    body_ = new PageBody;
    body_->setMaxWidth(760);

    auto* nameBox = new QWidget;
    auto* nameColumn = new QVBoxLayout(nameBox);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(4);
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("mealName"));
    name_->setPlaceholderText(tr("e.g. Chicken salad lunch"));
    nameColumn->addWidget(makeFieldLabel(tr("Meal name"), name_, nameBox));
    nameColumn->addWidget(name_);
    body_->addWidget(nameBox);

    // The variable content sits in two hosts, one above the add buttons for the items and one
    // below them for the total and saving. Each can be emptied without touching the buttons
    // between them.
    dynamicHost_ = new QWidget;
    dynamic_ = new QVBoxLayout(dynamicHost_);
    dynamic_->setContentsMargins(0, 0, 0, 0);
    dynamic_->setSpacing(12);
    body_->addWidget(dynamicHost_);

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    addFood_ = new QPushButton(tr("Add Food"));
    addFood_->setObjectName(QStringLiteral("addFood"));
    setButtonGlyph(addFood_, MaterialIcon::add, 18, &TdColorScheme::primary);
    addRecipe_ = new QPushButton(tr("Add Recipe"));
    addRecipe_->setObjectName(QStringLiteral("addRecipe"));
    setButtonGlyph(addRecipe_, MaterialIcon::menuBook, 18, &TdColorScheme::primary);
    // Equal stretch gives both buttons the same width, whatever their texts.
    for (QPushButton* button : {addFood_, addRecipe_}) {
        TdTheme::setComponent(button, TdComponent::outlinedButton);
        row->addWidget(button, 1);
    }
    connect(addFood_, &QPushButton::clicked, this, &CreateMealScreen::addFood);
    connect(addRecipe_, &QPushButton::clicked, this, &CreateMealScreen::addRecipe);
    body_->addWidget(buttons);

    auto* afterHost = new QWidget;
    afterHost->setObjectName(QStringLiteral("mealTotalArea"));
    after_ = afterHost;
    body_->addWidget(afterHost);
    // Has to be a QVBoxLayout, because rebuild() casts this host's layout to that type without a
    // check.
    new QVBoxLayout(afterHost);
    afterHost->layout()->setContentsMargins(0, 0, 0, 0);
    afterHost->layout()->setSpacing(0);

    setBody(body_);
    // Comes last, since it clears and fills both hosts and needs their layouts in place.
    rebuild();
}

void CreateMealScreen::addFood()
{
    // The search is pushed for a result: the chosen entry comes back to the callback, which adds
    // it to this meal.
    if (Navigator* navigator = Navigator::of(this))
        navigator->push<DiaryResult>(new FoodSearchScreen(meal_, date_, true),
                                     guarded(this, [this](std::optional<DiaryResult> entry) {
                                         // There may be no result at all, or a result holding a
                                         // null pointer; both are tested so that items_ holds only
                                         // real entries.
                                         if (entry && *entry)
                                             addItem(*entry);
                                     }));
}

void CreateMealScreen::addRecipe()
{
    // A recipe comes back as a diary entry too, so the rest of the screen treats it exactly like a
    // food.
    if (Navigator* navigator = Navigator::of(this))
        navigator->push<DiaryResult>(new RecipesScreen(LogTarget{date_, meal_}, true),
                                     guarded(this, [this](std::optional<DiaryResult> entry) {
                                         if (entry && *entry)
                                             addItem(*entry);
                                     }));
}

void CreateMealScreen::addItem(std::shared_ptr<DiaryEntry> entry)
{
    // Entries are not merged: adding the same food twice gives two rows, each of which can be
    // removed on its own.
    items_.append(std::move(entry));
    rebuild();
}

void CreateMealScreen::removeItem(int index)
{
    // The index comes from a button made for an earlier state of the list, so it is checked before
    // use.
    if (index < 0 || index >= items_.size())
        return;
    items_.removeAt(index);
    // The rebuild also renumbers the rows: after removing item 1 of 0, 1 and 2, the former item 2
    // gets a new button with index 1.
    rebuild();
}

void CreateMealScreen::save(bool andLog)
{
    // A meal needs at least one item. The save buttons are absent from an empty meal, and this
    // check covers any other call.
    if (items_.isEmpty())
        return;
    AppState& state = StateAccess::appRead();
    // Trimmed first, so a name of spaces alone counts as empty and is replaced by one made from
    // the meal's label.
    QString name = name_->text().trimmed();
    if (name.isEmpty())
        name = tr("%1 meal").arg(label(meal_));
    const auto saved = state.saveMeal(name, items_, favourite_);
    // Logging works on the stored meal that saveMeal() returned, so it has to follow the saving
    // and is skipped when nothing came back.
    if (andLog && saved)
        state.logMeal(*saved, meal_, date_);
    const QString message = andLog ? tr("Saved and added to %1.").arg(label(meal_)) : tr("Meal saved.");
    // Fetched before back(), because the message belongs to the window that remains and not to the
    // screen being left.
    QWidget* window = this->window();
    back();
    toast(window, message);
}

QWidget* CreateMealScreen::itemsCard()
{
    // Read once per card, so all rows count sugar alcohols by the same rule.
    const SugarAlcoholPolicy policy = StateAccess::appRead().profile.sugarAlcohol;
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    for (int i = 0; i < items_.size(); ++i) {
        const DiaryEntry& item = *items_[i];
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(2);
        auto* name = new ElidedLabel(item.name, 2);
        name->setObjectName(QStringLiteral("mealItemName"));
        TdTheme::setTextRole(name, TdTextRole::bodyLarge);
        lines->addWidget(name);
        lines->addWidget(textLabel(StateAccess::appRead().quantityText(item), TdTextRole::bodySmall,
                                   {.objectName = QStringLiteral("mealItemQuantity")}));
        lines->addWidget(new MacroLine(item.nutrients(), policy));
        row->addLayout(lines, 1);
        auto* remove = new IconButton(MaterialIcon::close, tr("Remove"));
        remove->setObjectName(QStringLiteral("removeMealItem"));
        // Captures the position by value. It stays right because every change to items_ is
        // followed by a rebuild that makes new buttons.
        connect(remove, &IconButton::clicked, this, [this, i] { removeItem(i); });
        row->addWidget(remove, 0, Qt::AlignVCenter);
        column->addLayout(row);
    }
    auto* card = new SectionCard(list);
    card->setObjectName(QStringLiteral("mealItems"));
    return card;
}

QWidget* CreateMealScreen::totalsCard()
{
    const SugarAlcoholPolicy policy = StateAccess::appRead().profile.sugarAlcohol;
    Nutrients sum;
    // Starts from a default Nutrients and adds item by item. std::as_const keeps the loop from
    // detaching the Qt list, which would copy it if it were shared.
    for (const auto& item : std::as_const(items_))
        sum = sum + item->nutrients();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Takes its count from items_, so the sentence agrees with the rows listed above.
    column->addWidget(textLabel(mealServingSentence(int(items_.size())), TdTextRole::bodyMedium,
                                {.wrap = true, .objectName = QStringLiteral("mealServing")}));
    column->addWidget(new NutritionTable(sum, policy, true));
    auto* card = new SectionCard(content, tr("Meal total"));
    card->setObjectName(QStringLiteral("mealTotal"));
    return card;
}

void CreateMealScreen::rebuild()
{
    // Both areas are emptied before anything is added, otherwise each change would stack new cards
    // below the old ones.
    clearLayout(dynamic_);
    auto* afterLayout = static_cast<QVBoxLayout*>(after_->layout());
    clearLayout(afterLayout);
    // The widgets these pointers named have just been cleared away. Resetting them all also shows
    // which state the screen is in: with no items only empty_ is set again.
    empty_ = nullptr;
    total_ = nullptr;
    favouriteRow_ = nullptr;
    saveAndLog_ = nullptr;
    save_ = nullptr;

    if (items_.isEmpty()) {
        empty_ = new EmptyState(MaterialIcon::restaurantMenu, tr("Add foods or recipes"),
                                tr("Combine items into one meal you can reuse."));
        empty_->setObjectName(QStringLiteral("createMealEmpty"));
        dynamic_->addWidget(empty_);
        // Leaving here keeps the lower area empty, so without items there is no total and no save
        // button.
        return;
    }
    dynamic_->addWidget(itemsCard());

    total_ = totalsCard();
    afterLayout->addWidget(total_);
    afterLayout->addSpacing(12);
    // Starts from favourite_, which the handler below updates, so the choice survives the row
    // being remade when an item is added or removed.
    favouriteRow_ = new SwitchRow(tr("Add to favourite meals"), {}, favourite_);
    favouriteRow_->setObjectName(QStringLiteral("favouriteMeal"));
    connect(favouriteRow_, &SwitchRow::toggled, this, [this](bool on) { favourite_ = on; });
    afterLayout->addWidget(favouriteRow_);
    afterLayout->addSpacing(12);
    saveAndLog_ = new QPushButton(tr("Save and add to %1").arg(label(meal_)));
    saveAndLog_->setObjectName(QStringLiteral("saveAndLog"));
    // Both buttons share save(); the flag decides whether the meal is also logged and which
    // message appears.
    connect(saveAndLog_, &QPushButton::clicked, this, [this] { save(true); });
    afterLayout->addWidget(saveAndLog_);
    afterLayout->addSpacing(8);
    save_ = new QPushButton(tr("Save for later only"));
    save_->setObjectName(QStringLiteral("saveForLater"));
    TdTheme::setComponent(save_, TdComponent::outlinedButton);
    connect(save_, &QPushButton::clicked, this, [this] { save(false); });
    afterLayout->addWidget(save_);
    // Qt puts newly made widgets at the end of the Tab order, so after a rebuild the remove
    // buttons would come after the add buttons, although they stand above them. Both calls wait
    // until the two areas are filled.
    putTabStopsInPlace(dynamicHost_);
    putTabStopsInPlace(after_);
}
