#pragma once
// The geometry of every widget under a view at one moment, to tell after the view is shown
// whether it had been laid out ahead as showing it lays it out: nothing moves or changes size.
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

class GeometrySnapshot {
public:
    explicit GeometrySnapshot(const QWidget* view)
    {
        for (QWidget* w : view->findChildren<QWidget*>())
            geometries_.append({w, w->geometry()});
    }

    // Fails for each widget (the first few named) that has moved or changed size since.
    void expectNoneMoved() const
    {
        int moved = 0;
        for (const auto& [widget, rect] : geometries_) {
            if (widget && widget->geometry() != rect && ++moved <= 5)
                ADD_FAILURE() << widget->metaObject()->className() << " '" << widget->objectName().toStdString()
                              << "' moved on being shown";
        }
        EXPECT_EQ(moved, 0);
    }

private:
    QList<std::pair<QPointer<QWidget>, QRect>> geometries_;
};
