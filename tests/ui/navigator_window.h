#pragma once
// A window as the shell's is for pages: a Navigator over a root, and a toast host.
#include "ui/common/page/navigator.h"
#include "ui/common/sheet_dialog/toast.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

struct NavigatorWindow {
    explicit NavigatorWindow(QSize size, QWidget* root = new QWidget) : window(std::make_unique<QWidget>())
    {
        window->resize(size);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        navigator = new Navigator(window.get());
        layout->addWidget(navigator);
        navigator->setRoot(root);
        host = new ToastHost(window.get());
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    std::unique_ptr<QWidget> window;
    Navigator* navigator = nullptr;
    ToastHost* host = nullptr;
};
