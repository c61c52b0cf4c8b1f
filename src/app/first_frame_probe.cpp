#include "app/first_frame_probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class FirstFrameProbe : public QObject {
public:
    FirstFrameProbe(QWidget& window, const QElapsedTimer& sinceStart)
        : QObject(&window), m_window(window), m_sinceStart(sinceStart)
    {
        // Watched application-wide: a window covered by opaque views gets no paint event of
        // its own, only the views that cover it do.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            m_seen = true;
            // The filter runs before the window paints: a zero timer fires once this
            // paint (and the flush of the whole frame it belongs to) has finished.
            QTimer::singleShot(0, this, [this] {
                std::printf("first frame: %.1f ms\n", double(m_sinceStart.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
    QElapsedTimer m_sinceStart;
    bool m_seen = false;
};

} // namespace

void exitAfterFirstFrameIfAsked(QWidget& window, const QElapsedTimer& sinceStart)
{
    if (qEnvironmentVariable("TANDELO_EXIT_AFTER_FIRST_FRAME") == QLatin1String("1"))
        new FirstFrameProbe(window, sinceStart); // owned by the window
}
