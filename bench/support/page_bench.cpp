#include "support/page_bench.h"

#include "core/theme.h"
#include "ui/common/navigator.h"

#include <QApplication>
#include <QFontDatabase>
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
    for (const char* face : {"regular", "bold", "italic"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/roboto-%1.ttf").arg(QLatin1String(face)));
    QApplication::setFont(QFont(QStringLiteral("Roboto")));
    applyTheme(app, buildTheme(false));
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
    window->update(); // the children in its rectangle are painted with it
    paintDirty();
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
