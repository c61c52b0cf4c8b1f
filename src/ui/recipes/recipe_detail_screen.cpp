/*
 * Shows one recipe as a page whose bar and footer are made once and whose scrolling content is
 * thrown away and built again. rebuild() does this after a state change, a new servings choice, a
 * switch between the narrow and the wide arrangement, or a saved edit. The chosen count in
 * servings_ feeds the ingredient lines, the whole-recipe figures, printing, sharing, shopping and
 * cook mode. Adding to a meal doesn't use it: that sheet gets initialServings_ instead. Views
 * inside the content live only until the next rebuild, so lasting state belongs in the page's own
 * members.
 */
#include "ui/recipes/recipe_detail_screen.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/services/document_exports.h"
#include "domain/meal_engine/meal_engine.h"
#include "domain/models/recipe.h"
#include "domain/recipe_scaler/recipe_scaler.h"
#include "ui/common/behaviour/tab_stops_in_place.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/menu_button.h"
#include "ui/common/control/tonal_button.h"
#include "ui/common/list_card/flow_layout.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/nutrition/nutrition_table.h"
#include "ui/common/nutrition/source_chip.h"
#include "ui/common/page/guarded.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/confirm.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/open_url.h"
#include "ui/common/text_icon/recipe_image.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/cook_mode/cook_mode_screen.h"
#include "ui/recipes/add_recipe_sheet.h"
#include "ui/recipes/custom_recipe_form.h"
#include "ui/recipes/one_line_title.h"
#include "ui/recipes/rating_notes_card.h"
#include "ui/recipes/recipe_detail_parts.h"
#include "ui/recipes/substitutions_screen.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int pictureRadius = 20;

// Makes a widget without a parent and hands its layout back through the pointer. The caller must
// put the widget into a layout or card, which then takes ownership. Margins are zero so that
// nested columns don't add up their insets.
QWidget* column(int spacing, QVBoxLayout** layout)
{
    auto* view = new QWidget;
    *layout = new QVBoxLayout(view);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    (*layout)->setSpacing(spacing);
    return view;
}

// The object name isn't just a label: rebuild() uses it to find the button again and give it back
// the keyboard focus.
QPushButton* outlinedButton(const QString& label, MaterialIcon icon, const QString& name)
{
    auto* button = new QPushButton(label);
    button->setObjectName(name);
    // Without this, Return could press the button whenever the page sits inside a QDialog.
    button->setAutoDefault(false);
    TdTheme::setComponent(button, TdComponent::outlinedButton);
    setButtonGlyph(button, icon, 18, &TdColorScheme::primary);
    return button;
}

QLabel* mutedSmall(const QString& text, const QString& name)
{
    QLabel* label = textLabel(text, TdTextRole::bodySmall, {.wrap = true, .objectName = name});
    TdTheme::setTextTone(label, TdTextTone::muted);
    return label;
}

QString temperaturesText(const QList<std::pair<int, int>>& temperatures)
{
    QStringList parts;
    // Each pair holds Fahrenheit first and Celsius second, so (165, 74) reads "165 °F (74 °C)".
    // Swapped values would still compile and show wrong units.
    for (const auto& t : temperatures)
        parts.append(RecipeDetailScreen::tr("%1 °F (%2 °C)").arg(t.first).arg(t.second));
    return parts.join(QStringLiteral(", "));
}

QString allergensText(const QStringList& allergens)
{
    QStringList labels;
    // The recipe stores keys; they are turned into display labels here, in the recipe's own order.
    for (const QString& key : allergens)
        labels.append(allergenLabel(key));
    return RecipeDetailScreen::tr("Contains (from the ingredient list): %1. Always check product labels.")
        .arg(labels.join(QStringLiteral(", ")));
}

// The missing target is tested first, so returnOnly has no effect without one. With a target,
// returnOnly picks the neutral wording and otherwise the label names the target's meal.
QString addButtonLabel(const std::optional<LogTarget>& target, bool returnOnly)
{
    if (!target)
        return RecipeDetailScreen::tr("Add to Meal");
    return returnOnly ? RecipeDetailScreen::tr("Use this recipe")
                      : RecipeDetailScreen::tr("Add to %1").arg(label(target->meal));
}

} // namespace

// The base class reads recipe->name before the handle is moved into recipe_, and servings_ reads
// recipe_ because the parameter is empty by then. This relies on recipe_ being declared before
// servings_. The recipe must not be null.
RecipeDetailScreen::RecipeDetailScreen(std::shared_ptr<const Recipe> recipe, std::optional<LogTarget> target,
                                       bool returnOnly, std::optional<double> initialServings, QWidget* parent)
    : ResultPage(recipe->name, parent), recipe_(std::move(recipe)), target_(std::move(target)), returnOnly_(returnOnly),
      initialServings_(initialServings), servings_(recipe_->servingsCount())
{
    setObjectName(QStringLiteral("recipeDetailScreen"));
    StateAccess::app(this, [this] { rebuild(); });
    title_ = new OneLineTitle(this, recipe_->name);

    favourite_ = new IconButton(MaterialIcon::favorite, {}, this);
    favourite_->setObjectName(QStringLiteral("recipeFavourite"));
    // The handler looks up recipe_ at the click, so after an edit it acts on the recipe now shown.
    // It changes only the state; the icon is updated in rebuild().
    connect(favourite_, &IconButton::clicked, this, [this] { StateAccess::appRead().toggleFavRecipe(recipe_->id); });
    addBarWidget(favourite_);
    more_ = new MenuButton(
        MaterialIcon::moreVert, tr("More actions"), [this](QMenu& menu) { fillMenu(menu); }, this);
    more_->setObjectName(QStringLiteral("recipeMoreActions"));
    addBarWidget(more_);

    body_ = new PageBody(this);
    setBody(body_);

    auto* footer = new QFrame;
    footer->setObjectName(QStringLiteral("recipeDetailFooter"));
    TdTheme::setComponent(footer, TdComponent::navBar);
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(16, 12, 16, 12);
    add_ = new QPushButton(addButtonLabel(target_, returnOnly_), footer);
    add_->setObjectName(QStringLiteral("recipeAddToMeal"));
    add_->setAutoDefault(false);
    add_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The 32 is the footer row's left and right margins of 16 each, so the button is at most 728
    // wide and row and margins together fit into 760. It keeps this limit in the wide arrangement
    // too.
    add_->setMaximumWidth(maxWidth - 32);
    setButtonGlyph(add_, MaterialIcon::add, 18, &TdColorScheme::onPrimary);
    connect(add_, &QPushButton::clicked, this, &RecipeDetailScreen::addToMeal);
    footerRow->addWidget(add_);
    setFooter(footer);

    // Must be known before the first rebuild(), which takes the page width, the card arrangement
    // and the picture's shape from it. That call also needs the bar buttons and the body to exist,
    // so it comes last.
    expanded_ = StateAccess::isExpanded(this);
    rebuild();
}

RecipeDetailScreen::~RecipeDetailScreen() = default;

QString RecipeDetailScreen::titleText() const
{
    return title_->text();
}

// Read from the state at each call instead of being stored, so the nutrition card, printing and
// sharing use the current setting.
SugarAlcoholPolicy RecipeDetailScreen::policy() const
{
    return StateAccess::appRead().profile.sugarAlcohol;
}

bool RecipeDetailScreen::isFavourite() const
{
    return StateAccess::appRead().favRecipes.contains(recipe_->id);
}

// Puts the recipe's own count into the fixed choices at its sorted place, unless it is there
// already. A recipe for 7 finds 8 at index 6 and is inserted before it: 1, 2, 3, 4, 5, 6, 7, 8,
// 10, 12. A count above 12 goes to the end.
QList<int> RecipeDetailScreen::servingsOptions() const
{
    QList<int> options(servingChoices.begin(), servingChoices.end());
    const int own = recipe_->servingsCount();
    if (!options.contains(own))
        options.insert(int(std::lower_bound(options.begin(), options.end(), own) - options.begin()), own);
    return options;
}

// Ignores counts below 1 and the count already shown, which saves a needless rebuild. There is no
// upper limit, and the count need not be one of the chips.
void RecipeDetailScreen::setServings(int servings)
{
    if (servings == servings_ || servings < 1)
        return;
    servings_ = servings;
    rebuild();
}

// Brings the whole page in line with the state, recipe_, servings_ and expanded_. The bar buttons
// and the title are updated in place, while the content is replaced. Scroll position and focus
// have to be read before the old content is hidden, since hiding a focused widget moves the focus
// away.
void RecipeDetailScreen::rebuild()
{
    const bool fav = isFavourite();
    favourite_->setIcon(fav ? MaterialIcon::favoriteFilled : MaterialIcon::favorite);
    // The other branch passes an empty source so that the red of a former favourite doesn't stay
    // set.
    favourite_->setColorSource(fav ? IconView::ColorSource([] { return TdTheme::colors().error; })
                                   : IconView::ColorSource());
    favourite_->setToolTip(fav ? tr("Remove from favourites") : tr("Add to favourites"));
    favourite_->setAccessibleName(favourite_->toolTip());
    title_->setText(recipe_->name);

    // The rebuilt views keep the place the reader was at and the view the keyboard was on.
    const int scroll = body_->verticalScrollBar()->value();
    QWidget* focused = QApplication::focusWidget();
    // The name stays empty when the focus is outside the content, for instance on the bar or in
    // another window, and then the rebuild leaves the focus alone. A focused view without an
    // object name isn't restored either.
    const QString focusName =
        content_ && focused && content_->isAncestorOf(focused) ? focused->objectName() : QString();
    if (content_) {
        content_->hide();
        // Deletion has to wait for the event loop: a servings chip inside this content can be what
        // called rebuild(), and its signal is still being delivered. Hiding takes the old views
        // off the page until then.
        content_->deleteLater();
    }
    body_->setMaxWidth(expanded_ ? expandedMaxWidth : maxWidth);
    content_ = buildContent();
    body_->addWidget(content_);
    // Made after the footer, the content would come after it in Tab order, and the bar's
    // buttons after both; in its place it follows the bar and goes before the footer.
    putTabStopsInPlace(body_);
    // Gives the picture a height from its present width; if the layout then changes that width,
    // eventFilter() works it out again.
    fitPicture();
    // A scroll bar clamps its value to its range, so the new layout is worked out first. Otherwise
    // a reader far down the page could be thrown back towards the top.
    body_->columnWidget()->layout()->activate();
    body_->verticalScrollBar()->setValue(scroll);
    if (!focusName.isEmpty()) {
        if (auto* again = content_->findChild<QWidget*>(focusName))
            again->setFocus(Qt::OtherFocusReason);
    }
}

// Builds the content from top to bottom for the current state and returns it without a parent;
// rebuild() adds it to the body. It also points picture_ at the new picture.
QWidget* RecipeDetailScreen::buildContent()
{
    const Recipe& r = *recipe_;
    QVBoxLayout* layout = nullptr;
    QWidget* content = column(16, &layout);
    content->setObjectName(QStringLiteral("recipeDetailContent"));

    picture_ = new RecipeImage(r, std::numeric_limits<double>::infinity(), 200, pictureRadius);
    picture_->setObjectName(QStringLiteral("recipePicture"));
    // The former picture may still get events until it is deleted. eventFilter() compares with
    // picture_, which already points at the new one, so those events don't change any height.
    picture_->installEventFilter(this);
    layout->addWidget(picture_);

    QVBoxLayout* head = nullptr;
    QWidget* heading = column(8, &head);
    head->addWidget(
        textLabel(r.name, TdTextRole::headlineSmall, {.wrap = true, .objectName = QStringLiteral("recipeName")}));
    const QString summary = r.summary();
    // An empty label would still take up a line and the spacing around it.
    if (!summary.isEmpty())
        head->addWidget(
            textLabel(summary, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("recipeSummary")}));
    layout->addWidget(heading);

    auto* pills = new QWidget;
    pills->setObjectName(QStringLiteral("recipePills"));
    auto* pillFlow = new FlowLayout(pills, 8, 8);
    pillFlow->setContentsMargins(0, 0, 0, 0);
    // Widens the number type while keeping a missing time missing, so it isn't passed on as 0
    // minutes.
    const auto toMinutes = [](std::optional<int> m) { return m ? std::optional<double>(*m) : std::nullopt; };
    pillFlow->addWidget(new RecipePill(MaterialIcon::schedule, tr("Prep %1").arg(Fmt::minutes(toMinutes(r.prep)))));
    pillFlow->addWidget(
        new RecipePill(MaterialIcon::localFireDepartment, tr("Cook %1").arg(Fmt::minutes(toMinutes(r.cook)))));
    pillFlow->addWidget(new RecipePill(MaterialIcon::timer, tr("Total %1").arg(Fmt::minutes(toMinutes(r.total)))));
    // This is the recipe's own figure and doesn't follow the chips.
    pillFlow->addWidget(new RecipePill(MaterialIcon::group, tr("Serves %1").arg(r.servings)));
    pillFlow->addWidget(new RecipePill(MaterialIcon::signalCellularAlt, r.difficulty));
    layout->addWidget(pills);

    layout->addWidget(textLabel(tr("Serving size: %1").arg(r.servingSize()), TdTextRole::bodyMedium,
                                {.wrap = true, .objectName = QStringLiteral("recipeServingSize")}));
    if (!r.allergens.isEmpty())
        layout->addWidget(mutedSmall(allergensText(r.allergens), QStringLiteral("recipeAllergens")));
    if (const auto reason = MealEngine::exclusionReason(r, StateAccess::appRead().profile)) {
        auto* banner = new InfoBanner(tr("%1 — this conflicts with your food preferences.").arg(*reason),
                                      MaterialIcon::warning, true);
        banner->setObjectName(QStringLiteral("recipeConflict"));
        layout->addWidget(banner);
    }

    QWidget* ingredients = ingredientsCard();
    QWidget* directions = directionsCard();
    // The wide arrangement shares the width 5 to 6: of 1084 pixels the ingredients get about 493
    // and the directions about 591. Top alignment keeps the shorter card from being stretched to
    // the height of the longer one.
    if (expanded_) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(16);
        pair->addWidget(ingredients, 5, Qt::AlignTop);
        pair->addWidget(directions, 6, Qt::AlignTop);
        layout->addLayout(pair);
    } else {
        layout->addWidget(ingredients);
        layout->addWidget(directions);
    }
    layout->addWidget(nutritionCard());
    layout->addWidget(new RatingNotesCard(r.id));
    layout->addWidget(buttonsRow());
    return content;
}

// Shows the servings chips and the lines scaled to servings_. A chosen chip leads to
// setServings(), which rebuilds the content, so this card never updates its lines in place.
QWidget* RecipeDetailScreen::ingredientsCard()
{
    const Recipe& r = *recipe_;
    QVBoxLayout* layout = nullptr;
    QWidget* content = column(10, &layout);

    layout->addWidget(textLabel(tr("Servings"), TdTextRole::titleSmall));
    const QList<int> options = servingsOptions();
    QStringList labels;
    for (int n : options)
        labels.append(QString::number(n));
    // No chip is selected when servings_ isn't among the options. This can follow an edit: a
    // recipe for 7 changed to serve 4 loses its 7 chip, while servings_ is still 7.
    auto* chips = new ChipChoice(labels, options.contains(servings_) ? std::optional(int(options.indexOf(servings_)))
                                                                     : std::nullopt);
    chips->setObjectName(QStringLiteral("recipeServingsChips"));
    // A bare "4" says nothing to a screen reader: each chip says what it counts.
    chips->setAccessibleName(tr("Servings"));
    // Chips and options share their indexes, so the list given to the chips and this loop must
    // keep the same order.
    for (int i = 0; i < options.size(); ++i)
        chips->chip(i)->setAccessibleName(options[i] == 1 ? QStringLiteral("1 serving")
                                                          : QStringLiteral("%1 servings").arg(options[i]));
    // The list is copied into the handler because the local one is gone by the time of a click. An
    // index outside it yields 0, which setServings() ignores.
    connect(chips, &ChipChoice::chosen, this, [this, options](int index) { setServings(options.value(index)); });
    layout->addWidget(chips);

    if (servings_ != r.servingsCount())
        layout->addWidget(mutedSmall(tr("Scaled from the original %1 servings. Cooking times may need "
                                        "adjusting.")
                                         .arg(r.servingsCount()),
                                     QStringLiteral("recipeScaledNote")));

    const QList<IngredientLine> lines = RecipeScaler::scaledIngredients(r, servings_);
    int index = 0;
    for (const IngredientLine& line : lines) {
        // Headings are counted too, so the number in a button's name is the line's position in the
        // list. With a heading first, the first ingredient gets "recipeIngredientAdd2". Distinct
        // names let rebuild() return the focus to the same row.
        ++index;
        if (line.isHeading) {
            layout->addWidget(textLabel(line.text, TdTextRole::titleSmall,
                                        {.wrap = true, .objectName = QStringLiteral("recipeIngredientHeading")}));
            continue;
        }
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("recipeIngredient"));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(12);
        rowLayout->addWidget(new LineDot, 0, Qt::AlignVCenter);
        rowLayout->addWidget(textLabel(line.text, TdTextRole::bodyMedium,
                                       {.wrap = true, .objectName = QStringLiteral("recipeIngredientText")}),
                             1);
        auto* add = new IconButton(MaterialIcon::addCircle, tr("Add to shopping list"));
        add->setObjectName(QStringLiteral("recipeIngredientAdd%1").arg(index));
        add->setAccessibleName(tr("Add %1 to shopping list").arg(line.text)); // one for each line
        add->setColorSource([] { return TdTheme::colors().primary; });
        add->setMetrics(40, 22);
        // The scaled text is copied for the handler, since the list of lines ends with this
        // method. The shopping list therefore receives the amount shown in the row.
        connect(add, &IconButton::clicked, this, [this, text = line.text] { addIngredientToShopping(text); });
        rowLayout->addWidget(add);
        layout->addWidget(row);
    }

    QPushButton* all = outlinedButton(tr("Add All to Shopping List"), MaterialIcon::shoppingCart,
                                      QStringLiteral("recipeAddAllToShopping"));
    connect(all, &QPushButton::clicked, this, &RecipeDetailScreen::addAllToShopping);
    layout->addWidget(all, 0, Qt::AlignLeft);

    auto* card = new SectionCard(content, tr("Ingredients"));
    card->setObjectName(QStringLiteral("recipeIngredientsCard"));
    return card;
}

QWidget* RecipeDetailScreen::directionsCard()
{
    const Recipe& r = *recipe_;
    QVBoxLayout* layout = nullptr;
    QWidget* content = column(14, &layout);

    // Cook mode is offered only when there are steps to go through. The storage and leftovers
    // facts further down are shown in either case.
    if (r.steps.isEmpty()) {
        layout->addWidget(textLabel(tr("No directions were saved for this recipe."), TdTextRole::bodyMedium,
                                    {.wrap = true, .objectName = QStringLiteral("recipeNoDirections")}));
    } else {
        QPushButton* cook = makeTonalButton(tr("Start Cook Mode"), MaterialIcon::playArrow);
        cook->setObjectName(QStringLiteral("recipeStartCookMode"));
        connect(cook, &QPushButton::clicked, this, &RecipeDetailScreen::startCookMode);
        layout->addWidget(cook, 0, Qt::AlignLeft);
    }
    for (int i = 0; i < r.steps.size(); ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        // Steps are stored from index 0 and numbered from 1; top alignment keeps the number at the
        // first line of a long step.
        row->addWidget(new StepNumber(i + 1), 0, Qt::AlignTop);
        row->addWidget(
            textLabel(r.steps[i], TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("recipeStep")}),
            1);
        layout->addLayout(row);
    }
    if (!r.temperatures.isEmpty())
        layout->addWidget(
            new RecipeFact(MaterialIcon::thermostat, tr("Cooking temperature"), temperaturesText(r.temperatures)));
    if (!r.equipment.isEmpty())
        layout->addWidget(
            new RecipeFact(MaterialIcon::kitchen, tr("Equipment"), r.equipment.join(QStringLiteral(", "))));
    layout->addWidget(new RecipeFact(MaterialIcon::inventory2, tr("Storage"),
                                     tr("Cool, cover and refrigerate within 2 hours. Keep in an airtight container "
                                        "for up to 3–4 days (general food-safety guidance).")));
    layout->addWidget(new RecipeFact(MaterialIcon::microwave, tr("Leftovers"),
                                     tr("Reheat until steaming hot throughout (74 °C / 165 °F). Dishes with fresh "
                                        "salad, avocado or eggs are best eaten fresh.")));

    auto* card = new SectionCard(content, tr("Directions"));
    card->setObjectName(QStringLiteral("recipeDirectionsCard"));
    return card;
}

// The table shows one serving, while the line under it multiplies by the chosen count, not the
// recipe's own. With 350 kcal a serving and 6 chosen, the line gives 2100 kcal. Both use the same
// sugar alcohol policy, so their net carbs agree.
QWidget* RecipeDetailScreen::nutritionCard()
{
    const Recipe& r = *recipe_;
    const SugarAlcoholPolicy sugar = policy();
    QVBoxLayout* layout = nullptr;
    QWidget* content = column(12, &layout);
    layout->addWidget(new NutritionTable(r.nutrients, sugar, true));

    const int n = servings_;
    const Nutrients whole = r.nutrients.scale(n);
    const QString figures = tr("%1 kcal · protein %2 g · fat %3 g · net carbs %4 g")
                                .arg(Fmt::thousands(whole.kcal()), Fmt::g(whole.protein()), Fmt::g(whole.fat()),
                                     Fmt::g(whole.netCarbs(sugar)));
    // The singular has a text of its own with one placeholder. In the plural text, both values go
    // in with one call, so the order of the placeholders can change in a translation.
    const QString line = n == 1 ? tr("Whole recipe (1 serving): %1").arg(figures)
                                : tr("Whole recipe (%1 servings): %2").arg(QString::number(n), figures);
    layout->addWidget(
        textLabel(line, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("recipeWholeRecipe")}));
    const QString credit = r.custom ? tr("Calculated from the foods in this recipe.")
                                    : tr("Calculated per serving from the Canadian Nutrient File values of the "
                                         "ingredients, not a laboratory measurement. Optional additions, substitutions "
                                         "and sides change these values.");
    layout->addWidget(mutedSmall(credit, QStringLiteral("recipeNutritionCredit")));

    auto* card = new SectionCard(content, tr("Nutrition per serving"));
    card->setObjectName(QStringLiteral("recipeNutritionCard"));
    card->setTrailing(new SourceChip(r.source));
    return card;
}

// The favourite button's text and icon are fixed when the row is built, so they change through the
// rebuild that follows a state change and not in the click handler.
QWidget* RecipeDetailScreen::buttonsRow()
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("recipeActions"));
    auto* flow = new FlowLayout(row, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    QPushButton* printButton = outlinedButton(tr("Print Recipe"), MaterialIcon::print, QStringLiteral("recipePrint"));
    connect(printButton, &QPushButton::clicked, this, &RecipeDetailScreen::print);
    flow->addWidget(printButton);
    QPushButton* shareButton = outlinedButton(tr("Share Recipe"), MaterialIcon::share, QStringLiteral("recipeShare"));
    connect(shareButton, &QPushButton::clicked, this, &RecipeDetailScreen::share);
    flow->addWidget(shareButton);
    const bool fav = isFavourite();
    QPushButton* favButton = outlinedButton(fav ? tr("In Favourites") : tr("Add to Favourites"),
                                            fav ? MaterialIcon::favoriteFilled : MaterialIcon::favorite,
                                            QStringLiteral("recipeFavouriteButton"));
    connect(favButton, &QPushButton::clicked, this, [this] { StateAccess::appRead().toggleFavRecipe(recipe_->id); });
    flow->addWidget(favButton);
    return row;
}

// Derives the height from the width and caps it. In the narrow arrangement a width of 300 gives
// 200, while 600 would give 400 and is held at 260; in the wide one, 780 gives 300. Nothing
// happens before there is a picture with a width.
void RecipeDetailScreen::fitPicture()
{
    if (!picture_ || picture_->width() <= 0)
        return;
    const double aspect = expanded_ ? 2.6 : 1.5;
    const int maxHeight = expanded_ ? 380 : 260;
    const int height = std::min(int(std::lround(picture_->width() / aspect)), maxHeight);
    // Setting the height causes another resize event, which leads back here through eventFilter().
    // The width is the same by then, so the heights match and the loop ends.
    if (picture_->height() != height)
        picture_->setFixedHeight(height);
}

bool RecipeDetailScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The picture's height follows the width its column gives it.
    if (watched == picture_ && event->type() == QEvent::Resize)
        fitPicture();
    return ResultPage::eventFilter(watched, event);
}

// Rebuilds only when the window crosses between the two arrangements; doing so at each resize
// event would replace all the content while the window is being dragged. Within one arrangement
// the layouts and fitPicture() adapt by themselves.
void RecipeDetailScreen::resizeEvent(QResizeEvent* event)
{
    ResultPage::resizeEvent(event);
    const bool expanded = StateAccess::isExpanded(this);
    if (expanded != expanded_) {
        expanded_ = expanded;
        rebuild();
    }
}

// Editing is offered for custom recipes only, and the source entry needs a link that isn't empty.
// The last entry has two wordings but one handler, since askDelete() makes the same distinction
// itself.
void RecipeDetailScreen::fillMenu(QMenu& menu)
{
    const Recipe& r = *recipe_;
    menu.addAction(tr("Print Recipe"), this, &RecipeDetailScreen::print);
    menu.addAction(tr("Share Recipe"), this, &RecipeDetailScreen::share);
    menu.addAction(tr("Substitutions"), this, &RecipeDetailScreen::openSubstitutions);
    if (r.custom)
        menu.addAction(tr("Edit recipe"), this, &RecipeDetailScreen::editRecipe);
    if (r.url && !r.url->isEmpty()) {
        // The action holds its own copy of the link, so it doesn't depend on recipe_, which an
        // edit can replace.
        const QString link = *r.url;
        menu.addAction(tr("Open source recipe"), this, [this, link] { openUrl(this, link); });
    }
    menu.addAction(r.custom ? tr("Delete recipe") : tr("Remove from library"), this, &RecipeDetailScreen::askDelete);
}

// Prints for the chosen servings. The outcome arrives in a callback, and only a failure is told to
// the user.
void RecipeDetailScreen::print()
{
    DocumentExports::printRecipe(*recipe_, policy(), servings_, guarded(this, [this](PrintOutcome outcome) {
        if (outcome.failed())
            toast(this, tr("Printing isn't available right now. Please try "
                           "again."));
    }));
}

// Shares with the same policy and servings as print(), but the outcome isn't used.
void RecipeDetailScreen::share()
{
    DocumentExports::shareRecipe(*recipe_, policy(), servings_, [](ShareOutcome) {});
}

// The state returns the name it settled on for the line, and the message shows that name rather
// than the full text with its amount.
void RecipeDetailScreen::addIngredientToShopping(const QString& scaledLine)
{
    const QString name = StateAccess::appRead().addIngredientToShopping(scaledLine, recipe_->name);
    toast(this, tr("%1 added to your shopping list.").arg(name));
}

// Hands over the recipe and the chosen servings instead of the lines on screen. The number in the
// message is the one the state returns.
void RecipeDetailScreen::addAllToShopping()
{
    const int count = StateAccess::appRead().addRecipeToShopping(*recipe_, servings_);
    toast(this, tr("%1 ingredients added to your shopping list.").arg(count));
}

void RecipeDetailScreen::addToMeal()
{
    showAddRecipeSheet(this, *recipe_, target_, initialServings_, returnOnly_, guarded(this, [this](DiaryResult entry) {
                           // The page ends with a result only if the sheet gave an entry and the
                           // page was opened with a target. Without a target the reader stays on
                           // the recipe. The sheet answers later, so the page must still be on the
                           // navigator at that moment.
                           if (entry && target_ && isPushed())
                               finish(entry);
                       }));
}

void RecipeDetailScreen::startCookMode()
{
    // Cook mode gets the servings chosen now. Outside a navigator the call does nothing.
    if (Navigator* navigator = Navigator::of(this))
        navigator->push(new CookModeScreen(*recipe_, servings_));
}

void RecipeDetailScreen::openSubstitutions()
{
    if (Navigator* navigator = Navigator::of(this))
        navigator->push(new SubstitutionsScreen);
}

void RecipeDetailScreen::editRecipe()
{
    Navigator* navigator = Navigator::of(this);
    // Checked here as well as in the menu, because this method is public and can be called for a
    // recipe that isn't custom.
    if (!navigator || !recipe_->custom)
        return;
    navigator->push<RecipeResult>(new CustomRecipeForm(recipe_),
                                  guarded(this, [this](std::optional<RecipeResult> saved) {
                                      // The outer optional is empty when the form closes without a
                                      // result, and the value inside can be empty too, so both are
                                      // tested before it replaces recipe_. The rebuild then also
                                      // renews the title in the bar. The chosen servings stay as
                                      // they were.
                                      if (saved && *saved) {
                                          recipe_ = *saved;
                                          rebuild();
                                      }
                                  }));
}

// Asks first, with wording that depends on the kind of recipe: a custom one is described as
// deleted for good, a sample one as hidden. Either answer leads to the same call on the state.
void RecipeDetailScreen::askDelete()
{
    const bool own = recipe_->custom;
    confirm(this, own ? tr("Delete") : tr("Remove"),
            own ? tr("Your recipe will be permanently deleted.")
                : tr("It will be hidden from your library. You can bring sample recipes back in "
                     "Settings > Data."),
            own ? tr("Delete this recipe?") : tr("Remove this sample recipe?"), {.destructive = true},
            guarded(this, [this](bool yes) {
                // The answer comes after this method has returned, and the page may have been left
                // meanwhile; going back then would concern some other page.
                if (!yes || !isPushed())
                    return;
                // The page keeps its own handle: the state lets go of the recipe here.
                const std::shared_ptr<const Recipe> keep = recipe_;
                StateAccess::appRead().deleteRecipe(*keep);
                // Comes last, after the state has dropped the recipe, because it leaves this page.
                back();
            }));
}
