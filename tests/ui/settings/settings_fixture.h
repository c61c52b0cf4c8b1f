#pragma once
// The settings pages over a real state in a temporary folder, pushed on a window's
// navigator as the Settings screen pushes them, with the offer dialog and toasts at hand.
#include "data/app_state/app_state.h"
#include "ui/common/control/num_field.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/settings/edit_page.h"

#include "support/state_fixture.h"
#include "support/ui_fixture.h"
#include "ui/navigator_window.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

// The open dialog of that name in `window`, or null (a closed one waits for its deletion).
inline QDialog* openDialog(QWidget* window, const char* name)
{
    for (QDialog* dialog : window->findChildren<QDialog*>(QString::fromLatin1(name))) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

class SettingsPageTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        state = fixture.makeState();
        state->onRemindersChanged = [this] { ++reminderSyncs; };
        AppScope::install(state.get());
        window = std::make_unique<NavigatorWindow>(QSize(1200, 800));
    }
    void TearDown() override
    {
        window.reset();
        state->dispose();
        AppScope::install(nullptr);
        UiTest::TearDown();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    template <class P>
    P* push(P* page)
    {
        window->navigator->push(page);
        settle();
        return page;
    }
    template <class T>
    T* child(QWidget* in, const char* name) const
    {
        T* found = in->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    void save(EditPage* page)
    {
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        settle();
    }
    // Types `text` over what the field holds; an empty text empties it.
    static void type(NumField* field, const QString& text)
    {
        QLineEdit* edit = field->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // The open targets offer, or null.
    QDialog* offer() const { return openDialog(window->window.get(), "targetsOffer"); }
    void answerOffer(const char* button)
    {
        QDialog* dialog = offer();
        ASSERT_TRUE(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        settle();
    }

    bool pageOpen(const QWidget* page) const { return window->navigator->top() == page; }
    QString toastShown() const { return window->host->currentMessage(); }

    StateFixture fixture;
    std::unique_ptr<AppState> state;
    std::unique_ptr<NavigatorWindow> window;
    int reminderSyncs = 0;
};
