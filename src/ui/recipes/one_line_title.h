#pragma once
// Keeps a page's title on one line, cut with an ellipsis to the room the app bar gives it
// (a recipe's long name). The whole text stays the title label's accessible name.

#include <QObject>
#include <QString>

class Page;
class QLabel;

class OneLineTitle : public QObject {
    Q_OBJECT
public:
    // The page owns it.
    OneLineTitle(Page* page, const QString& text);

    void setText(const QString& text);
    QString text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    Page* page_;
    QLabel* label_;
    QString text_;
};
