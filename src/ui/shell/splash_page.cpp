/*
 * Builds a fixed column of icon and busy bar in the constructor; no progress is ever fed to it.
 */
#include "ui/shell/splash_page.h"

#include "ui/common/text_icon/app_icon.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

SplashPage::SplashPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    // Shares the spare height equally with the last stretch, which keeps the pair centred
    // vertically.
    layout->addStretch(1);
    auto* icon = makeAppIcon(96, 20);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    auto* busy = new QProgressBar;
    busy->setRange(0, 0); // indeterminate
    busy->setTextVisible(false);
    busy->setFixedWidth(120);
    layout->addWidget(busy, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}
