#pragma once
// What assistive technology reads of a window: its accessible tree walked as a screen reader
// walks it, through QAccessible's interfaces rather than the widgets.
#include <QAccessible>
#include <QList>
#include <QWidget>

struct AccessibleNode {
    QAccessibleInterface* node;
    int depth; // 0: the root
};

// Every node that shows, from `root` down, parents before their children; a hidden node and
// what it holds are left out, as a screen reader leaves them.
inline QList<AccessibleNode> shownNodes(QAccessibleInterface* root)
{
    QList<AccessibleNode> nodes;
    QList<AccessibleNode> todo{{root, 0}};
    while (!todo.isEmpty()) {
        const AccessibleNode at = todo.takeLast();
        if (!at.node || at.node->state().invisible)
            continue;
        nodes.append(at);
        for (int i = at.node->childCount() - 1; i >= 0; --i)
            todo.append({at.node->child(i), at.depth + 1});
    }
    return nodes;
}

inline QList<AccessibleNode> shownNodes(QWidget* root)
{
    return shownNodes(QAccessible::queryAccessibleInterface(root));
}

// The widget behind a node, if it is one.
inline QWidget* widgetOf(const QAccessibleInterface* node)
{
    return node && node->object() && node->object()->isWidgetType() ? static_cast<QWidget*>(node->object()) : nullptr;
}
