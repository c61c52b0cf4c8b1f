#pragma once
// A loaded state installed as the application's state and a window with a navigator and a
// toast host, for the recipe pages. Pages are pushed with the result type their openers
// use; the result is kept once the page closes.

#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"
#include "support/ui_fixture.h"
#include "ui/common/navigator.h"
#include "ui/common/state_access.h"
#include "ui/common/toast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

class RecipesTest : public UiTest, protected StateFixture {
protected:
    std::unique_ptr<AppState> state;
    std::unique_ptr<QWidget> window;
    Navigator* navigator = nullptr;

    void SetUp() override
    {
        UiTest::SetUp();
        state = makeState(std::make_shared<const Catalog>());
        state->load();
        AppScope::install(state.get());
        openWindow({1200, 900});
    }
    void TearDown() override
    {
        window.reset();
        state->dispose();
        AppScope::install(nullptr);
        UiTest::TearDown();
    }

    void openWindow(QSize size)
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        navigator = new Navigator(window.get());
        navigator->setRoot(new QWidget);
        layout->addWidget(navigator);
        new ToastHost(window.get());
        window->resize(size);
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    // Pushes `page`; `result` is set once it closes (to nothing for Back).
    template <class P, class T>
    P* push(P* page, std::optional<std::optional<T>>& result)
    {
        result.reset();
        navigator->push<T>(page, [&result](std::optional<T> value) { result = std::move(value); });
        settle();
        return page;
    }

    // Lets the views refresh (next event-loop turn) and closed pages and dialogs go.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    static void retype(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    static void click(QAbstractButton* button)
    {
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    QString toastShown() const { return ToastHost::of(window.get())->currentMessage(); }
    template <class T = QWidget>
    T* windowChild(const QString& name) const
    {
        return window->findChild<T*>(name);
    }
};
