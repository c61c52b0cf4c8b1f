#pragma once
// The page on which the user writes a recipe of their own, or edits one: name, description,
// meal and further categories, servings and times, ingredients picked from the food search
// with their quantities, and directions. The nutrition per serving is calculated from the
// ingredients. It closes with the saved recipe, or with nothing (Back, Esc):
//
//     navigator->push<RecipeResult>(new CustomRecipeForm(recipe), guarded(this, [](std::optional<RecipeResult>) { ..
//     }));
//
// The given recipe is never changed: saving stores a new one under the same id.

#include "domain/models/recipe.h"
#include "ui/common/control/field_message.h"
#include "ui/common/page/form_page.h"
#include "ui/common/page/page_results.h"
#include "ui/common/page/result_page.h"

#include <QList>
#include <QStringList>

#include <memory>

class DropDownField;
class FilterChips;
class NumField;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
struct DiaryEntry;

class CustomRecipeForm : public ResultPage<RecipeResult, FormPage> {
    Q_OBJECT
public:
    explicit CustomRecipeForm(std::shared_ptr<const Recipe> recipe = nullptr, QWidget* parent = nullptr);

    // Opens the food search for one ingredient; the food it returns becomes an item.
    void addIngredient();
    // The item of an entry the food search returned: its quantity's nutrients, nothing logged.
    void addItem(const DiaryEntry& entry);
    void removeItem(int index);

    const QList<RecipeFoodItem>& items() const { return items_; }
    const QStringList& chosenTags() const { return tags_; }
    QString category() const;

    QLineEdit* nameEdit() const { return name_; }
    QPlainTextEdit* descriptionEdit() const { return description_; }
    DropDownField* mealField() const { return meal_; }
    FilterChips* categoryChips() const { return chips_; }
    NumField* servingsField() const { return servings_; }
    NumField* prepField() const { return prep_; }
    NumField* cookField() const { return cook_; }
    QPlainTextEdit* directionsEdit() const { return directions_; }
    QPushButton* addIngredientButton() const { return addIngredient_; }

protected:
    bool submit() override;

private:
    QWidget* buildNameField(QWidget* parent);
    QWidget* buildNumbersRow(QWidget* parent);
    bool checkFields();
    void chipsChanged();
    void refreshItems();
    void refreshNutrition();
    Recipe built() const;

    std::shared_ptr<const Recipe> recipe_;
    QStringList tags_;
    QList<RecipeFoodItem> items_;

    QLineEdit* name_ = nullptr;
    std::unique_ptr<FieldMessage> nameMessage_;
    QPlainTextEdit* description_ = nullptr;
    DropDownField* meal_ = nullptr;
    FilterChips* chips_ = nullptr;
    NumField* servings_ = nullptr;
    NumField* prep_ = nullptr;
    NumField* cook_ = nullptr;
    QLabel* hint_ = nullptr;
    QWidget* itemList_ = nullptr;
    QVBoxLayout* itemRows_ = nullptr;
    QPushButton* addIngredient_ = nullptr;
    QPlainTextEdit* directions_ = nullptr;
    QWidget* nutritionSlot_ = nullptr;
    QVBoxLayout* nutritionLayout_ = nullptr;
};
