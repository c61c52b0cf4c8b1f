#pragma once
// The keyboard of a form page, in one place so that it can move onto a shared form page:
// Enter in a one-line field saves like the main button, and the page body scrolls to keep
// the field with the focus in view (Tab walks the fields in the order they were made).

#include <QObject>

#include <functional>

class PageBody;
class QLineEdit;
class QWidget;

class FormKeys : public QObject {
    Q_OBJECT
public:
    // A child of `body`, which it serves for its whole life.
    FormKeys(PageBody* body, std::function<void()> save);

    // Enter in `edit` saves; the body scrolls to it when it takes the focus.
    void addField(QLineEdit* edit);
    // The body scrolls to `view` when it takes the focus (a switch, a button).
    void follow(QWidget* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scrollTo(QWidget* focused);

    PageBody* body_;
    std::function<void()> save_;
};
