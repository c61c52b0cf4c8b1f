/*
 * Lets the user enter a recipe's details and ingredients and builds a new Recipe from them, with
 * its nutrition calculated from the ingredients instead of typed. Ingredients and tags live in
 * items_ and tags_, while the other values stay in their widgets until they are read. A change to
 * items_ has to be followed by refreshItems() and refreshNutrition(), which make the rows and the
 * nutrition card again. checkFields() is registered with the page as the check on the typed
 * fields; submit() itself insists on at least one ingredient, then saves what built() returns and
 * finishes the page with it.
 */
#include "ui/recipes/custom_recipe_form.h"

#include "data/app_state/app_state.h"
#include "data/store/new_id.h"
#include "domain/models/diary_entry.h"
#include "domain/recipe_scaler/recipe_nutrition.h"
#include "ui/common/behaviour/clear_layout.h"
#include "ui/common/behaviour/tab_stops_in_place.h"
#include "ui/common/chart/macro_text.h"
#include "ui/common/control/drop_down_field.h"
#include "ui/common/control/field_label.h"
#include "ui/common/control/filter_chips.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/multi_line_edit.h"
#include "ui/common/control/num_field.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/nutrition/nutrition_table.h"
#include "ui/common/nutrition/source_chip.h"
#include "ui/common/page/guarded.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/foods/food_search_screen.h"
#include "ui/recipes/custom_recipe_rules.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Rules = CustomRecipeRules;

namespace {

// A missing time gives an empty text, which keeps it apart from a time of 0 minutes.
QString minutesText(std::optional<int> minutes)
{
    return minutes ? QString::number(*minutes) : QString();
}

// A field's label above it, the field and, where given, its message line.
QWidget* labelled(const QString& label, QWidget* field, QWidget* parent)
{
    auto* view = new QWidget(parent);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(makeFieldLabel(label, field, view));
    // The field arrives as a child of the outer column; from here on it belongs to this view,
    // along with its label.
    field->setParent(view);
    column->addWidget(field);
    return view;
}

} // namespace

// A null recipe means a new one. The title can still test the parameter although recipe_ takes it
// by move, because the base class is initialised before the members.
CustomRecipeForm::CustomRecipeForm(std::shared_ptr<const Recipe> recipe, QWidget* parent)
    : ResultPage(recipe ? tr("Edit Recipe") : tr("Create Recipe"), parent), recipe_(std::move(recipe))
{
    setObjectName(QStringLiteral("customRecipeForm"));
    setSavedMessage(tr("Recipe saved."));
    // Only the parts that read the state's sugar alcohol policy are made again, so text already
    // typed is left alone.
    StateAccess::app(this, [this] {
        refreshItems();
        refreshNutrition();
    });
    if (recipe_) {
        // The category is kept by the meal field, so it is left out here, and so are repeats: a
        // Dinner recipe tagged Dinner, Quick, Quick starts with Quick alone.
        for (const QString& tag : recipe_->tags)
            if (tag != recipe_->category && !tags_.contains(tag))
                tags_.append(tag);
        items_ = recipe_->items;
    }

    // Made with their parents at once, so that Tab walks the fields in the order made here.
    auto* body = new PageBody(this);
    body->column()->setSpacing(16);
    QWidget* column = body->columnWidget();

    body->addWidget(buildNameField(column));

    description_ = makeMultiLineEdit(2, column);
    description_->setObjectName(QStringLiteral("recipeDescriptionEdit"));
    if (recipe_ && recipe_->description)
        description_->setPlainText(*recipe_->description);
    body->addWidget(labelled(tr("Short description (optional)"), description_, column));

    meal_ = new DropDownField(tr("Meal"), column);
    meal_->setObjectName(QStringLiteral("recipeMealField"));
    QStringList meals = Rules::meals();
    const QString category = recipe_ ? recipe_->category : QStringLiteral("Dinner");
    if (!meals.contains(category))
        meals.append(category); // a category of another kind stays as it was
    meal_->setItems(meals);
    meal_->setValue(category);
    body->addWidget(meal_);

    auto* categories = new QWidget(column);
    auto* categoriesColumn = new QVBoxLayout(categories);
    categoriesColumn->setContentsMargins(0, 0, 0, 0);
    categoriesColumn->setSpacing(8);
    categoriesColumn->addWidget(textLabel(tr("Categories (optional)"), TdTextRole::titleSmall, {}, categories));
    QList<int> selected;
    // The chips work by index, so the tags are looked up among the labels. A tag without a chip
    // selects nothing but stays in tags_ and reaches built().
    for (int i = 0; i < Rules::categories().size(); ++i)
        if (tags_.contains(Rules::categories()[i]))
            selected.append(i);
    chips_ = new FilterChips(Rules::categories(), selected, ChipFlow::wrap, categories);
    chips_->setObjectName(QStringLiteral("recipeCategoryChips"));
    connect(chips_, &FilterChips::changed, this, &CustomRecipeForm::chipsChanged);
    categoriesColumn->addWidget(chips_);
    body->addWidget(categories);

    body->addWidget(buildNumbersRow(column));

    body->addWidget(new SectionHeader(tr("Ingredients"), {}, column));
    hint_ = textLabel(tr("Add foods from the database with their quantities. The recipe's nutrition is "
                         "calculated from them."),
                      TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("recipeIngredientsHint")},
                      column);
    TdTheme::setTextTone(hint_, TdTextTone::muted);
    body->addWidget(hint_);
    // The rows have a container of their own, so they can be cleared and made again without
    // disturbing the fields around them.
    itemList_ = new QWidget(column);
    itemList_->setObjectName(QStringLiteral("recipeItems"));
    itemRows_ = new QVBoxLayout(itemList_);
    itemRows_->setContentsMargins(0, 0, 0, 0);
    itemRows_->setSpacing(0);
    body->addWidget(itemList_);
    addIngredient_ = new QPushButton(tr("Add ingredient"), column);
    addIngredient_->setObjectName(QStringLiteral("recipeAddIngredient"));
    // Inside a QDialog an auto-default button can be pressed by Enter from another field; this one
    // should act only when used directly.
    addIngredient_->setAutoDefault(false);
    TdTheme::setComponent(addIngredient_, TdComponent::outlinedButton);
    setButtonGlyph(addIngredient_, MaterialIcon::add, 18, &TdColorScheme::primary);
    connect(addIngredient_, &QPushButton::clicked, this, &CustomRecipeForm::addIngredient);
    body->addWidget(addIngredient_, Qt::AlignLeft);

    body->addWidget(new SectionHeader(tr("Directions"), {}, column));
    directions_ = makeMultiLineEdit(6, column);
    directions_->setObjectName(QStringLiteral("recipeDirectionsEdit"));
    directions_->setPlaceholderText(tr("One step per line"));
    directions_->setAccessibleName(tr("Directions"));
    // Joined with line breaks because built() passes the whole text to Rules::steps() to get the
    // list back.
    if (recipe_)
        directions_->setPlainText(recipe_->steps.join(QLatin1Char('\n')));
    body->addWidget(directions_);

    // Left empty here; refreshNutrition() puts the card in and hides the slot while there are no
    // ingredients.
    nutritionSlot_ = new QWidget(column);
    nutritionLayout_ = new QVBoxLayout(nutritionSlot_);
    nutritionLayout_->setContentsMargins(0, 0, 0, 0);
    body->addWidget(nutritionSlot_);

    QPushButton* save = makeSaveButton(tr("Save recipe"), column);
    save->setObjectName(QStringLiteral("recipeSave"));
    save->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    body->addWidget(save);

    addCheck([this] { return checkFields(); });
    setBody(body);
    // These run last because they need the rows' layout, the hint, the nutrition slot and the
    // servings field made above.
    refreshItems();
    refreshNutrition();
}

QWidget* CustomRecipeForm::buildNameField(QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("recipeNameField"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    name_ = new QLineEdit(view);
    name_->setObjectName(QStringLiteral("recipeNameEdit"));
    if (recipe_)
        name_->setText(recipe_->name);
    column->addWidget(makeFieldLabel(tr("Recipe name"), name_, view));
    column->addWidget(name_);
    nameMessage_ = std::make_unique<FieldMessage>(name_, view, QStringLiteral("recipeNameError"));
    column->addWidget(nameMessage_->label());
    // The error goes as soon as the name holds more than spaces, but an emptied name is not
    // reported until checkFields() runs. textEdited is not emitted for setText(), so filling in
    // the name never gets here.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.trimmed().isEmpty())
            nameMessage_->setError({});
    });
    return view;
}

QWidget* CustomRecipeForm::buildNumbersRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("recipeNumbersRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    servings_ = new NumField(tr("Servings"), row);
    servings_->setObjectName(QStringLiteral("recipeServingsField"));
    servings_->setRequired(true);
    servings_->setMin(Rules::minServings);
    servings_->setMax(Rules::maxServings);
    servings_->setText(recipe_ ? QString::number(recipe_->servings) : QStringLiteral("2"));
    // Servings divide the totals, so editing them changes the card. The times do not appear on it
    // and need no such connection.
    connect(servings_, &NumField::edited, this, &CustomRecipeForm::refreshNutrition);

    prep_ = new NumField(tr("Prep"), row);
    prep_->setObjectName(QStringLiteral("recipePrepField"));
    cook_ = new NumField(tr("Cook"), row);
    cook_->setObjectName(QStringLiteral("recipeCookField"));
    // Neither time is marked as required, unlike the servings, and a recipe without one leaves its
    // field empty.
    for (NumField* field : {prep_, cook_}) {
        field->setSuffix(QStringLiteral("min"));
        field->setMin(0);
        field->setMax(Rules::maxMinutes);
    }
    if (recipe_) {
        prep_->setText(minutesText(recipe_->prep));
        cook_->setText(minutesText(recipe_->cook));
    }
    // Equal stretch shares the width among the three, and top alignment keeps them level if one
    // grows taller than the others.
    for (NumField* field : {servings_, prep_, cook_})
        layout->addWidget(field, 1, Qt::AlignTop);
    return row;
}

QString CustomRecipeForm::category() const
{
    return meal_->value();
}

bool CustomRecipeForm::checkFields()
{
    const bool named = !name_->text().trimmed().isEmpty();
    nameMessage_->setError(named ? QString() : tr("Enter a name"));
    // Every field shows its message; the focus goes to the first that failed.
    QWidget* first = named ? nullptr : name_;
    // validate() must stand first in the condition: with the test of first before it, the fields
    // after the first failure would be skipped and show no message.
    for (NumField* field : {servings_, prep_, cook_})
        if (!field->validate() && !first)
            first = field->lineEdit();
    if (first)
        first->setFocus(Qt::OtherFocusReason);
    return !first;
}

void CustomRecipeForm::chipsChanged()
{
    // Brings tags_ in line with every chip, whichever one changed. Only labels that have a chip
    // are added or removed, so an edited recipe's other tags survive, and the test before
    // appending prevents repeats.
    const QStringList& labels = Rules::categories();
    for (int i = 0; i < labels.size(); ++i) {
        const bool chosen = chips_->isSelected(i);
        if (chosen && !tags_.contains(labels[i]))
            tags_.append(labels[i]);
        else if (!chosen)
            tags_.removeAll(labels[i]);
    }
}

void CustomRecipeForm::addIngredient()
{
    // Without a navigator there is no place to open the search, so the click does nothing.
    Navigator* navigator = Navigator::of(this);
    if (!navigator)
        return;
    // Only the entry's food and quantity are used; the meal and day are the search's own.
    navigator->push<DiaryResult>(new FoodSearchScreen(MealType::dinner, StateAccess::appRead().today(), true),
                                 guarded(this, [this](std::optional<DiaryResult> entry) {
                                     // Two kinds of empty result are possible: no result at all,
                                     // or a result holding no entry. Both leave the ingredients
                                     // unchanged.
                                     if (entry && *entry)
                                         addItem(**entry);
                                 }));
}

void CustomRecipeForm::addItem(const DiaryEntry& entry)
{
    // The nutrients are stored for the whole quantity: 150 units at 2 kcal each are kept as 300
    // kcal. The sums in refreshNutrition() and built() therefore add the items without multiplying
    // by quantity again. An entry without a reference gets an empty food id.
    items_.append(RecipeFoodItem{
        .foodId = entry.ref.value_or(QString()),
        .name = entry.name,
        .quantity = entry.quantity,
        .unit = entry.unit,
        .nutrients = entry.unitNutrients.scale(entry.quantity),
    });
    refreshItems();
    refreshNutrition();
}

void CustomRecipeForm::removeItem(int index)
{
    // An index outside the list is ignored, so a call with a stale one changes nothing.
    if (index < 0 || index >= items_.size())
        return;
    items_.removeAt(index);
    refreshItems();
    refreshNutrition();
}

void CustomRecipeForm::refreshItems()
{
    clearLayout(itemRows_);
    const SugarAlcoholPolicy policy = StateAccess::appRead().profile.sugarAlcohol;
    for (int i = 0; i < items_.size(); ++i) {
        const RecipeFoodItem& item = items_[i];
        auto* row = new ListRow(Rules::itemLine(item), MacroText::macroLine(item.nutrients, policy), itemList_);
        row->setObjectName(QStringLiteral("recipeItemRow"));
        row->setTappable(false);
        auto* remove = new IconButton(MaterialIcon::close, tr("Remove ingredient"));
        remove->setObjectName(QStringLiteral("recipeItemRemove"));
        // The button keeps the index its item had when the row was made. Removing item 0 of three
        // moves the others to 0 and 1, so the rows must be made again after each change, or a
        // button would remove the wrong item.
        connect(remove, &IconButton::clicked, this, [this, i] { removeItem(i); });
        row->setTrailing(remove);
        itemRows_->addWidget(row);
    }
    // Qt puts newly made widgets at the end of the tab order, so rows made after the rest of the
    // form would be reached last without this.
    putTabStopsInPlace(itemList_);
    // The hint and the list take turns: exactly one of them is set visible.
    hint_->setVisible(items_.isEmpty());
    itemList_->setVisible(!items_.isEmpty());
}

void CustomRecipeForm::refreshNutrition()
{
    // Cleared before the early return below, so removing the last ingredient does not leave its
    // old card behind.
    clearLayout(nutritionLayout_);
    nutritionSlot_->setVisible(!items_.isEmpty());
    if (items_.isEmpty())
        return;
    QList<Nutrients> parts;
    for (const RecipeFoodItem& item : items_)
        parts.append(item.nutrients);
    // The servings text goes through the same rule as in built(), so the card and the saved recipe
    // agree. Ingredients of 600 and 200 kcal with 2 servings come to 400 kcal per serving.
    const Nutrients perServing = RecipeNutrition::perServingFromItems(parts, Rules::servings(servings_->text()));
    auto* card = new SectionCard(new NutritionTable(perServing, StateAccess::appRead().profile.sugarAlcohol, true),
                                 tr("Calculated nutrition per serving"), nutritionSlot_);
    card->setObjectName(QStringLiteral("recipeNutritionCard"));
    card->setTrailing(new SourceChip(DataSource::calculated));
    nutritionLayout_->addWidget(card);
}

Recipe CustomRecipeForm::built() const
{
    const int servings = Rules::servings(servings_->text());
    const std::optional<int> prep = Rules::minutes(prep_->text());
    const std::optional<int> cook = Rules::minutes(cook_->text());
    // One time is enough for a total: prep 10 with cook empty gives 10. A typed 0 counts as a time
    // and gives 0, while two empty fields give no total.
    const std::optional<int> total =
        prep || cook ? std::optional<int>(prep.value_or(0) + cook.value_or(0)) : std::nullopt;
    QList<Nutrients> parts;
    for (const RecipeFoodItem& item : items_)
        parts.append(item.nutrients);
    const Nutrients perServing = RecipeNutrition::perServingFromItems(parts, servings);

    // Starts blank rather than as a copy of recipe_, so a member that is not set below takes its
    // default even when editing. A field added to Recipe has to be carried over here.
    Recipe r;
    // Editing keeps the id, so the saved recipe still goes by the one it had; only a new recipe
    // gets a fresh one.
    r.id = recipe_ ? recipe_->id : QStringLiteral("r:") + newId();
    r.name = name_->text().trimmed();
    r.category = category();
    r.servings = servings;
    r.nutrients = perServing;
    r.prep = prep;
    r.cook = cook;
    r.total = total;
    // The ingredients are stored twice: as text lines here and as items further down, which the
    // constructor reads to fill the form for editing.
    for (const RecipeFoodItem& item : items_)
        r.ingredients.append(IngredientLine{.isHeading = false, .text = Rules::itemLine(item)});
    r.steps = Rules::steps(directions_->toPlainText());
    // The tags take the category, the calories per serving and the total time into account, so
    // these have to be worked out first.
    r.tags = Rules::tags(r.category, tags_, perServing.kcal(), total);
    // Seven ingredients still count as Easy; the eighth makes it Moderate.
    r.difficulty = items_.size() > 7 ? QStringLiteral("Moderate") : QStringLiteral("Easy");
    r.source = DataSource::calculated;
    r.custom = true;
    // A description of nothing but spaces is left unset rather than stored as empty text.
    const QString description = description_->toPlainText().trimmed();
    if (!description.isEmpty())
        r.description = description;
    r.items = items_;
    return r;
}

bool CustomRecipeForm::submit()
{
    // The ingredients have no field that could show an error, so a toast tells the user, and false
    // reports that nothing was saved.
    if (items_.isEmpty()) {
        toast(this, tr("Add at least one ingredient so nutrition can be calculated."));
        return false;
    }
    // The state and the page's result share this one object, and it is saved before finish()
    // passes it on.
    auto saved = std::make_shared<Recipe>(built());
    StateAccess::appRead().saveCustomRecipe(saved);
    finish(RecipeResult(saved));
    return true;
}
