#pragma once
// The content of the food quantity sheet: the food's name and source, a quantity with its
// unit, the meal (unless the entry only goes back to the opener), the portion's nutrients
// and the main button. The figures follow every edit; the button stays disabled while the
// quantity reads as 0 or less, so no entry of nothing can be made.

#include "domain/models/enums.h"
#include "domain/models/food.h"
#include "ui/common/page/page_results.h"

#include <QList>
#include <QString>
#include <QWidget>

class DropDownField;
class NumField;
class QLabel;
class QPushButton;
class QVBoxLayout;

class FoodQuantityForm : public QWidget {
    Q_OBJECT
public:
    FoodQuantityForm(Food food, QString day, MealType meal, bool returnOnly, QWidget* parent = nullptr);

    // The main button; the sheet keeps it in view under the content.
    QPushButton* confirmButton() const { return confirm_; }
    NumField* quantityField() const { return quantity_; }
    DropDownField* unitField() const { return unit_; }
    MealType meal() const { return meal_; }
    // The quantity as typed; 0 when empty, unreadable or past the quantity limit.
    double quantity() const;

Q_SIGNALS:
    // The built entry, not yet stored.
    void confirmed(const DiaryResult& entry);

private:
    void chooseUnit(const QString& key);
    void refresh();
    void confirm();

    Food food_;
    QString day_;
    MealType meal_;
    bool returnOnly_;
    QList<FoodUnit> units_;
    int unitIndex_ = 0;

    NumField* quantity_;
    DropDownField* unit_;
    QLabel* heading_;
    QVBoxLayout* tableSlot_;
    QWidget* table_ = nullptr;
    QPushButton* confirm_;
};
