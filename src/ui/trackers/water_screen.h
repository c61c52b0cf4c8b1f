#pragma once
#include "ui/common/page.h"
#include "ui/common/placeholder_screen.h"

class WaterScreen : public Page {
    Q_OBJECT
public:
    explicit WaterScreen(QWidget* parent = nullptr) : Page(QStringLiteral("Water"), parent)
    {
        setBody(makePlaceholderBody(QStringLiteral("Water"),
                                    QStringLiteral("Today's water ring, preset amounts and water log.")));
    }
};
