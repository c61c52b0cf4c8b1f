#pragma once
// The yes-or-no dialog. Buttons in this order: "Cancel" (a text button) and the confirming
// button. In the destructive style, which every confirmation of the application uses, the
// confirming button is in the scheme's error colour.
//
// Enter never confirms: "Cancel" is the default button whatever has the focus, so a
// deletion takes a click or Space on the confirming button. Every way of closing without
// a choice (Esc) answers false. onResult runs once, and only while the page, sheet or
// window of `context` still exists (answer_owner.h): it must not use `context` itself.

#include <QString>

#include <functional>

class QDialog;
class QWidget;

struct ConfirmOptions {
    bool destructive = false;
};

QDialog* confirm(const QWidget* context, const QString& confirmLabel, const QString& message, const QString& title,
                 ConfirmOptions options, std::function<void(bool)> onResult);
