#pragma once
// The eased 0..1 progress a selectable card paints its selection with: it runs over 200 ms
// while the card is shown and jumps straight to the end while it is hidden.

#include <QVariantAnimation>

class QWidget;

class SelectionFade {
public:
    static constexpr int durationMs = 200;

    explicit SelectionFade(QWidget& owner);

    void moveTo(bool selected);
    qreal progress() const { return progress_; } // 0 not selected ... 1 selected

private:
    QWidget& owner_;
    qreal progress_ = 0;
    QVariantAnimation animation_;
};
