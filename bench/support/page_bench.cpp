#include "support/page_bench.h"

#include "ui/common/page/navigator.h"
#include "ui/common/text_icon/shipped_fonts.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void useAppFontsAndTheme(QApplication& app)
{
    addShippedFonts();
    QApplication::setFont(QFont(QStringLiteral("Roboto")));
    applyTheme(app, buildTheme(false));
}

void sendKey(QWidget* to, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

void settleAndPaint()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void paintDirty()
{
    for (int i = 0; i < 2; ++i) {
        // Outside a running event loop deleteLater() never comes due: without this the views a
        // step replaces would pile up under the page, and every later step would walk them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

void renderFrame(QWidget* window)
{
    paintDirty();
    benchmark::DoNotOptimize(window->grab());
}

void repaintWhole(QWidget* window)
{
    // Every widget made dirty, as a step makes dirty what it changes: the window's own
    // update() waits for the platform's next frame request, which paintDirty does not.
    window->update();
    for (QWidget* widget : window->findChildren<QWidget*>())
        widget->update();
    paintDirty();
}

namespace {

// Counts the paint events of the widgets of one window.
class WindowPaints : public QObject {
public:
    explicit WindowPaints(QWidget* window) : window_(window) { QCoreApplication::instance()->installEventFilter(this); }
    ~WindowPaints() override { QCoreApplication::instance()->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            ++paints;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
};

} // namespace

bool repaintsWhole(QWidget* window)
{
    const WindowPaints counted(window);
    repaintWhole(window);
    return counted.paints > 1; // the window and what is in it
}

PageBenchWindow::PageBenchWindow(QSize size) : window(std::make_unique<QWidget>())
{
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    navigator = new Navigator(window.get());
    navigator->setRoot(new QWidget);
    layout->addWidget(navigator);
    window->resize(size);
    window->show();
}
