#pragma once
// Cook mode opened on a recipe whose steps hold times of every kind, in a window of its own.
#include "domain/models/recipe.h"
#include "support/ui_fixture.h"
#include "ui/common/chart/linear_progress.h"
#include "ui/cook_mode/cook_mode_screen.h"
#include "ui/cook_mode/timer_card.h"
#include "ui/navigator_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

class CookModeTest : public UiTest {
protected:
    static Recipe recipeWithSteps(QStringList steps)
    {
        Recipe recipe;
        recipe.id = QStringLiteral("r1");
        recipe.name = QStringLiteral("Creamy Tuscan Chicken with Sun-Dried Tomatoes and Spinach");
        recipe.servings = 4;
        recipe.steps = std::move(steps);
        recipe.ingredients = {{true, QStringLiteral("For the sauce")},
                              {false, QStringLiteral("2 cups spinach")},
                              {false, QStringLiteral("1 (14 oz) can tomatoes")},
                              {false, QStringLiteral("salt to taste")}};
        return recipe;
    }

    static inline const QStringList kSteps{
        QStringLiteral("Slice the chicken thinly."),      QStringLiteral("Simmer for 20 minutes, then rest 5 minutes."),
        QStringLiteral("Whisk the cream and the stock."), QStringLiteral("Boil 2 seconds."),
        QStringLiteral("Sear 1 second a side."),
    };

    CookModeScreen* open(Recipe recipe, int servings = 4)
    {
        screen = new CookModeScreen(std::move(recipe), servings);
        window.navigator->push(screen);
        QApplication::processEvents();
        if (screen->nextButton())
            screen->nextButton()->setFocus(); // the screen's keys act while the focus is in it
        return screen;
    }
    QString timeText() const { return screen->timerCard()->timeLabel()->text(); }
    // Active timers among the screen's objects: only the ticker may be one.
    int activeTimers() const
    {
        int active = 0;
        for (const QTimer* timer : screen->findChildren<QTimer*>())
            active += timer->isActive() ? 1 : 0;
        return active;
    }

    NavigatorWindow window{{900, 800}};
    CookModeScreen* screen = nullptr;
};
