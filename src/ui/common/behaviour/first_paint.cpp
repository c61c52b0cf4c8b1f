#include "ui/common/behaviour/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* view, std::function<void()> then) : QObject(view), view_(view), then_(std::move(then))
    {
        // Watched application-wide: a view covered by opaque views gets no paint event of
        // its own, only the views that cover it do. The filter goes with the first paint.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && paintsInView(static_cast<QWidget*>(watched))) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The filter runs before the paint: a zero timer fires once this paint (and the
            // flush of the whole frame it belongs to) has finished.
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> then = std::move(then_);
                deleteLater();
                then();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool paintsInView(const QWidget* widget) const { return widget == view_ || view_->isAncestorOf(widget); }

    QWidget* view_; // the parent: this goes with it
    std::function<void()> then_;
};

} // namespace

void afterFirstPaint(QWidget* view, std::function<void()> then)
{
    new FirstPaintWatch(view, std::move(then));
}
