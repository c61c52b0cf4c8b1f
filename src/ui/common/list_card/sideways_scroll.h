#pragma once
// One row of views too wide for the page (a line of filter chips), scrolled sideways: by
// the scroll bar, the mouse wheel, and by moving the keyboard focus along it. It is `height`
// high, or as high as the views and the scroll bar under them need where that is more (a
// larger text size makes taller chips).

#include <QScrollArea>

class SidewaysScroll : public QScrollArea {
    Q_OBJECT
public:
    SidewaysScroll(QWidget* row, int height, QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepNaturalSize();

    int height_;
};
