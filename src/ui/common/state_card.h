#pragma once
// A dashboard card that is built afresh from the state: build() makes the card's whole
// content, and the content is replaced after every change of the state (on the next
// event-loop turn) or of the day shown. The content is the subscriber, so each build
// holds exactly one subscription and drops it with the content it replaces.

#include <QPointer>
#include <QString>
#include <QWidget>

class AppState;

class StateCard : public QWidget {
public:
    // The day the card shows; an empty key for cards that show no particular day.
    explicit StateCard(const QString& date = {}, QWidget* parent = nullptr);

    QString date() const { return date_; }
    // Rebuilds when the day differs from the one shown.
    void setDate(const QString& date);
    // Replaces the content with a fresh build. Derived constructors call it once.
    void rebuild();
    QWidget* content() const { return content_; }

protected:
    // The content for the state as it is now; read everything from `state` here.
    virtual QWidget* build(AppState& state) = 0;

private:
    QString date_;
    QPointer<QWidget> content_;
};
