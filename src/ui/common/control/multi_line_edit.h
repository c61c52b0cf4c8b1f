#pragma once
// A multi-line text field of the theme, `lines` lines of text high. Tab moves the focus on
// (Enter makes a new line).

class QPlainTextEdit;
class QWidget;

QPlainTextEdit* makeMultiLineEdit(int lines, QWidget* parent = nullptr);
