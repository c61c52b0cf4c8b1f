/*
 * Asks for one text in a modal dialog and hands the result to a callback. The field is a
 * single-line or multi-line edit, and a small reader function hides which one from the saving
 * code. Save, or Enter in a single line, stores the text and then accepts; the finished signal
 * carries it to onResult.
 */
#include "ui/common/sheet_dialog/prompt_text.h"

#include "ui/common/control/field_label.h"
#include "ui/common/control/multi_line_edit.h"
#include "ui/common/private/answer_owner.h"
#include "ui/common/private/select_on_focus.h"
#include "ui/common/sheet_dialog/td_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

QDialog* promptText(const QWidget* context, const QString& title, const PromptTextOptions& options,
                    std::function<void(std::optional<QString>)> onResult)
{
    auto* dialog = new TdDialog(context, title);
    dialog->setObjectName(QStringLiteral("promptDialog"));

    auto* content = new QWidget(dialog);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    // The text to answer with, read when the dialog closes.
    std::function<QString()> currentText;
    QWidget* field = nullptr;
    const bool multiLine = options.maxLines > 1;
    if (multiLine) {
        QPlainTextEdit* edit = makeMultiLineEdit(options.maxLines, content);
        edit->setPlainText(options.initial);
        // The multi-line edit keeps the hints it was made with unless the caller gives some.
        if (options.keyboardType)
            edit->setInputMethodHints(*options.keyboardType);
        currentText = [edit] { return edit->toPlainText(); };
        field = edit;
    } else {
        auto* edit = new QLineEdit(options.initial, content);
        edit->setInputMethodHints(options.keyboardType.value_or(Qt::ImhNone));
        selectAllOnFocus(edit); // the dialog opens on the value, and typing replaces it
        currentText = [edit] { return edit->text(); };
        field = edit;
    }
    field->setObjectName(QStringLiteral("promptField"));
    if (!options.label.isEmpty())
        column->addWidget(makeFieldLabel(options.label, field, content));
    column->addWidget(field);
    dialog->setContent(content);

    QPushButton* cancel =
        dialog->addButton(QCoreApplication::translate("PromptText", "Cancel"), TdComponent::textButton);
    cancel->setObjectName(QStringLiteral("promptCancel"));
    QPushButton* save = dialog->addButton(QCoreApplication::translate("PromptText", "Save"), TdComponent::filledButton);
    save->setObjectName(QStringLiteral("promptSave"));

    // Filled in just before the dialog accepts; an answer exists only for Save or Enter.
    auto answer = std::make_shared<std::optional<QString>>();
    // The text must be stored before accept(), which emits finished and so runs the handler below.
    // Both lambdas hold copies of one shared pointer, so the handler sees what is written here.
    auto saveAndClose = [dialog, answer, currentText] {
        *answer = currentText();
        dialog->accept();
    };
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(save, &QPushButton::clicked, dialog, saveAndClose);
    // The cast gives null for the multi-line edit, where Enter stays a new line.
    if (auto* line = qobject_cast<QLineEdit*>(field))
        QObject::connect(line, &QLineEdit::returnPressed, dialog, saveAndClose);

    // Qt drops the connection when its receiver is destroyed, so onResult is not called once the
    // owner is gone. Without an owner the dialog itself is the receiver.
    const QObject* owner = answerOwner(context);
    const QObject* receiver = owner ? owner : dialog;
    QObject::connect(dialog, &QDialog::finished, receiver, [answer, onResult = std::move(onResult)](int result) {
        // Saving an empty field answers an empty string, which differs from the nullopt of a
        // cancelled dialog.
        if (onResult)
            onResult(result == QDialog::Accepted ? *answer : std::nullopt);
    });
    dialog->openModal(field);
    return dialog;
}
