#pragma once
// A page of long plain text (the privacy summary, the terms of use): the title in the
// title bar, and the text, without surrounding white space, selectable for copying.
// Paragraphs are separated by blank lines. Opened with Navigator::push.

#include "ui/common/page/page.h"

class QLabel;

class TextPage : public Page {
    Q_OBJECT
public:
    TextPage(const QString& title, const QString& text, QWidget* parent = nullptr);

    QLabel* textLabel() const { return text_; }

private:
    QLabel* text_;
};
