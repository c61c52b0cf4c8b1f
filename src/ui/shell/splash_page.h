#pragma once
// Shown while the state loads: the application icon and a spinner.
#include <QWidget>

class SplashPage : public QWidget {
    Q_OBJECT
public:
    explicit SplashPage(QWidget* parent = nullptr);
};
