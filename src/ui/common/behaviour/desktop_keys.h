#pragma once
// The keys every desktop program gives its common actions, and the text that names a control
// with its key: "Undo (Ctrl+Z)". Set as a control's tooltip, the text is also what a screen
// reader reads as the control's description, so the key is heard with the control.

#include <QKeySequence>
#include <QString>

class QWidget;

namespace DesktopKeys {

QKeySequence undo(); // Ctrl+Z: the Undo of the toast on screen
QKeySequence find(); // Ctrl+F: the page's search field, else the search page
QKeySequence help(); // F1: Help

// "Undo (Ctrl+Z)", the key as the platform writes it.
QString withKeys(const QString& text, const QKeySequence& keys);
// Gives `control` the tooltip withKeys(text, keys).
void showKeysInToolTip(QWidget* control, const QString& text, const QKeySequence& keys);

} // namespace DesktopKeys
