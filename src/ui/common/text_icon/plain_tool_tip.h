#pragma once
// Tooltips that show their text as written. Qt shows a tooltip whose text looks like markup
// (a unit "<b>cup</b>", a name holding "&lt;") as rich text, so a tooltip that tells a text
// from the user or from outside is set through here: as it is where Qt shows it as plain
// text, else as escaped markup that renders to it.

class QString;
class QWidget;

void setPlainToolTip(QWidget* widget, const QString& text);
