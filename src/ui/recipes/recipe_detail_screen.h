#pragma once
// One recipe in full: scale it, rate it, note it, print or share it, send it to the
// shopping list, cook it step by step, edit, delete or hide it, and add it to a meal.
// With a target (picker mode) the entry the add-recipe sheet builds is the page's result:
//
//     navigator->push(new RecipeDetailScreen(recipe, target, returnOnly),
//                     guarded(this, [](std::optional<DiaryResult> entry) { .. }));
//
// Favourites, rating and note follow every change of the state.

#include "domain/nutrients.h"
#include "ui/common/page/page_results.h"
#include "ui/common/page/result_page.h"
#include "ui/recipes/log_target.h"

#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class IconButton;
class MenuButton;
class OneLineTitle;
class PageBody;
class QMenu;
class QPushButton;
class RecipeImage;
struct Recipe;

class RecipeDetailScreen : public ResultPage<DiaryResult> {
    Q_OBJECT
public:
    static constexpr int maxWidth = 760;
    static constexpr int expandedMaxWidth = 1100;
    static constexpr std::array<int, 9> servingChoices{1, 2, 3, 4, 5, 6, 8, 10, 12};

    explicit RecipeDetailScreen(std::shared_ptr<const Recipe> recipe, std::optional<LogTarget> target = std::nullopt,
                                bool returnOnly = false, std::optional<double> initialServings = std::nullopt,
                                QWidget* parent = nullptr);
    ~RecipeDetailScreen() override;

    // The recipe shown: the given one, or the one saved since with "Edit recipe".
    const std::shared_ptr<const Recipe>& recipe() const { return recipe_; }
    int servings() const { return servings_; }
    // The serving chips' numbers, ascending: the fixed set and the recipe's own count.
    QList<int> servingsOptions() const;
    void setServings(int servings);

    void print();
    void share();
    void addIngredientToShopping(const QString& scaledLine);
    void addAllToShopping();
    void addToMeal();
    void startCookMode();
    void openSubstitutions();
    void editRecipe();
    void askDelete();

    MenuButton* moreButton() const { return more_; }
    IconButton* favouriteButton() const { return favourite_; }
    QPushButton* addButton() const { return add_; }
    QString titleText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillMenu(QMenu& menu);
    void rebuild();
    QWidget* buildContent();
    QWidget* ingredientsCard();
    QWidget* directionsCard();
    QWidget* nutritionCard();
    QWidget* buttonsRow();
    void fitPicture();
    SugarAlcoholPolicy policy() const;
    bool isFavourite() const;

    std::shared_ptr<const Recipe> recipe_;
    std::optional<LogTarget> target_;
    bool returnOnly_;
    std::optional<double> initialServings_;
    int servings_;
    bool expanded_ = false;

    OneLineTitle* title_;
    IconButton* favourite_;
    MenuButton* more_;
    QPushButton* add_;
    PageBody* body_;
    QPointer<QWidget> content_;
    QPointer<RecipeImage> picture_;
};
