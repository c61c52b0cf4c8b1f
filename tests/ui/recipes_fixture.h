#pragma once
// The foods' fixture (a loaded state, a window with a navigator and a toast host) for the
// recipe pages, which close with results of their own types.

#include "foods_fixture.h"

#include <QAbstractButton>
#include <QPlainTextEdit>

class RecipesTest : public FoodsTest {
protected:
    // Pushes `page`; `closed` is set once it closes (to nothing for Back).
    template <class T, class P>
    P* pushPage(P* page, std::optional<std::optional<T>>& closed)
    {
        closed.reset();
        navigator->push<T>(page, [&closed](std::optional<T> value) { closed = std::move(value); });
        settle();
        return page;
    }
    static void click(QAbstractButton* button)
    {
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
};
