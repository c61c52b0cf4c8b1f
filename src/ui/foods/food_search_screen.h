#pragma once
// The page on which the user finds a food: the search over the catalog and their own foods,
// the recent, favourite and own foods on tabs, a new custom food and the barcode lookup.
// A chosen food goes to the quantity sheet. In logging mode the sheet logs it and the page
// stays open for the next food (it closes with nothing), the focus back in the search with
// its text selected; in return-only mode the page
// closes with the sheet's entry, stored nowhere:
//
//     navigator->push<DiaryResult>(new FoodSearchScreen(meal, day, true), guarded(this, [](std::optional<DiaryResult>)
//     {
//     ..
//     }));
//
// The list follows every keystroke and every change of the state, painted row by row.

#include "domain/models/enums.h"
#include "ui/common/page/page_results.h"
#include "ui/common/page/result_page.h"
#include "ui/foods/food_search_results.h"

#include <QList>
#include <QString>

#include <memory>

class ChipChoice;
class FoodSearchList;
class QStackedLayout;
class QTimer;
class QVBoxLayout;
class SearchField;
struct Food;

class FoodSearchScreen : public ResultPage<DiaryResult> {
    Q_OBJECT
public:
    // How long typing pauses before the number of foods found is spoken.
    static constexpr int resultCountPauseMs = 800;

    FoodSearchScreen(MealType meal, QString date, bool returnOnly, QWidget* parent = nullptr);

    SearchField* searchField() const { return search_; }
    ChipChoice* tabChips() const { return tabs_; }
    FoodSearchList* list() const { return list_; }
    FoodSearchTab tab() const { return tab_; }
    void setTab(FoodSearchTab tab);
    // The foods listed now, in order; the list holds one more row after them.
    const QList<std::shared_ptr<const Food>>& foods() const { return foods_; }
    // The empty state's view while the list is empty, else null.
    QWidget* emptyState() const;

    // What a row's tap does: the quantity sheet for the food.
    void choose(const Food& food);
    void createFood();
    void scanBarcode();
    void editFood(const std::shared_ptr<const Food>& food);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void showResults(bool fromTop);
    void announceResultCount();
    void chooseFrom(const FoodResult& food);
    void searchAgain();

    MealType meal_;
    QString date_;
    bool returnOnly_;
    FoodSearchTab tab_ = FoodSearchTab::all;
    QList<std::shared_ptr<const Food>> foods_;

    SearchField* search_;
    QTimer* resultCount_;
    ChipChoice* tabs_;
    QStackedLayout* results_;
    FoodSearchList* list_;
    QWidget* emptyPane_;
    QVBoxLayout* emptyColumn_;
    QWidget* empty_ = nullptr;
};
