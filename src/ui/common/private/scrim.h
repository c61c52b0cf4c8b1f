#pragma once
// The dimmed layer under a sheet or a dialog: the scheme's scrim colour at 32 %, over the
// whole window.

#include <QColor>
#include <QWidget>

QColor scrimColor();

// Covers its window (which owns it) and follows its size; swallows clicks. Used under
// dialogs, which are windows of their own; a sheet paints the colour itself.
class Scrim : public QWidget {
    Q_OBJECT
public:
    explicit Scrim(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
