#pragma once
// The page on which the user creates, edits or deletes one of their own foods, and checks a
// product found by barcode before it becomes one. It closes with the saved food, or with
// nothing (back, or after the food was deleted):
//
//     Navigator::of(this)->push(new CustomFoodForm(food), guarded(this, [](std::optional<FoodResult>) { .. }));
//
// Three modes: edit (a food given), product check (a product given) and new (neither).

#include "data/services/barcode_product.h"
#include "domain/models/food.h"
#include "ui/common/control/field_message.h"
#include "ui/common/page/form_page.h"
#include "ui/common/page/page_results.h"
#include "ui/common/page/result_page.h"
#include "ui/foods/custom_food_texts.h"

#include <QHash>

#include <memory>
#include <optional>

class NumField;
class QLabel;
class QLineEdit;
class SwitchRow;

class CustomFoodForm : public ResultPage<FoodResult, FormPage> {
    Q_OBJECT
public:
    explicit CustomFoodForm(std::shared_ptr<const Food> food = nullptr, std::optional<BarcodeProduct> product = {},
                            std::optional<QString> barcode = {}, QWidget* parent = nullptr);

    // The field of a key (see customFoodFields): a QLineEdit or a NumField.
    QWidget* field(const QString& key) const;
    QString text(const QString& key) const;

    // Asks first; on yes deletes the edited food and closes without a value.
    void askDelete();

protected:
    // The two cross-field rules, then stores the food and closes with it.
    bool submit() override;

private:
    bool isProductCheck() const { return product_ && !food_; }
    CustomFoodTexts texts() const;
    bool checkName();
    Food built() const;
    void refreshNetCarbs();

    std::shared_ptr<const Food> food_;
    std::optional<BarcodeProduct> product_;
    std::optional<QString> barcode_;

    QHash<QString, QLineEdit*> textEdits_;
    QHash<QString, NumField*> numFields_;
    std::unique_ptr<FieldMessage> nameMessage_;
    QLabel* netCarbs_ = nullptr;
    QLabel* netCarbsNote_ = nullptr;
    SwitchRow* favourite_ = nullptr;
};
