#pragma once
// The weekly meal planner: a Monday-to-Sunday week of day cards, each meal's planned recipes
// with their projected nutrients against the targets; recipes are planned through the
// recipe library in pick mode, and a day can be logged to the diary or sent to the
// shopping list. The shown week is the page's own (it opens on the current one); all else
// follows the state, the week being built anew at each change with the scroll position and
// the focus kept.

#include "domain/models/enums.h"
#include "ui/common/page/page.h"

#include <QPointer>

class AppState;
class IconButton;
class PageBody;
class QLabel;

class PlannerScreen : public Page {
    Q_OBJECT
public:
    static constexpr int maxWidth = 900;

    explicit PlannerScreen(QWidget* parent = nullptr);

    int weekOffset() const { return weekOffset_; }
    // The shown week's Monday.
    QString monday() const;
    QLabel* weekLabel() const { return weekLabel_; }
    IconButton* previousButton() const { return previous_; }
    IconButton* nextButton() const { return next_; }

private:
    void showWeek(int weekOffset);
    void rebuild();
    void addRecipe(const QString& day, MealType meal);
    void logDay(const QString& day);
    void shopForDay(const QString& day);

    int weekOffset_ = 0;
    PageBody* body_;
    QLabel* weekLabel_;
    IconButton* previous_;
    IconButton* next_;
    QPointer<QWidget> days_;
};
