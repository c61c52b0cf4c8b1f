#pragma once
// The open-source components the program is built with, each with its licence: a card per
// component that opens to the licence's full text (shipped under assets/).

#include "ui/common/page/page.h"

#include <QList>

struct OpenSourceComponent {
    QString name;      // "Qt 6"
    QString licence;   // "LGPL-3.0"
    QStringList texts; // resource paths of the licence texts, shown one after the other
};

const QList<OpenSourceComponent>& openSourceComponents();

class LicencesScreen : public Page {
    Q_OBJECT
public:
    explicit LicencesScreen(QWidget* parent = nullptr);
};
