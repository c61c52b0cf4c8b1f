#pragma once
// One page of the favourites screen, rebuilt from the state after every change: its four
// sections, each under its header, with a muted hint in place of an empty one.

#include "domain/nutrients.h"
#include "ui/common/page/state_view.h"

#include <memory>

struct Food;
struct Recipe;

class FavouritesList : public StateView {
    Q_OBJECT
public:
    enum class Kind { favourites, recent };
    static constexpr int recentItemLimit = 10; // recipes and foods
    static constexpr int recentOtherLimit = 8; // saved meals and exercises

    explicit FavouritesList(Kind kind, QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;

private:
    QWidget* recipeTile(const std::shared_ptr<const Recipe>& recipe, SugarAlcoholPolicy policy);
    QWidget* foodTile(const std::shared_ptr<const Food>& food);
    QWidget* exerciseTile(const QString& name);

    Kind kind_;
};
