#pragma once
// Shows the theme of the profile's mode and animates a change of mode: the old look of
// every shown window fades out over the new one in 200 ms, while the current theme
// (TdTheme) goes from the old to the new by lerpTheme, TdColors switching at the halfway
// point. Runs on the event loop; nothing waits for it.

#include "ui/theme/theme.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

#include <optional>

class TdThemeSwitcher : public QObject {
    Q_OBJECT
public:
    static constexpr int durationMs = 200;

    explicit TdThemeSwitcher(QApplication& app, QObject* parent = nullptr);

    // Applies the theme of this mode. The first call, and any call while no window is
    // shown, applies at once; a change of mode over shown windows animates; asking for the
    // mode already shown (or on its way) does nothing. A change during an animation first
    // completes the running one.
    void setHighContrast(bool highContrast);
    // Applies a text scale (sizes multiplied by `factor`) at once, without animation.
    void setTextScale(double factor);

    bool isAnimating() const;
    // Moves a running change to `progress` (0 to 1); 1 completes it.
    void seek(double progress);

private:
    void onProgress(double progress);
    void onFinished();

    QApplication& app_;
    std::optional<bool> mode_;
    double textScale_ = 1.0;
    ThemeData from_;
    ThemeData to_;
    QVariantAnimation animation_;
    QList<QPointer<QWidget>> overlays_;
};
