#pragma once
// The sheet that edits a recipe filter's advanced settings in place: four limits, the main
// ingredient and "Match my diet and allergies". Every control applies at once and runs
// `onChanged`; closing the sheet in any way keeps the changes (there is no cancel). The
// filter belongs to the caller and must outlive the sheet.

#include <QWidget>

#include <array>
#include <functional>

class FilterChips;
class IconButton;
class QLabel;
class QPushButton;
class SwitchRow;
class ValueSlider;
struct RecipeFilter;

class BottomSheet;

BottomSheet* showRecipeFilterSheet(QWidget* context, RecipeFilter& filter, std::function<void()> onChanged);

class RecipeFilterSheet : public QWidget {
    Q_OBJECT
public:
    struct Limit; // one slider row's label, range and field

    RecipeFilterSheet(RecipeFilter& filter, std::function<void()> onChanged, QWidget* parent = nullptr);

    static QString title() { return tr("Filters"); }

    QPushButton* resetButton() const { return reset_; }
    ValueSlider* slider(int row) const { return rows_[size_t(row)].slider; }
    QLabel* valueLabel(int row) const { return rows_[size_t(row)].value; }
    IconButton* clearButton(int row) const { return rows_[size_t(row)].clear; }
    FilterChips* ingredientChips() const { return ingredients_; }
    SwitchRow* dietRow() const { return diet_; }
    // Shows the filter's settings again.
    void refresh();

private:
    struct Row {
        ValueSlider* slider = nullptr;
        QLabel* value = nullptr;
        IconButton* clear = nullptr;
    };
    void changed();

    RecipeFilter& filter_;
    std::function<void()> onChanged_;
    QPushButton* reset_;
    std::array<Row, 4> rows_;
    FilterChips* ingredients_;
    SwitchRow* diet_;
};
