#pragma once
// Empty space `size` wide and high, between views in rows and columns
// (the sizes in use: 2, 4, 6, 8, 12, 16 and 24).

#include <QWidget>

class Gap : public QWidget {
public:
    explicit Gap(int size, QWidget* parent = nullptr) : QWidget(parent)
    {
        setFixedSize(size, size);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};
