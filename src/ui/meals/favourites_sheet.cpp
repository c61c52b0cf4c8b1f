#include "ui/meals/favourites_sheet.h"

#include "ui/common/bottom_sheet.h"
#include "ui/meals/quick_add_list.h"

namespace {

constexpr double kStartShare = 0.75;

} // namespace

void showFavouritesSheet(QWidget* context, MealType meal, const QString& day, std::function<void()> onClosed)
{
    BottomSheet::open(context, new QuickAddList(meal, day), std::move(onClosed),
                      {.startHeight = kStartShare, .resizable = true});
}
