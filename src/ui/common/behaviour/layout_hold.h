#pragma once
// Holds the layouts of a view and of the views above it (up to the first without a layout,
// such as a scroll area's viewport) while it changes many of its children at once: every
// child shown in a laid-out parent lays out each layout above it there and then, so a
// refresh that shows a few cards or rows would lay the page out a few times over. On
// release the layouts are enabled again and laid out once, the innermost first, so that the
// page stands at its final geometry before it next paints.

#include <QPointer>

#include <vector>

class QLayout;
class QWidget;

class LayoutHold {
public:
    explicit LayoutHold(QWidget* view);
    ~LayoutHold();
    LayoutHold(const LayoutHold&) = delete;
    LayoutHold& operator=(const LayoutHold&) = delete;

private:
    std::vector<QPointer<QLayout>> held_; // the innermost first; none another hold keeps
};
