#pragma once
// Composes foods and recipes into a named, reusable meal and, if asked, logs it at once.
// Items are picked with the food search and the recipe library in return-only mode; they
// are stored nowhere until the meal is saved, and Back discards them.

#include "domain/models/enums.h"
#include "ui/common/page/page.h"

#include <QList>

#include <memory>

class PageBody;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class SwitchRow;
struct DiaryEntry;

class CreateMealScreen : public Page {
    Q_OBJECT
public:
    CreateMealScreen(MealType meal, QString date, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return name_; }
    const QList<std::shared_ptr<DiaryEntry>>& items() const { return items_; }
    QPushButton* addFoodButton() const { return addFood_; }
    QPushButton* addRecipeButton() const { return addRecipe_; }
    // The views that show only with items; null while there are none.
    QWidget* totalCard() const { return total_; }
    SwitchRow* favouriteRow() const { return favouriteRow_; }
    QPushButton* saveAndLogButton() const { return saveAndLog_; }
    QPushButton* saveButton() const { return save_; }
    QWidget* emptyState() const { return empty_; }

    void addFood();
    void addRecipe();
    void addItem(std::shared_ptr<DiaryEntry> entry);
    void removeItem(int index);
    void save(bool andLog);

private:
    void rebuild();
    QWidget* itemsCard();
    QWidget* totalsCard();

    MealType meal_;
    QString date_;
    QList<std::shared_ptr<DiaryEntry>> items_;
    bool favourite_ = false;

    PageBody* body_;
    QLineEdit* name_;
    QVBoxLayout* dynamic_;
    QWidget* dynamicHost_;
    QPushButton* addFood_;
    QPushButton* addRecipe_;
    QWidget* empty_ = nullptr;
    QWidget* total_ = nullptr;
    SwitchRow* favouriteRow_ = nullptr;
    QPushButton* saveAndLog_ = nullptr;
    QPushButton* save_ = nullptr;
    QWidget* after_ = nullptr;
};

// "Serving size: 1 meal, made up of the item above …" for `count` items.
QString mealServingSentence(int count);
