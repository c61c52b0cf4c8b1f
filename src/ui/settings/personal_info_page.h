#pragma once
// "Personal Information": first name, date of birth, sex, height and current weight, edited
// in the page's draft; it recalculates the targets on save.

#include "ui/common/sheet_dialog/pick_day.h"

#include <QWidget>

#include <functional>

struct Profile;
class ChipChoice;
class HeightField;
class ListRow;
class QLineEdit;
class WeightField;
class EditPage;

// The birth dates offered on `today`: from 1 January a hundred years back to the day
// eighteen years ago (28 February for a 29 February today in a common year).
DayRange birthDateRange(const QDate& today);

class PersonalFields : public QWidget {
    Q_OBJECT
public:
    // `profile` is the page's draft and outlives the view; onChanged runs after a change of
    // the sex or the date of birth.
    PersonalFields(Profile& profile, std::function<void()> onChanged, QWidget* parent = nullptr);

    // Shows the draft's date of birth, age and sex again.
    void refresh();

    QLineEdit* nameField() const { return name_; }
    ListRow* birthDateRow() const { return birthDate_; }
    ChipChoice* sexChoice() const { return sex_; }
    HeightField* heightField() const { return height_; }
    WeightField* weightField() const { return weight_; }

private:
    void pickBirthDate();

    Profile& profile_;
    std::function<void()> onChanged_;
    QLineEdit* name_;
    ListRow* birthDate_;
    ChipChoice* sex_;
    HeightField* height_;
    WeightField* weight_;
};

EditPage* makePersonalInfoPage();
