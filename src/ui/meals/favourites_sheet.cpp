/*
 * Shows the quick-add list of one meal and day in a resizable bottom sheet; the list is built
 * first because it supplies the sheet's title.
 */
#include "ui/meals/favourites_sheet.h"

#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/meals/quick_add_list.h"

namespace {

constexpr double kStartShare = 0.75;

} // namespace

void showFavouritesSheet(QWidget* context, MealType meal, const QString& day, std::function<void()> onClosed)
{
    auto* list = new QuickAddList(meal, day);
    BottomSheet::open(context, list, std::move(onClosed),
                      {.title = list->title(), .startHeight = kStartShare, .resizable = true});
}
