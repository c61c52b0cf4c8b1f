#pragma once
#include "ui/common/log_target.h"
#include "ui/common/placeholder_screen.h"
#include <optional>
class RecipesScreen : public PlaceholderScreen {
    Q_OBJECT
public:
    explicit RecipesScreen(std::optional<LogTarget> target = std::nullopt, bool returnOnly = false,
                           QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Recipes"),
                            QStringLiteral("Browse 150 low-carb recipes, filter them and add them to your day."),
                            parent),
          target_(std::move(target)), returnOnly_(returnOnly)
    {
    }
    const std::optional<LogTarget>& target() const { return target_; }
    bool returnOnly() const { return returnOnly_; }

private:
    std::optional<LogTarget> target_;
    bool returnOnly_;
};
