#include "ui/trackers/weight_form.h"

#include "ui/common/behaviour/first_tab_stop.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/trackers/weight_form_view.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

void showWeightForm(QWidget* context, std::shared_ptr<WeightEntry> entry, std::function<void()> onClosed)
{
    auto* form = new WeightForm(std::move(entry));
    // Save stays in view under the fields however low the window is.
    BottomSheet* sheet =
        BottomSheet::open(context, form, std::move(onClosed), {.title = form->title(), .actions = form->saveButton()});
    if (QWidget* weight = firstTabStop(form->weightField()))
        weight->setFocus(Qt::TabFocusReason); // as Tab would reach it: the weight is selected, to type over
    // The window outlives the sheet, so the toast still has somewhere to go.
    QPointer<QWidget> window = sheet->parentWidget();
    QObject::connect(form, &WeightForm::saved, sheet, [sheet, window] {
        sheet->dismiss();
        if (window)
            toast(window, QCoreApplication::translate("WeightForm", "Weight saved."));
    });
}
