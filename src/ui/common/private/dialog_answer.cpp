/*
 * Gives a dialog its two closing buttons and wires their clicks to QDialog's reject() and
 * accept(), so that either one ends in the finished() signal that answerWhenClosed() waits for.
 */
#include "ui/common/private/dialog_answer.h"

#include "ui/common/sheet_dialog/td_dialog.h"

#include <QCoreApplication>
#include <QPushButton>

QPushButton* addCancelAndOk(TdDialog* dialog, const QString& namePrefix)
{
    QPushButton* cancel =
        dialog->addButton(QCoreApplication::translate("DialogAnswer", "Cancel"), TdComponent::textButton);
    cancel->setObjectName(namePrefix + QStringLiteral("Cancel"));
    QPushButton* ok = dialog->addButton(QCoreApplication::translate("DialogAnswer", "OK"), TdComponent::filledButton);
    ok->setObjectName(namePrefix + QStringLiteral("Ok"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}
