#pragma once
// How the picker dialogs end: "Cancel" and "OK" buttons, and one answer for the caller when
// the dialog closes.

#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class TdDialog;

// Adds "Cancel" (rejects) and the filled "OK" (accepts), named <prefix>Cancel and <prefix>Ok;
// returns OK.
QPushButton* addCancelAndOk(TdDialog* dialog, const QString& namePrefix);

// Calls onResult once, when the dialog next closes: with answer() when it was accepted, else
// with none (a dialog kept for later asks answers each ask once). The call is tied to the
// window of `context` (to the dialog without one), never to `context` itself: a view rebuilt
// while the dialog is open must not lose the answer.
template <class T>
void answerWhenClosed(QDialog* dialog, const QWidget* context, std::function<T()> answer,
                      std::function<void(std::optional<T>)> onResult)
{
    const QObject* receiver = context ? static_cast<const QObject*>(context->window()) : dialog;
    QObject::connect(
        dialog, &QDialog::finished, receiver,
        [answer = std::move(answer), onResult = std::move(onResult)](int result) {
            if (!onResult)
                return;
            if (result == QDialog::Accepted)
                onResult(answer());
            else
                onResult(std::nullopt);
        },
        Qt::SingleShotConnection);
}
