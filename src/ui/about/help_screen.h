#pragma once
// Help: the common questions, each a card that opens to its answer (all closed at first),
// and a link to the maker's support site.

#include "ui/common/page/page.h"

class QPushButton;

class HelpScreen : public Page {
    Q_OBJECT
public:
    explicit HelpScreen(QWidget* parent = nullptr);

    QPushButton* supportButton() const { return support_; }

private:
    QPushButton* support_;
};
