#pragma once
// What the page benchmarks share: the application's fonts and theme on the offscreen
// platform, a window holding a Navigator to push the page on, and one turn of the event loop
// as a user's step costs it (deleted views go, what changed is painted).
#include <QSize>
#include <QWidget>

#include <memory>

class Navigator;
class QApplication;

// Call before constructing the QApplication.
void useOffscreenPlatform();
void useAppFontsAndTheme(QApplication& app);
void settleAndPaint();
// The posted layout and refresh events run, then the window is rendered whole (on the
// offscreen platform a repaint of a window already painted may do nothing, so it is grabbed).
void renderFrame(QWidget* window);

struct PageBenchWindow {
    explicit PageBenchWindow(QSize size);
    std::unique_ptr<QWidget> window;
    Navigator* navigator = nullptr;
};
