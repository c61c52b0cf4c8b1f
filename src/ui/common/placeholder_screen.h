#pragma once
// The stand-in of a screen that is not built yet: it says so plainly, under the screen's
// own title, so the shell and its navigation can be used around it.
#include <QWidget>

class PlaceholderScreen : public QWidget {
    Q_OBJECT
public:
    PlaceholderScreen(const QString& title, const QString& purpose, QWidget* parent = nullptr);
};

// Builds the same content for a pushed page's body.
QWidget* makePlaceholderBody(const QString& title, const QString& purpose);
