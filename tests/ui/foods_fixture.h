#pragma once
// A loaded state installed as the application's state and a window with a navigator and a
// toast host, for the pages of the user's own foods. Each page is pushed with the result
// type its openers use; the result is kept once the page closes.
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "domain/models/food.h"
#include "ui/common/control/num_field.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page.h"
#include "ui/common/page/page_results.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"

#include "support/qt_printers.h"
#include "support/state_fixture.h"
#include "support/ui_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <iterator>
#include <memory>
#include <optional>

class FoodsTest : public UiTest, protected StateFixture {
protected:
    std::unique_ptr<AppState> state;
    std::unique_ptr<QWidget> window;
    Navigator* navigator = nullptr;
    std::optional<std::optional<FoodResult>> result; // set once the pushed page has closed

    void SetUp() override
    {
        UiTest::SetUp();
        state = makeState(makeCatalog());
        state->load();
        AppScope::install(state.get());
        openWindow({1200, 820});
    }
    void TearDown() override
    {
        window.reset();
        state->dispose();
        AppScope::install(nullptr);
        UiTest::TearDown();
    }

    // The catalog the state is made with; empty unless a test needs reference foods.
    virtual std::shared_ptr<const Catalog> makeCatalog() { return std::make_shared<const Catalog>(); }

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

    template <class P>
    P* push(P* page)
    {
        result.reset();
        navigator->push(page, [this](std::optional<FoodResult> food) { result = food; });
        settle();
        return page;
    }

    // Lets the views refresh (next event-loop turn) and closed pages go.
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
    // The line edit of a form field: the field itself, or the edit of a number field.
    static QLineEdit* lineEditOf(QWidget* field)
    {
        if (auto* number = qobject_cast<NumField*>(field))
            return number->lineEdit();
        return qobject_cast<QLineEdit*>(field);
    }
    QString toastShown() const { return ToastHost::of(window.get())->currentMessage(); }

    Shared<Food> ownFood(const QString& id, const QString& name, std::optional<QString> barcode = std::nullopt)
    {
        auto food = std::make_shared<Food>();
        food->id = id;
        food->name = name;
        food->basis = Nutrients({.kcal = 210, .protein = 9, .fat = 11.5, .carbs = 20, .fibre = 3});
        food->basisLabel = QStringLiteral("1 bar");
        food->basisGrams = 45;
        food->barcode = std::move(barcode);
        state->saveCustomFood(food);
        return food;
    }
};
