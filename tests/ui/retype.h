#pragma once
// Replaces a field's text as a user would: focus, select all, erase, type.
#include <QLineEdit>
#include <QTest>

inline void retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}
