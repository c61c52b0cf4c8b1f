#pragma once
// Enter (either key) presses a focused custom-painted button, as Space already does; a held
// key presses it once.

#include <QAbstractButton>
#include <QKeyEvent>

inline bool pressOnEnter(QAbstractButton& button, QKeyEvent* event)
{
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || event->isAutoRepeat())
        return false;
    button.click();
    event->accept();
    return true;
}
