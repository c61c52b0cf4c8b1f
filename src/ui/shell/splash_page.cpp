#include "ui/shell/splash_page.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QVBoxLayout>

SplashPage::SplashPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto* icon = new QLabel;
    QPixmap source(QStringLiteral(":/assets/branding/icon.png"));
    const qreal dpr = devicePixelRatioF();
    QPixmap rounded(QSize(96, 96) * dpr);
    rounded.setDevicePixelRatio(dpr);
    rounded.fill(Qt::transparent);
    {
        QPainter p(&rounded);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, 96, 96), 20, 20);
        p.setClipPath(clip);
        p.drawPixmap(QRect(0, 0, 96, 96), source);
    }
    icon->setPixmap(rounded);
    icon->setAccessibleName(QStringLiteral("Tandelo"));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    auto* busy = new QProgressBar;
    busy->setRange(0, 0); // indeterminate
    busy->setTextVisible(false);
    busy->setFixedWidth(120);
    layout->addWidget(busy, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}
