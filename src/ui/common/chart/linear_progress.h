#pragma once
// A determinate progress bar with fully rounded ends: the filled share in its colour over a
// faint track of the same colour (the theme's 14 %, or the share a card asks for). Its value
// is a share from 0 to 1; anything outside is clamped and a value that is no number shows an
// empty bar.
//
// The bar is one node for assistive technology; its user names it with what it measures
// ("Step 3 of 12", "Goal progress 40%").

#include "ui/common/chart/theme_color.h"

#include <QWidget>

class QPainter;
class QRectF;

// The theme's track of a linear progress indicator: its colour at 14 %.
inline constexpr qreal kThemeTrackOpacity = 0.14;

// Paints the track and its filled share into `bar`; shared with the bars that draw their own text.
void paintProgressBar(QPainter& painter, const QRectF& bar, double share, const QColor& color,
                      qreal trackOpacity = kThemeTrackOpacity);

class LinearProgress : public QWidget {
    Q_OBJECT
public:
    explicit LinearProgress(QWidget* parent = nullptr);

    void setValue(double share);
    double value() const { return value_; }
    // 4 unless a screen asks for another thickness.
    void setBarHeight(int height);
    int barHeight() const { return height_; }
    // The theme's primary over its 14 % unless given.
    void setColor(ThemeColor color, qreal trackOpacity = kThemeTrackOpacity);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double value_ = 0;
    int height_ = 4;
    ThemeColor color_ = &TdColorScheme::primary;
    qreal trackOpacity_ = kThemeTrackOpacity;
};
