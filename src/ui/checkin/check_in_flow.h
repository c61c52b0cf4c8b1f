#pragma once
#include "ui/common/page.h"
#include "ui/common/placeholder_screen.h"

class CheckInFlow : public Page {
    Q_OBJECT
public:
    explicit CheckInFlow(QWidget* parent = nullptr) : Page(QStringLiteral("Progress Check-In"), parent)
    {
        setBody(makePlaceholderBody(QStringLiteral("Progress Check-In"),
                                    QStringLiteral("Review your progress and get new targets.")));
    }
};
