#pragma once
// One meal of the diary day: its entries (each opens the entry sheet) with the meal's
// totals, or a word that nothing is logged; the meal's energy or its guide share; and the
// ways to add to it. Kept across refreshes and days: showDay() shows the day in place, the
// rows of entries kept. `page` is the page the card is in, which the answers of its
// dialogs report to, since the day shown may change meanwhile.

#include "domain/models/enums.h"
#include "ui/common/list_card/kept_rows.h"
#include "ui/common/list_card/section_card.h"

#include <QPointer>
#include <QString>

class AppState;
class MealEntryRow;
class QLabel;
class QPushButton;

class MealCard : public SectionCard {
    Q_OBJECT
public:
    MealCard(MealType meal, QWidget* page, QWidget* parent = nullptr);

    void showDay(AppState& state, const QString& day);
    QString day() const { return day_; }

private:
    QWidget* buttonRow(QWidget* parent);
    void copyPrevious(QPushButton* button);
    // The day the buttons act on: the page's, which looks at the clock first.
    QString dayToActOn() const;

    MealType meal_;
    QPointer<QWidget> page_;
    QString day_;
    QWidget* trailer_;
    QLabel* kcal_;  // the meal's energy, once something is logged
    QLabel* guide_; // else its guide share, where the split gives one
    QLabel* empty_;
    QWidget* entries_;
    KeptRows<MealEntryRow> entryRows_;
    QWidget* totalsBlock_;
    QLabel* totals_;
};

// "Add 2 items from Mon, Mar 3:", a blank line and one "• <name>" line per entry.
QString copyMealQuestion(const QString& sourceDay, const QStringList& names);
