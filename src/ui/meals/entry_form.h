#pragma once
// The content of the entry sheet: the entry's name (and, for a recipe portion, its stored
// serving text), its source and group, the quantity, meal and day being chosen, and the
// nutrients of that quantity. The figures and "Save changes" follow every keystroke; the
// button stays disabled while the quantity reads as 0 or less (a quantity past any entry's
// reads as 0, and the field says why). The form only asks for the
// three actions: the sheet carries them out.

#include "data/app_state/state_data.h"

#include <QString>
#include <QWidget>

class ListRow;
class NumField;
class QPushButton;
class QVBoxLayout;

class EntryForm : public QWidget {
    Q_OBJECT
public:
    explicit EntryForm(Shared<DiaryEntry> entry, QWidget* parent = nullptr);

    // "Save changes", "Duplicate" and "Delete"; the sheet keeps them in view under the content.
    QWidget* actions() const { return actions_; }
    NumField* quantityField() const { return quantity_; }
    QPushButton* saveButton() const { return save_; }
    // The quantity as typed; 0 when empty, unreadable or past the quantity limit.
    double quantity() const;
    MealType meal() const { return meal_; }
    QString day() const { return day_; }

Q_SIGNALS:
    void saveRequested();
    void duplicateRequested();
    void deleteRequested();

private:
    void refresh();
    void chooseDay();

    Shared<DiaryEntry> entry_;
    MealType meal_;
    QString day_;

    NumField* quantity_;
    ListRow* dayRow_;
    QVBoxLayout* tableSlot_;
    QWidget* table_ = nullptr;
    QWidget* actions_;
    QPushButton* save_;
};
