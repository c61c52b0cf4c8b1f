#pragma once
// The base of every view that shows the state (a dashboard card, a whole day's view, a list):
// build() makes the view's content once, and after every change of the state (on the next
// event-loop turn) or of the day shown, showState() shows the state in that same content, in
// place, so that what did not change keeps its widgets, its focus and its place in Tab order.
// Where the content cannot show the state (it has another shape: an empty card becoming a
// list), showState() says so and the view builds its content anew.

#include <QPointer>
#include <QString>
#include <QWidget>

class AppState;

class StateView : public QWidget {
public:
    // The day the view shows; an empty key for views that show no particular day.
    explicit StateView(const QString& date = {}, QWidget* parent = nullptr);

    QString date() const { return date_; }
    // Shows that day when it differs from the one shown.
    void setDate(const QString& date);
    // Shows the state as it is now: in place where the content can, else in a fresh build.
    void refresh();
    // Replaces the content with a fresh build. Derived constructors call it once.
    void rebuild();
    QWidget* content() const { return content_; }

protected:
    // The content for the state as it is now; read everything from `state` here. showState()
    // follows at once, so a content that showState() fills may be built empty.
    virtual QWidget* build(AppState& state) = 0;
    // Shows the state in the content of the last build and returns true; returns false when
    // that content cannot show it, and the view builds anew. Without it, every change builds
    // the content anew.
    virtual bool showState(AppState& state);

private:
    QString date_;
    QPointer<QWidget> content_;
};
