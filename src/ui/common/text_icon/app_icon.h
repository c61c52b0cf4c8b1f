#pragma once
// The application's icon at a fixed size with rounded corners, drawn from the resource at
// the screen's pixel ratio so that it stays sharp at any scale. Decorative unless given an
// accessible name.

#include <QImage>
#include <QWidget>

class AppIcon : public QWidget {
public:
    AppIcon(int size, int radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    int radius_;
};

// The icon's picture at full size, read from the resource once for the whole program and
// shared by the window icon and every AppIcon. Safe to call first from any thread.
QImage appIconPicture();

// The icon as a picture of its own (the splash, the welcome page, About), a picture named
// "Tandelo" for assistive technology.
AppIcon* makeAppIcon(int size, int cornerRadius, QWidget* parent = nullptr);
