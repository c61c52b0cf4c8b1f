/*
 * Changes the application's theme, either at once or by fading pictures of the old windows out
 * over the new look. An animated change grabs each shown window, lays the picture over it,
 * installs the target theme and starts the animation; each value then blends the current theme and
 * thins the pictures, and the end removes them and sets the exact target. from_, to_ and overlays_
 * belong to one change, so a running one is completed before another theme is applied.
 */
#include "ui/theme/theme_switcher.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

// A picture of a window as it looked before the change, laid over the window and fading.
class FadeOverlay : public QWidget {
public:
    FadeOverlay(QWidget* window, QPixmap picture) : QWidget(window), picture_(std::move(picture))
    {
        setObjectName(QStringLiteral("themeFadeOverlay"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(window->rect());
        raise();
        show();
    }

    void setOpacity(qreal opacity)
    {
        opacity_ = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setOpacity(opacity_);
        p.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
    qreal opacity_ = 1;
};

QList<QWidget*> shownWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && !w->isMinimized() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop)
            windows.append(w);
    }
    return windows;
}

} // namespace

TdThemeSwitcher::TdThemeSwitcher(QApplication& app, QObject* parent) : QObject(parent), app_(app)
{
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(durationMs);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { onProgress(value.toDouble()); });
    connect(&animation_, &QVariantAnimation::finished, this, &TdThemeSwitcher::onFinished);
}

void TdThemeSwitcher::setHighContrast(bool highContrast)
{
    // An empty mode_ equals neither value, so the first call gets through even for false.
    if (mode_ == highContrast)
        return;
    // Completing runs onFinished before seek returns, which deletes the old overlays; otherwise
    // the grabs below would include them.
    if (isAnimating())
        seek(1.0);
    const bool first = !mode_.has_value();
    mode_ = highContrast;

    ThemeData next = buildTheme(highContrast, textScale_);
    const QList<QWidget*> windows = shownWindows();
    if (first || windows.isEmpty()) {
        applyTheme(app_, next);
        return;
    }

    from_ = TdTheme::current();
    to_ = std::move(next);
    // Pictures first: they must show the old look.
    for (QWidget* window : windows) {
        QPixmap picture = window->grab();
        overlays_.append(new FadeOverlay(window, std::move(picture)));
    }
    // The pictures are still opaque and hide the switch, while the current theme starts from the
    // old end of the blend.
    TdTheme::installOnApplication(app_, to_);
    TdTheme::setCurrent(lerpTheme(from_, to_, 0.0));
    animation_.start();
}

void TdThemeSwitcher::setTextScale(double factor)
{
    if (factor == textScale_)
        return;
    textScale_ = factor;
    if (!mode_)
        return; // the first setHighContrast applies it
    // Left running, the old change would end by setting to_, which was built with the previous
    // scale.
    if (isAnimating())
        seek(1.0);
    applyTheme(app_, buildTheme(*mode_, textScale_));
}

bool TdThemeSwitcher::isAnimating() const
{
    return animation_.state() == QAbstractAnimation::Running;
}

void TdThemeSwitcher::seek(double progress)
{
    // For example, 0.25 becomes 50 of the 200 ms; values outside 0 to 1 are clamped.
    if (isAnimating())
        animation_.setCurrentTime(qRound(qBound(0.0, progress, 1.0) * durationMs));
}

void TdThemeSwitcher::onProgress(double progress)
{
    if (!isAnimating())
        return;
    const ThemeData now = lerpTheme(from_, to_, progress);
    // Compared before setCurrent replaces the theme that these read.
    const bool switches = !(TdTheme::td() == now.td) || !(TdTheme::text() == now.text);
    // Views repaint under the fading picture anyway; they are told of a change only when
    // the application's own colours or the text styles switch.
    TdTheme::setCurrent(now, switches);
    for (const QPointer<QWidget>& overlay : std::as_const(overlays_)) {
        // An overlay is its window's child and is destroyed with it, which leaves a null pointer
        // here.
        if (overlay)
            static_cast<FadeOverlay*>(overlay.data())->setOpacity(1.0 - progress);
    }
}

void TdThemeSwitcher::onFinished()
{
    for (const QPointer<QWidget>& overlay : std::as_const(overlays_))
        delete overlay.data();
    overlays_.clear();
    TdTheme::setCurrent(to_);
}
