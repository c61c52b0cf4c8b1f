#pragma once
// A widget's accessible interface whose children are the views it lists, rather than all its
// child widgets: a leaf's own controls, a window's views above an open sheet, a list's shown
// rows. A subclass says which views, in reading order.

#include <QAccessibleWidget>
#include <QList>

class ListedChildrenAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

protected:
    virtual QList<QWidget*> listed() const = 0;
    // What Qt lists: the widget's child views (windows left out), in stacking order.
    QList<QWidget*> childViews() const;
};
