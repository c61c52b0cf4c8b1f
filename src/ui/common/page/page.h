#pragma once
// A full-window page: a title bar with the title and room for actions at its end, and a
// body below. The same page serves as a tab of the shell and pushed on the Navigator: the
// back button shows, and Esc goes back, only while it is pushed. A page closes itself
// without a value (back); one that closes with a value is a ResultPage (result_page.h).
// The Navigator then removes it, deletes it later and calls the opener back.
//
// A subtitle puts a second, muted line under the title, in a bar two lines high.
//
// Back and Esc ask requestBack(); a page that must confirm leaving (unsaved edits)
// overrides it and calls back() when it may close.
//
// The page itself is no control: the navigator gives a page it opens the focus at its first
// control (focusFirstControl), and the focus given to the page itself goes on to it. Prefer
// the former: for the latter a screen reader hears of the page after the control, and ends on
// the page. PageUp and PageDown that no control took scroll its body.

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
    // The line under the title (a date under a greeting); the first one makes the bar two
    // lines high (72 at least), with 8 around its parts where one line has 4.
    void setSubtitle(const QString& subtitle);
    QLabel* titleLabel() const { return title_; }
    // Null until a subtitle is set.
    QLabel* subtitleLabel() const { return subtitle_; }

    // Takes ownership; replaces the body set before. A scrolling body makes the title bar
    // show that content scrolls under it.
    void setBody(QWidget* body);
    QWidget* body() const { return body_; }

    // Adds a widget at the end of the title bar (an action button).
    void addBarWidget(QWidget* widget);
    // Places a widget right under the title bar (a flow's progress); the page owns it.
    void addUnderBar(QWidget* widget);
    // A bar fixed under the body (a flow's buttons); replaces the one set before.
    void setFooter(QWidget* footer);
    QFrame* appBar() const { return appBar_; }

    // Closes the page without a value.
    void back();
    // True while the page is on a Navigator's stack.
    bool isPushed() const { return pushed_; }

    // Where the page's focus goes: the first control of its body, else its own first (Back).
    virtual QWidget* firstControl() const;

protected:
    // The title bar's back arrow, shown while the page is pushed.
    IconButton* backArrow() const { return backButton_; }
    // Closes the page with `value`; ResultPage gives the typed form.
    void finishWithValue(std::any value);
    virtual void requestBack();
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class Navigator;
    void setPushed(bool pushed);
    void setScrolledUnder(bool scrolledUnder);
    void alignBarWithBody();
    void nameFocusableBody();

    QFrame* appBar_;
    QHBoxLayout* barLayout_;
    IconButton* backButton_;
    QLabel* title_;
    QLabel* subtitle_ = nullptr;
    QVBoxLayout* layout_;
    QWidget* body_ = nullptr;
    QWidget* footer_ = nullptr;
    QWidget* lastBarStop_ = nullptr; // the bar's last widget in Tab order
    bool pushed_ = false;
};

// Focuses the first control of `view`: a page's firstControl(), else the first Tab stop
// inside it; as Tab would reach it, so that a field selects what it holds.
void focusFirstControl(QWidget* view);
