#pragma once
// The add-recipe sheet: how many servings of a recipe, for which meal and day, the
// portion's nutrients and the day's forecast if it is eaten, and a fit of the portion to
// what is left of today. Confirming builds a diary entry and, unless return-only, logs it.
//
// showAddRecipeSheet returns at once; `onResult` runs once, when the sheet closes, with the
// confirmed entry (already in the diary unless return-only), or null when dismissed.

#include "domain/models/enums.h"
#include "domain/models/recipe.h"
#include "ui/common/page/page_results.h"
#include "ui/recipes/log_target.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class ChipChoice;
class DayChangeRow;
class ForecastLine;
class InfoBanner;
class NumField;
class QLabel;
class QPushButton;
class QVBoxLayout;

void showAddRecipeSheet(QWidget* context, const Recipe& recipe, std::optional<LogTarget> target,
                        std::optional<double> initialServings, bool returnOnly,
                        std::function<void(DiaryResult)> onResult);

class AddRecipeSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr double minServings = 0.05;
    static constexpr double maxServings = 20;
    static constexpr int servingsWidth = 130;

    AddRecipeSheet(Recipe recipe, std::optional<LogTarget> target, std::optional<double> initialServings,
                   bool returnOnly, QWidget* parent = nullptr);

    // The day and meal the entry goes to: the one chosen here, else the target's, else
    // today and the meal of the hour.
    QString day() const;
    MealType meal() const;
    bool isToday() const;
    // The servings typed; 0 when none can be read or past the quantity limit.
    double servings() const;

    // Fits the servings to what is left of today (the adjust button).
    void adjustPortion();
    // Builds the entry, logs it unless return-only, and emits confirmed().
    void confirm();

    QPushButton* confirmButton() const { return confirm_; }
    NumField* servingsField() const { return servings_; }
    QPushButton* adjustButton() const { return adjust_; }
    ChipChoice* mealChips() const { return meals_; }
    DayChangeRow* dayRow() const { return dayRow_; }
    InfoBanner* banner() const { return banner_; }
    QLabel* nutrientLine() const { return nutrients_; }
    QWidget* forecast() const { return forecast_; }
    const QList<ForecastLine*>& forecastLines() const { return lines_; }

Q_SIGNALS:
    void confirmed(DiaryResult entry);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void alignForecastLabels();
    void refresh();
    void showMessage();
    void changeDay();

    Recipe recipe_;
    std::optional<LogTarget> target_;
    bool returnOnly_;
    std::optional<MealType> meal_;
    std::optional<QString> date_;
    std::optional<QString> message_;

    QWidget* bannerSlot_;
    NumField* servings_;
    QPushButton* adjust_;
    InfoBanner* banner_ = nullptr;
    ChipChoice* meals_ = nullptr;
    DayChangeRow* dayRow_ = nullptr;
    QLabel* nutrients_;
    QWidget* forecast_ = nullptr;
    QList<ForecastLine*> lines_;
    QPushButton* confirm_;
};
