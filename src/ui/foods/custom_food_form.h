#pragma once
// The page on which the user creates, edits or deletes one of their own foods, and checks a
// product found by barcode before it becomes one. It closes with the saved food, or with
// nothing (back, or after the food was deleted):
//
//     Navigator::of(this)->push<std::shared_ptr<Food>>(new CustomFoodForm(food), guarded(this, ..));
//
// Three modes: edit (a food given), product check (a product given) and new (neither).

#include "data/services/barcode_product.h"
#include "domain/models/food.h"
#include "ui/common/page.h"
#include "ui/foods/custom_food_texts.h"

#include <QHash>

#include <memory>
#include <optional>

class NumField;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CustomFoodForm : public Page {
    Q_OBJECT
public:
    explicit CustomFoodForm(std::shared_ptr<const Food> food = nullptr, std::optional<BarcodeProduct> product = {},
                            std::optional<QString> barcode = {}, QWidget* parent = nullptr);

    // The field of a key (see customFoodFields): a QLineEdit or a NumField.
    QWidget* field(const QString& key) const;
    QString text(const QString& key) const;

    // Checks every field and the two cross-field rules, stores the food and closes with it.
    // A refused save keeps every field as typed.
    void save();
    // Asks first; on yes deletes the edited food and closes without a value.
    void askDelete();

private:
    bool isProductCheck() const { return product_ && !food_; }
    CustomFoodTexts texts() const;
    bool validate();
    Food built() const;
    void refreshNetCarbs();

    std::shared_ptr<const Food> food_;
    std::optional<BarcodeProduct> product_;
    std::optional<QString> barcode_;

    QHash<QString, QLineEdit*> textEdits_;
    QHash<QString, NumField*> numFields_;
    QLabel* nameError_ = nullptr;
    QLabel* netCarbs_ = nullptr;
    QLabel* netCarbsNote_ = nullptr;
    QCheckBox* favourite_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};
