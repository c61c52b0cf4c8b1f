/*
 * Runs one query over five kinds of content and shows the hits as sections in a fixed order. The
 * field, the meal chips and the filter sheet all end in refresh(), which brings the query and the
 * chips in line with filter_ and then hands each section its new keys. Sections keep a row whose
 * key stays and call back only to refill or build the others, so a change of the state must clear
 * them first. A tap pushes a page or opens the food quantity sheet.
 */
#include "ui/search/search_screen.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/content/articles.h"
#include "data/content/substitutions.h"
#include "domain/calc/exercise_calculator.h"
#include "domain/models/food.h"
#include "domain/models/recipe.h"
#include "ui/common/behaviour/layout_hold.h"
#include "ui/common/control/filter_chips.h"
#include "ui/common/control/search_field.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/library_rows.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/sideways_scroll.h"
#include "ui/common/page/guarded.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/exercise/exercise_form.h"
#include "ui/foods/food_quantity_sheet.h"
#include "ui/learn/article_screen.h"
#include "ui/recipes/recipe_detail_screen.h"
#include "ui/recipes/recipe_filter_sheet.h"
#include "ui/search/search_section.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int chipRowHeight = 44;
// exerciseEstimate calculates with this value but its text says "30 min" outright, so the two must
// change together.
constexpr double estimateMinutes = 30;

// The recipe categories the meal chips choose, in chip order.
const QStringList& mealCategories()
{
    // These values go into filter_.category and stay untranslated, unlike the chip labels. Both
    // lists must keep one order: chip 2 is "Dinner" in each.
    static const QStringList categories{QStringLiteral("Breakfast"), QStringLiteral("Lunch"), QStringLiteral("Dinner"),
                                        QStringLiteral("Snacks")};
    return categories;
}

// Records are keyed by their address: an edit replaces the record, and the row holding
// it keeps it alive, so an address is not reused while its row exists.
template <class T>
QStringList recordKeys(const QList<std::shared_ptr<const T>>& records)
{
    // The same record gives the same key in the next search, so its row stays without being
    // refilled.
    QStringList keys;
    keys.reserve(records.size());
    for (const auto& record : records)
        keys.append(QString::number(quintptr(record.get()), 16));
    return keys;
}

// The net carbs depend on the sugar alcohol policy, so one food can need another line after a
// profile change.
QString foodLine(const Food& food, SugarAlcoholPolicy policy)
{
    return SearchScreen::tr("%1 · Net %2 g").arg(foodBasisLine(food), Fmt::d1(food.basis.netCarbs(policy)));
}

QString exerciseEstimate(const QString& type, double weightKg)
{
    const double kcal =
        ExerciseCalculator::kcal(ExerciseCalculator::typeFor(type).metModerate, weightKg, estimateMinutes);
    return SearchScreen::tr("About %1 kcal in 30 min at moderate intensity (estimate)").arg(Fmt::thousands(kcal));
}

// The indices of the first `limit` texts that hold `q`.
QList<qsizetype> firstHolding(const QStringList& texts, const QString& q, qsizetype limit)
{
    // The comparison is case-sensitive and q arrives in lower case, so the texts must be in lower
    // case to match. An empty q would match everything, which is why callers test for it first.
    // With a limit of 4 and hits at 0, 2, 3, 7 and 9, the result is 0, 2, 3, 7 and the scan stops
    // there.
    QList<qsizetype> found;
    for (qsizetype i = 0; i < texts.size() && found.size() < limit; ++i)
        if (texts[i].contains(q))
            found.append(i);
    return found;
}

QString swapTitle(const Substitution& swap)
{
    return SearchScreen::tr("%1 → %2", "a food and its substitute").arg(swap.from, swap.to);
}

QStringList indexKeys(const QList<qsizetype>& indices)
{
    // An index serves as a key because the texts are gathered once per page, so it names the same
    // entry in every search.
    QStringList keys;
    for (qsizetype i : indices)
        keys.append(QString::number(i));
    return keys;
}

} // namespace

SearchScreen::SearchScreen(QWidget* parent) : Page(tr("Search"), parent)
{
    setObjectName(QStringLiteral("searchScreen"));
    // Prepared once, so a keystroke only scans strings. Entry i must belong to articles()[i],
    // since the hits are indices used on that list; the same holds for the substitutions.
    for (const Article& article : articles())
        articleTexts_.append(article.searchText());
    // The space keeps the end of one name and the start of the next from matching as one word.
    for (const Substitution& swap : substitutions())
        substitutionTexts_.append((swap.from + QLatin1Char(' ') + swap.to).toLower());

    body_ = new PageBody;

    auto* searchRow = new QWidget;
    auto* rowLayout = new QHBoxLayout(searchRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(8);
    search_ = new SearchField(tr("Recipes, foods, ingredients, exercises, articles"));
    search_->setObjectName(QStringLiteral("searchField"));
    // refresh() uses widgets that are made further down, so the text must not change before the
    // constructor is done.
    connect(search_, &QLineEdit::textChanged, this, &SearchScreen::refresh);
    rowLayout->addWidget(search_, 1);
    filters_ = new RecipeFilterButton(tr("Recipe filters"));
    filters_->setObjectName(QStringLiteral("filtersButton"));
    connect(filters_, &IconButton::clicked, this, &SearchScreen::openFilters);
    rowLayout->addWidget(filters_);
    body_->addWidget(searchRow);

    meals_ = new FilterChips({tr("Breakfast"), tr("Lunch"), tr("Dinner"), tr("Snacks")}, {}, ChipFlow::line);
    meals_->setObjectName(QStringLiteral("mealChips"));
    // chooseMeal reads only the first chosen chip.
    meals_->setExclusive(true);
    connect(meals_, &FilterChips::changed, this, &SearchScreen::chooseMeal);
    body_->addWidget(new SidewaysScroll(meals_, chipRowHeight));

    idle_ = new EmptyState(MaterialIcon::search, tr("Search everything"),
                           tr("Type a food, ingredient or topic. Use the meal chips and filter button to "
                              "narrow recipes by net carbs, protein, calories, time, diet or main "
                              "ingredient."));
    idle_->setObjectName(QStringLiteral("searchIdle"));
    body_->addWidget(idle_);
    noResults_ = new EmptyState(MaterialIcon::searchOff, tr("No results"),
                                tr("Check the spelling, try a shorter word or remove a filter."));
    noResults_->setObjectName(QStringLiteral("searchNoResults"));
    body_->addWidget(noResults_);

    // Titles and names follow the order of the Section enum, because section() turns its value
    // into an index. The titles are only marked for translation here; tr() in the loop translates
    // them.
    const std::array<const char*, 5> titles{QT_TR_NOOP("Recipes"), QT_TR_NOOP("Foods"), QT_TR_NOOP("Exercises"),
                                            QT_TR_NOOP("Nutrition articles"), QT_TR_NOOP("Substitutions")};
    const std::array<const char*, 5> names{"recipeResults", "foodResults", "exerciseResults", "articleResults",
                                           "substitutionResults"};
    for (size_t i = 0; i < sections_.size(); ++i) {
        sections_[i] = new SearchSection(tr(titles[i]));
        sections_[i]->setObjectName(QString::fromUtf8(names[i]));
        body_->addWidget(sections_[i]);
    }
    setBody(body_);
    setFocusProxy(search_); // the page opens ready to type

    // A change of the state may change any row (a renamed food, another weight or policy).
    StateAccess::app(this, [this] {
        // setRows leaves a row alone when its key stays. An exercise row is keyed by its name, so
        // without this it would keep the estimate for the old weight.
        for (SearchSection* section : sections_)
            section->clear();
        refresh();
    });
    // Without this first call both empty states would stand on the page until something changed.
    refresh();
}

void SearchScreen::refresh()
{
    // "  Egg " searches for "egg", and blanks alone count as no query.
    const QString q = search_->text().trimmed().toLower();
    filter_.query = q;
    // A chip or filter is enough to list recipes without any text. With an empty field and Lunch
    // chosen, up to 12 recipes can show while the other four sections stay empty, as they go by q
    // alone.
    const bool active = !q.isEmpty() || filter_.category || filter_.narrowed();
    filters_->setBadgeShown(filter_.narrowed());
    // The chips follow filter_.category, which callers can also set through filter(). "Dinner"
    // gives 2; a category without a chip gives -1 and clears the choice.
    const qsizetype chip = filter_.category ? mealCategories().indexOf(*filter_.category) : -1;
    meals_->setValue(chip >= 0 ? QList<int>{int(chip)} : QList<int>{});

    {
        // Each section or row shown would lay the whole column out again at once; the column
        // is laid out once, when all five are shown.
        const LayoutHold hold(body_->columnWidget());
        showRecipes(active);
        showFoods(q);
        showExercises(q);
        showArticles(q);
        showSubstitutions(q);
    }

    // This asks the sections for their rows, so it must come after the five calls above have
    // filled them.
    const bool found = std::any_of(sections_.begin(), sections_.end(), [](SearchSection* s) { return !s->isEmpty(); });
    // At most one of the two states shows: this one without a search, the other when a search
    // found nothing.
    idle_->setVisible(!active);
    noResults_->setVisible(active && !found);
    chainTabOrder();
}

void SearchScreen::showRecipes(bool active)
{
    AppState& state = StateAccess::appRead();
    // While idle the filter is not run at all; otherwise the first 12 matches are kept, in the
    // order apply() gives them.
    const QList<std::shared_ptr<const Recipe>> recipes =
        active ? filter_.apply(state).mid(0, recipeLimit) : QList<std::shared_ptr<const Recipe>>{};
    const SugarAlcoholPolicy policy = state.profile.sugarAlcohol;
    // The local list can be captured by reference because setRows makes all its calls before it
    // returns. The tap comes later, so it holds the recipe by its own shared pointer.
    const auto opens = [this, &recipes](ListRow* row, qsizetype i) {
        onTap(row, [this, recipe = recipes[i]] {
            if (Navigator* navigator = Navigator::of(this))
                navigator->push(new RecipeDetailScreen(recipe));
        });
    };
    section(Section::recipes)
        ->setRows(
            recordKeys(recipes),
            [&](qsizetype i) {
                ListRow* row = recipeRow(*recipes[i], policy);
                opens(row, i);
                return row;
            },
            [&](ListRow* row, qsizetype i) {
                // A refilled row needs both the new content and the new tap, or it would open the
                // recipe it showed before.
                showRecipeIn(row, *recipes[i], policy);
                opens(row, i);
            });
}

void SearchScreen::showFoods(const QString& q)
{
    AppState& state = StateAccess::appRead();
    const QList<std::shared_ptr<const Food>> foods =
        q.isEmpty() ? QList<std::shared_ptr<const Food>>{} : state.searchFoods(q, foodLimit);
    const SugarAlcoholPolicy policy = state.profile.sugarAlcohol;
    const auto opens = [this, &foods](ListRow* row, qsizetype i) {
        // The shared pointer keeps this food alive until the tap, even if the state has replaced
        // it. The day is read at the tap, not when the row was made; no meal is known here, so
        // snack is passed.
        onTap(row, [this, food = foods[i]] {
            showFoodQuantitySheet(this, *food, StateAccess::appRead().today(), MealType::snack);
        });
    };
    section(Section::foods)
        ->setRows(
            recordKeys(foods),
            [&](qsizetype i) {
                ListRow* row = foodRow(*foods[i], foodLine(*foods[i], policy));
                opens(row, i);
                return row;
            },
            [&](ListRow* row, qsizetype i) {
                showFoodIn(row, *foods[i], foodLine(*foods[i], policy));
                opens(row, i);
            });
}

void SearchScreen::showExercises(const QString& q)
{
    AppState& state = StateAccess::appRead();
    QStringList names;
    // Unlike the other sections this one has no limit: every type whose name holds the query is
    // listed. The name itself is the key.
    if (!q.isEmpty())
        for (const QString& name : state.exerciseTypeNames())
            if (name.toLower().contains(q))
                names.append(name);
    const double weightKg = state.profile.currentWeightKg;
    section(Section::exercises)
        ->setRows(
            names,
            [&](qsizetype i) {
                ListRow* row = exerciseRow(names[i], exerciseEstimate(names[i], weightKg));
                // Every exercise opens the same form: a reused row keeps its tap.
                connect(row, &ListRow::tapped, this, [this] {
                    if (Navigator* navigator = Navigator::of(this))
                        navigator->push(new ExerciseForm(StateAccess::appRead().today()));
                });
                return row;
            },
            [&](ListRow* row, qsizetype i) { showExerciseIn(row, names[i], exerciseEstimate(names[i], weightKg)); });
}

void SearchScreen::showArticles(const QString& q)
{
    const QList<qsizetype> found = q.isEmpty() ? QList<qsizetype>{} : firstHolding(articleTexts_, q, articleLimit);
    // Serves new and refilled rows alike, so whatever differs between articles belongs here, the
    // object name included. The icon is the same for all and is set once, when the row is made.
    const auto show = [this, &found](ListRow* row, qsizetype i) {
        const Article& article = articles()[found[i]];
        row->setObjectName(QStringLiteral("articleRow:") + article.id);
        row->setTitle(article.title);
        row->setSubtitle(article.summary);
        // The tap keeps a reference into articles(), so it relies on that list staying in place
        // while the row exists.
        onTap(row, [this, &article] {
            if (Navigator* navigator = Navigator::of(this))
                navigator->push(new ArticleScreen(article));
        });
    };
    section(Section::articles)
        ->setRows(
            indexKeys(found),
            [&](qsizetype i) {
                const Article& article = articles()[found[i]];
                auto* row = new ListRow(article.title, article.summary);
                row->setLeadingIcon(MaterialIcon::article);
                show(row, i);
                return row;
            },
            show);
}

void SearchScreen::showSubstitutions(const QString& q)
{
    const QList<qsizetype> found =
        q.isEmpty() ? QList<qsizetype>{} : firstHolding(substitutionTexts_, q, substitutionLimit);
    // Sets only the texts: these rows open nothing, so there is no tap to replace.
    const auto show = [&found](ListRow* row, qsizetype i) {
        const Substitution& swap = substitutions()[found[i]];
        row->setTitle(swapTitle(swap));
        row->setSubtitle(swap.tip);
    };
    section(Section::substitutions)
        ->setRows(
            indexKeys(found),
            [&](qsizetype i) {
                const Substitution& swap = substitutions()[found[i]];
                auto* row = new ListRow(swapTitle(swap), swap.tip);
                row->setObjectName(QStringLiteral("substitutionRow"));
                row->setLeadingIcon(MaterialIcon::swapHoriz);
                row->setTappable(false);
                show(row, i);
                return row;
            },
            show);
}

void SearchScreen::onTap(ListRow* row, std::function<void()> open)
{
    // A reused row opened the record it showed before: only the new one may open now.
    disconnect(row, &ListRow::tapped, this, nullptr);
    // The disconnect drops every link from this row's tap to the page, so a second, lasting
    // handler on such a row would be lost at its next reuse. On a new row there is nothing to
    // drop.
    connect(row, &ListRow::tapped, this, std::move(open));
}

void SearchScreen::chooseMeal(const QList<int>& chips)
{
    // No chip chosen means any category. Otherwise chip 1, for example, stores "Lunch".
    if (chips.isEmpty())
        filter_.category.reset();
    else
        filter_.category = mealCategories().value(chips.first());
    refresh();
}

void SearchScreen::openFilters()
{
    // The callback brings no value; refresh() reads filter_ afresh.
    showRecipeFilterSheet(this, filter_, guarded(this, [this] { refresh(); }));
}

void SearchScreen::chainTabOrder()
{
    // Rows kept from an earlier search sit where they were made in the focus chain; put
    // every stop back in reading order: field, filters, chips, then the results.
    QWidget* previous = filters_;
    QWidget::setTabOrder(search_, filters_);
    for (int i = 0; i < meals_->count(); ++i) {
        QWidget::setTabOrder(previous, meals_->chip(i));
        previous = meals_->chip(i);
    }
    // rows() holds only shown rows, so those kept hidden for reuse are not chained.
    for (SearchSection* section : sections_)
        for (ListRow* row : section->rows()) {
            // previous stays on the last real stop, so the next focusable row is linked straight
            // to it.
            if (row->focusPolicy() == Qt::NoFocus)
                continue;
            QWidget::setTabOrder(previous, row);
            previous = row;
        }
}
