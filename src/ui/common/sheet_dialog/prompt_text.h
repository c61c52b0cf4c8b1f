#pragma once
// The one-field text dialog: "Cancel" answers nothing, "Save" the field's text as typed
// (untrimmed; callers trim and validate). With one line, Enter also saves; with more,
// Enter starts a new line. Closing any other way answers nothing. onResult runs once, and
// only while the page, sheet or window of `context` still exists (answer_owner.h): it must
// not use `context` itself.

#include <QString>
#include <Qt>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

struct PromptTextOptions {
    QString initial;
    std::optional<Qt::InputMethodHints> keyboardType; // default: plain or multi-line text
    QString label;
    int maxLines = 1;
};

QDialog* promptText(const QWidget* context, const QString& title, const PromptTextOptions& options,
                    std::function<void(std::optional<QString>)> onResult);
