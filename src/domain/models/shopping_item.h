#pragma once
// A row of the shopping list.

#include "core/json_read.h"

#include <QString>

#include <optional>

struct ShoppingItem {
    QString id;
    QString name;
    QString quantity;                           // free text, such as a scaled ingredient quantity
    QString category = QStringLiteral("Other"); // the aisle
    bool done = false;                          // bought
    std::optional<QString> recipe;              // name of the recipe the row came from

    template <typename J>
    static ShoppingItem fromJson(const J& json);
    Json toJson() const;

    bool operator==(const ShoppingItem&) const = default;
};
