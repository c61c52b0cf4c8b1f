/*
 * Builds a modal yes-or-no dialog and turns the way it closes into one bool for the callback. Both
 * buttons only accept or reject the dialog; the answer is given in a single place, the handler of
 * its finished signal.
 */
#include "ui/common/sheet_dialog/confirm.h"

#include "ui/common/private/answer_owner.h"
#include "ui/common/sheet_dialog/td_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

QDialog* confirm(const QWidget* context, const QString& confirmLabel, const QString& message, const QString& title,
                 ConfirmOptions options, std::function<void(bool)> onResult)
{
    auto* dialog = new TdDialog(context, title);
    dialog->setObjectName(QStringLiteral("confirmDialog"));

    auto* text = new QLabel(message, dialog);
    text->setObjectName(QStringLiteral("confirmMessage"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    TdTheme::setTextRole(text, TdTextRole::bodyMedium);
    dialog->setContent(text);

    QPushButton* cancel = dialog->addButton(QCoreApplication::translate("Confirm", "Cancel"), TdComponent::textButton);
    cancel->setObjectName(QStringLiteral("confirmCancel"));
    QPushButton* accept = dialog->addButton(confirmLabel, options.destructive ? TdComponent::destructiveButton
                                                                              : TdComponent::filledButton);
    accept->setObjectName(QStringLiteral("confirmAccept"));
    cancel->setDefault(true);

    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(accept, &QPushButton::clicked, dialog, &QDialog::accept);
    const QObject* owner = answerOwner(context);
    // The receiver bounds the callback's life: Qt drops the connection when the owner is
    // destroyed, so a late close calls nothing. With no owner, the dialog itself is the receiver.
    const QObject* receiver = owner ? owner : dialog;
    QObject::connect(dialog, &QDialog::finished, receiver, [onResult = std::move(onResult)](int result) {
        // Anything but Accepted counts as no; an empty onResult is skipped, since calling it would
        // throw.
        if (onResult)
            onResult(result == QDialog::Accepted);
    });
    dialog->openModal(cancel);
    return dialog;
}
