#pragma once
// The application icon as a picture `size` square with rounded corners, named "Tandelo" for
// assistive technology (the splash and the welcome page).

class QLabel;
class QWidget;

QLabel* makeAppIcon(int size, int cornerRadius, QWidget* parent = nullptr);
