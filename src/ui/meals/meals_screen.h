#pragma once
#include "ui/common/placeholder_screen.h"
#include <optional>
class MealsScreen : public PlaceholderScreen {
    Q_OBJECT
public:
    explicit MealsScreen(std::optional<QString> date = std::nullopt, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Meals"),
                            QStringLiteral("Your food diary by meal, with quick add and saved meals."), parent),
          date_(std::move(date))
    {
    }
    // The day shown; none means today.
    const std::optional<QString>& date() const { return date_; }

private:
    std::optional<QString> date_;
};
