#pragma once
// A full-window page pushed on the Navigator: a title bar with a back button and the title,
// room for actions at its end, and a body below. A page closes itself with a value
// (finish) or without one (back); the Navigator then removes it, deletes it later and calls
// the opener back.
//
// Back and Esc ask requestBack(); a page that must confirm leaving (unsaved edits)
// overrides it and calls back() when it may close.

#include <QString>
#include <QWidget>

#include <any>

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class IconButton;

class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(const QString& title = {}, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);

    // Takes ownership; replaces the body set before. A scrolling body makes the title bar
    // show that content scrolls under it.
    void setBody(QWidget* body);
    QWidget* body() const { return body_; }

    // Adds a widget at the end of the title bar (an action button).
    void addBarWidget(QWidget* widget);
    QFrame* appBar() const { return appBar_; }

    // Closes the page with `value`; the opener receives it if it asked for that type.
    void finish(std::any value);
    // Closes the page without a value.
    void back();

protected:
    virtual void requestBack();
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setScrolledUnder(bool scrolledUnder);

    QFrame* appBar_;
    QHBoxLayout* barLayout_;
    IconButton* backButton_;
    QLabel* title_;
    QVBoxLayout* layout_;
    QWidget* body_ = nullptr;
};
