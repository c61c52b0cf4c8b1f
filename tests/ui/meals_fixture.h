#pragma once
// The sheets of the diary over a real state, in a window with a navigator and a toast host:
// makers for logged entries, the content of the sheet on top, and the toast's action.
#include "data/store/new_id.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"

#include "foods_fixture.h"

#include <QPushButton>

class MealsTest : public FoodsTest {
protected:
    // The state's clock stands at Wednesday 5 March 2025.
    static inline const QString today = QStringLiteral("2025-03-05");
    static inline const QString yesterday = QStringLiteral("2025-03-04");

    Shared<DiaryEntry> logged(const QString& name, MealType meal = MealType::lunch, double quantity = 100,
                              double kcalPerUnit = 2, const QString& day = today)
    {
        auto e = std::make_shared<DiaryEntry>();
        e->id = newId();
        e->date = day;
        e->meal = meal;
        e->name = name;
        e->quantity = quantity;
        e->unit = QStringLiteral("g");
        e->unitNutrients = Nutrients({.kcal = kcalPerUnit, .protein = 0.1, .fat = 0.05, .carbs = 0.2});
        state->addEntry(e);
        return e;
    }
    QStringList namesIn(const QString& day, MealType meal)
    {
        QStringList names;
        for (const Shared<DiaryEntry>& e : state->entriesForMeal(day, meal))
            names.append(e->name);
        return names;
    }

    template <class T>
    T* topContent() const
    {
        BottomSheet* sheet = BottomSheet::topOf(window.get());
        return sheet ? dynamic_cast<T*>(sheet->content()) : nullptr;
    }
    QPushButton* toastAction() const
    {
        QFrame* bar = ToastHost::of(window.get())->currentBar();
        return bar ? bar->findChild<QPushButton*>(QStringLiteral("toastAction")) : nullptr;
    }
    // The window at `width`, laid out and grabbed to <build>/screens/<name>.png.
    void saveWindow(const QString& name, int width)
    {
        window->resize(width, 820);
        settle();
        saveScreen(window.get(), name);
    }
};
