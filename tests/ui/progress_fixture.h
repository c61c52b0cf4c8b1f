#pragma once
// The Home records' makers over a window with a Navigator, for the progress pages: a page
// is pushed as the Progress tab pushes it. The clock stands at Wednesday 5 March 2025.
#include "home_fixture.h"
#include "navigator_window.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/page/page.h"

#include <QLabel>
#include <QMap>

#include <memory>

class ProgressTest : public HomeTest {
protected:
    std::unique_ptr<NavigatorWindow> window;

    void TearDown() override
    {
        window.reset();
        HomeTest::TearDown();
    }

    // Pushes `page` in a window `width` wide and lets it settle.
    template <class P>
    P* open(P* page, int width = 600)
    {
        window = std::make_unique<NavigatorWindow>(QSize(width, 900));
        window->navigator->push(page);
        settle();
        return page;
    }
    template <class P>
    P* openFor(P* page, std::function<void(std::optional<typename P::Result>)> onResult, int width = 600)
    {
        window = std::make_unique<NavigatorWindow>(QSize(width, 900));
        window->navigator->push<typename P::Result, P>(page, std::move(onResult));
        settle();
        return page;
    }

    // The visible label/value rows under `view`, label to value.
    static QMap<QString, QString> rows(const QWidget* view)
    {
        QMap<QString, QString> found;
        for (LabelValueRow* row : view->findChildren<LabelValueRow*>()) {
            if (row->isVisibleTo(view))
                found.insert(row->labelView()->text(), row->value());
        }
        return found;
    }
    template <class T = QLabel>
    static T* named(const QWidget* view, const char* name)
    {
        return view->findChild<T*>(QString::fromLatin1(name));
    }
};
