#pragma once
// A dialog opened from a view in a window of its own, and its buttons and fields by name.
#include "support/ui_fixture.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <memory>

class DialogTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(600, 700);
        opener = new QWidget(window.get());
        window->show();
    }
    template <class T = QPushButton>
    T* find(const char* name) const
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }

    std::unique_ptr<QWidget> window;
    QWidget* opener = nullptr;
    QPointer<QDialog> dialog;
};
