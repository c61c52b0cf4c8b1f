/*
 * Opens the entry form in a bottom sheet and carries out what the form asks for. The three signals
 * go through one shared step that changes the state, dismisses the sheet and shows a toast on the
 * window behind it. Deleting also offers an undo, which can run after the sheet has gone.
 */
#include "ui/meals/entry_sheet.h"

#include "data/app_state/app_state.h"
#include "ui/common/behaviour/announcement.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/meals/entry_form.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include <memory>

void showEntrySheet(QWidget* context, Shared<DiaryEntry> entry, std::function<void()> onClosed)
{
    auto* form = new EntryForm(entry);
    BottomSheet* sheet =
        BottomSheet::open(context, form, std::move(onClosed), {.title = entry->name, .actions = form->actions()});
    // The window outlives the sheet, so the toast still has somewhere to go.
    QPointer<QWidget> window = sheet->parentWidget();
    // On the heap because the lambda below is copied into three connections; a plain bool would
    // give each copy a flag of its own.
    auto finished = std::make_shared<bool>(false);
    // Runs one action at most: a second click or Enter before the sheet has gone does nothing.
    auto finish = [sheet, window, finished](const std::function<void(AppState&)>& act, const QString& message,
                                            ToastOptions options = {}) {
        if (*finished)
            return;
        *finished = true;
        // Runs before the sheet is dismissed, as saving still reads the day, meal and quantity
        // from the form inside it.
        act(StateAccess::appRead());
        sheet->dismiss();
        if (window)
            toast(window, message, std::move(options));
    };
    QObject::connect(form, &EntryForm::saveRequested, sheet, [form, entry, finish] {
        // Checked before finish(), so a refused save does not use up the single action. The
        // negated test also turns away a quantity that is not a number.
        if (!(form->quantity() > 0))
            return;
        finish([&](AppState& state) { state.updateEntry(entry, form->day(), form->meal(), form->quantity()); },
               QCoreApplication::translate("EntrySheet", "Updated."));
    });
    QObject::connect(form, &EntryForm::duplicateRequested, sheet, [entry, finish] {
        finish([&](AppState& state) { state.duplicateEntry(*entry); },
               QCoreApplication::translate("EntrySheet", "Duplicated."));
    });
    QObject::connect(form, &EntryForm::deleteRequested, sheet, [entry, finish, window] {
        finish([&](AppState& state) { state.deleteEntry(entry); },
               QCoreApplication::translate("EntrySheet", "Removed %1.").arg(entry->name),
               {.actionLabel = QCoreApplication::translate("EntrySheet", "Undo"),
                .onAction =
                    [entry, window] {
                        // The toast can outlast the form and the sheet, so this captures neither,
                        // just its own handle to the entry and a guarded pointer to the window.
                        StateAccess::appRead().restoreEntry(entry);
                        // The entry comes back where the list is, away from the focus.
                        announce(window, QCoreApplication::translate("EntrySheet", "Restored %1.").arg(entry->name));
                    },
                .undoes = true});
    });
}
