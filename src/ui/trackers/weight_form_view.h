#pragma once
// The content of the weight sheet: the day, the weight, the optional waist, body fat and
// note, and Save. It keeps what was typed (the weight and waist already in kg and cm) and
// stores the record only on Save (or Enter in a field); showWeightForm puts it in a bottom
// sheet, with Save among the sheet's actions.

#include "domain/models/log_entries.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class DayChangeRow;
class LengthField;
class NumField;
class QLabel;
class QLineEdit;
class QPushButton;
class WeightField;

class WeightForm : public QWidget {
    Q_OBJECT
public:
    static constexpr double minKg = 30;
    static constexpr double maxKg = 350;

    // Without `entry` a new weighing of today; with one, that record (its id is kept).
    explicit WeightForm(std::shared_ptr<const WeightEntry> entry = nullptr, QWidget* parent = nullptr);

    // The day the record goes to: the picked day, else the record's, else today.
    QString day() const;
    // Stores the record and emits saved(); refuses a missing or out-of-range weight with a
    // toast and keeps everything typed. True when stored.
    bool save();
    // The main button; the form does not place it (the sheet keeps it in view).
    QPushButton* saveButton() const { return save_; }
    // The weight, what the sheet opens in: the day above it is mostly left as it is.
    WeightField* weightField() const { return weight_; }

Q_SIGNALS:
    void saved();

private:
    void refresh();
    void changeDay();
    // The weight Save records: the one typed, else the one the field was filled with.
    std::optional<double> weightToSave() const;
    WeightEntry record(double kg) const;

    std::shared_ptr<const WeightEntry> entry_;
    std::optional<double> filledKg_; // what the weight field opened with
    std::optional<double> kg_;       // the weight last typed, in kg
    std::optional<double> waist_;    // the waist last typed, in cm
    std::optional<QString> pickedDay_;

    QLabel* title_;
    DayChangeRow* dayRow_;
    WeightField* weight_;
    LengthField* waistField_;
    NumField* bodyFat_;
    QLineEdit* notes_;
    QPushButton* save_;
};
