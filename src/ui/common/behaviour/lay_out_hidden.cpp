#include "ui/common/behaviour/lay_out_hidden.h"

#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QWidget>

void layOutHidden(QWidget* view, const QRect& place)
{
    view->setGeometry(place);
    // In the fonts the style gives each kind of widget, which it gives them when polishing.
    view->ensurePolished();
    QImage offScreen(place.size() * view->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    offScreen.setDevicePixelRatio(view->devicePixelRatio());
    for (int pass = 0; pass < 2; ++pass) {
        view->render(&offScreen);
        // Scroll areas take their layout requests now; layouts put theirs off while hidden,
        // so they are activated here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QList<QWidget*> inside = view->findChildren<QWidget*>(); // parents before children
        for (QWidget* widget : inside) {
            if (QLayout* layout = widget->layout(); layout && widget->isVisibleTo(view))
                layout->activate();
        }
    }
}
