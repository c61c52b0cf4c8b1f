#pragma once
// A one-line search field: a magnifier before the text, the hint in the empty field, and a
// clear button (tooltip "Clear") after the text while there is any; it empties the field.
// Every edit is reported by textChanged(), as with any QLineEdit.

#include <QLineEdit>

class QAction;

class SearchField : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchField(const QString& hint, QWidget* parent = nullptr);

    QAction* clearAction() const { return clear_; }

private:
    QAction* clear_;
};
