#pragma once
// The label above a text field. It names the field for assistive technology and moves the
// focus to it when its mnemonic is used.

#include <QString>

class QLabel;
class QWidget;

QLabel* makeFieldLabel(const QString& text, QWidget* field, QWidget* parent);
