#pragma once
// The page on which the user logs a new exercise session or edits or deletes one. It
// estimates the session's energy from a MET value (the type's at the chosen intensity, or
// the pace's when a distance is given for a type with pace bands), the user's weight and
// the duration, and says how. It closes with no value: after a save, after a deletion or
// on Back.

#include "domain/models/enums.h"
#include "domain/models/log_entries.h"
#include "ui/common/page/form_page.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ChipChoice;
class DayChangeRow;
class DropDownField;
class IconButton;
class NumField;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class WeightField;

// What the estimate card shows for the figures of the form.
struct ExerciseEstimate {
    double met = 0;
    double kcal = 0;
    bool fromPace = false;
};
ExerciseEstimate estimateExercise(const QString& type, Intensity intensity, std::optional<double> km,
                                  std::optional<double> minutes, double weightKg);

class ExerciseForm : public FormPage {
    Q_OBJECT
public:
    // `date` is the day of a new session; an `entry` is edited in place of a new one.
    explicit ExerciseForm(const QString& date, std::shared_ptr<const ExerciseEntry> entry = nullptr,
                          QWidget* parent = nullptr);

    QString type() const { return type_; }
    Intensity intensity() const { return intensity_; }
    QString day() const { return date_; }
    // The distance in km the form would save: the text counts also while its field is hidden.
    std::optional<double> km() const;
    std::optional<double> minutes() const;

    // Removes the edited session at once, closes and says so.
    void remove();

protected:
    bool submit() override;

private:
    void refresh();
    void refreshQuickChoices(const QStringList& names);
    void refreshEstimate();
    void setType(const QString& type);
    void addCustomType();
    void changeDay();

    std::shared_ptr<const ExerciseEntry> entry_;
    QString type_;
    Intensity intensity_ = Intensity::moderate;
    double weightKg_ = 0;
    QString date_;
    QStringList quickNames_;

    IconButton* favourite_;
    QWidget* quickHeading_;
    QVBoxLayout* quickHolder_;
    ChipChoice* quickChips_ = nullptr;
    DropDownField* typeField_;
    NumField* duration_;
    NumField* distance_;
    ChipChoice* intensityChips_;
    NumField* heartRate_;
    WeightField* weight_;
    QLineEdit* notes_;
    DayChangeRow* dayRow_;
    QLabel* kcal_;
    QLabel* explanation_;
};
