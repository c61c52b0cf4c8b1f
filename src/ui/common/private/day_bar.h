#pragma once
// The day navigation of the day screens: "Previous day", the shown day (a button opening the
// date picker) and "Next day", which is enabled only before today. The bar keeps no day of
// its own: it reports the day the user moved to, and the owner shows it with setDate().
// Today comes from the state's clock whenever the day is set.

#include <QString>
#include <QWidget>

#include <functional>

class IconButton;
class QPushButton;

class DayBar : public QWidget {
    Q_OBJECT
public:
    DayBar(const QString& date, std::function<void(const QString&)> onChanged, QWidget* parent = nullptr);

    QString date() const { return date_; }
    // Shows `date` against today as the state's clock has it now.
    void setDate(const QString& date);

    IconButton* previousButton() const { return previous_; }
    QPushButton* dayButton() const { return day_; }
    IconButton* nextButton() const { return next_; }

private:
    void move(const QString& date);
    void pick();

    QString date_;
    std::function<void(const QString&)> onChanged_;
    IconButton* previous_;
    QPushButton* day_;
    IconButton* next_;
};
