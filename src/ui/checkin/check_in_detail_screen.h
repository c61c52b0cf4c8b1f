#pragma once
// One stored check-in in full: its measures and answers, the targets before and after, and
// the reasons given at the time. Read-only.

#include "domain/models/check_in.h"
#include "ui/common/page/page.h"

class CheckInDetailScreen : public Page {
    Q_OBJECT
public:
    explicit CheckInDetailScreen(CheckIn checkIn, QWidget* parent = nullptr);

private:
    void refresh();

    CheckIn checkIn_;
};
