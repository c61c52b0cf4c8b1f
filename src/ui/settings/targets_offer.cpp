/*
 * Decides whether a new set of targets differs enough to bother the user with, and asks in a
 * dialog that compares it with the current set. The two functions are separate: opening the dialog
 * does not check the difference, so the caller has to do so first. The dialog changes no targets;
 * the answer goes to the callback, which has to store them.
 */
#include "ui/settings/targets_offer.h"

#include "ui/common/list_card/gap.h"
#include "ui/common/nutrition/targets_comparison.h"
#include "ui/common/sheet_dialog/td_dialog.h"
#include "ui/common/text_icon/text_label.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

bool targetsMovedEnough(const Targets& current, const Targets& next)
{
    // One figure at its limit is enough, in either direction. From 1850 to 1858 kcal with macros
    // moved by less than 1 g nothing is offered; at 1860 it is.
    return std::abs(next.kcal - current.kcal) >= 10 || std::abs(next.protein - current.protein) >= 1 ||
           std::abs(next.fat - current.fat) >= 1 || std::abs(next.netCarbs - current.netCarbs) >= 1;
}

QDialog* openTargetsOffer(const QWidget* context, const Targets& current, const Targets& next,
                          std::function<void(bool accepted)> onAnswer)
{
    auto* dialog = new TdDialog(context, QCoreApplication::translate("TargetsOffer", "Update your targets?"));
    dialog->setObjectName(QStringLiteral("targetsOffer"));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
        textLabel(QCoreApplication::translate("TargetsOffer", "Your change produces different recommended targets."),
                  TdTextRole::bodyMedium, {.wrap = true}, content));
    column->addWidget(new Gap(12, content));
    auto* comparison = new TargetsComparison(current, next, QCoreApplication::translate("TargetsOffer", "Current"),
                                             QCoreApplication::translate("TargetsOffer", "Suggested"), content);
    comparison->setObjectName(QStringLiteral("targetsOfferComparison"));
    column->addWidget(comparison);
    // Wider with larger text, as far as the dialog goes, so that no column is cut.
    content->setMinimumWidth(std::min(std::max(420, comparison->sizeHint().width()), TdDialog::maxWidth - 48));
    dialog->setContent(content);

    QPushButton* keep =
        dialog->addButton(QCoreApplication::translate("TargetsOffer", "Keep Current Targets"), TdComponent::textButton);
    keep->setObjectName(QStringLiteral("targetsOfferKeep"));
    QPushButton* accept =
        dialog->addButton(QCoreApplication::translate("TargetsOffer", "Accept New Targets"), TdComponent::filledButton);
    accept->setObjectName(QStringLiteral("targetsOfferAccept"));
    // The buttons only close the dialog with a result. The answer is given in one place, on
    // finished, which also covers Esc.
    QObject::connect(keep, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(accept, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(dialog, &QDialog::finished, dialog, [onAnswer = std::move(onAnswer)](int result) {
        // Calling an empty std::function would throw, so a caller may pass none.
        if (onAnswer)
            onAnswer(result == QDialog::Accepted);
    });
    // Opening comes last, when the content, the buttons and the connection for the answer are in
    // place.
    dialog->openModal(accept);
    return dialog;
}
