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
// The posted layout and refresh events run and the shown window paints only what they made
// dirty, into its backing store, as the running application does; nothing is grabbed.
void paintDirty();
// paintDirty, then the whole window rendered once more into a picture: a step priced as if
// it repainted everything in sight.
void renderFrame(QWidget* window);
// The floor under a step that paints what it made dirty: the whole window, as it stands,
// made dirty and painted, with nothing in it changed, laid out or shaped anew. (Under a step
// presented by renderFrame the floor is renderFrame of the window as it stands.)
void repaintWhole(QWidget* window);
// Whether repaintWhole paints `window` (every floor checks it once, untimed).
bool repaintsWhole(QWidget* window);

// A key pressed and released on `to`, as the keyboard gives it.
void sendKey(QWidget* to, int key, const QString& text = {});

struct PageBenchWindow {
    explicit PageBenchWindow(QSize size);
    std::unique_ptr<QWidget> window;
    Navigator* navigator = nullptr;
};
