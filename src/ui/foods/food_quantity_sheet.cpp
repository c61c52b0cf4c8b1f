/*
 * Shows the quantity form in a bottom sheet and passes its outcome to the caller. `built` joins
 * the two ends: the form's confirmed signal fills it and dismisses the sheet, and the sheet's
 * closing callback hands on what it holds.
 */
#include "ui/foods/food_quantity_sheet.h"

#include "data/app_state/app_state.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/foods/food_quantity_form.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include <memory>

void showFoodQuantitySheet(QWidget* context, const Food& food, const QString& day, MealType meal, bool returnOnly,
                           std::function<void(DiaryResult)> onClosed)
{
    auto* form = new FoodQuantityForm(food, day, meal, returnOnly);
    // Null until the form confirms, which is what the caller gets from a sheet closed without an
    // entry. Shared, since both lambdas outlive this function.
    auto built = std::make_shared<DiaryResult>();
    BottomSheet* sheet = BottomSheet::open(context, form,
                                           [built, onClosed = std::move(onClosed)] {
                                               if (onClosed)
                                                   onClosed(*built);
                                           },
                                           {.title = food.name, .actions = form->confirmButton()});
    // The window outlives the sheet, so the toast still has somewhere to go.
    QPointer<QWidget> window = sheet->parentWidget();
    QObject::connect(
        form, &FoodQuantityForm::confirmed, sheet, [sheet, window, built, returnOnly](const DiaryResult& entry) {
            if (*built)
                return; // a second Enter before the sheet has gone
            *built = entry;
            const MealType meal = entry->meal;
            if (!returnOnly)
                StateAccess::appRead().addEntry(entry);
            // Dismissed after storing, so the entry has been added by the time `onClosed` runs.
            sheet->dismiss();
            if (!returnOnly && window)
                toast(window, QCoreApplication::translate("FoodQuantitySheet", "Added to %1.").arg(label(meal)));
        });
}
