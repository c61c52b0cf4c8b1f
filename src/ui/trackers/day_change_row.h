#pragma once
// A row naming a day, with a calendar icon before it and the action "Change" at its end.
// The whole row is one button: a click, Enter or Space emits clicked(), and assistive
// technology reads it as one button named by the day and the action.

#include "ui/common/behaviour/hover_focus.h"

#include <QAbstractButton>

class DayChangeRow : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int minHeight = 48; // the minimum tap target
    static constexpr int padding = 8;
    static constexpr int iconSize = 24;
    static constexpr int iconGap = 16;

    explicit DayChangeRow(QWidget* parent = nullptr);

    // The day's name, as shown ("Today", "Yesterday", "Tue, Mar 4").
    void setDayText(const QString& text);
    QString dayText() const { return text(); }
    static QString actionText();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    HoverFocus hoverFocus_{*this};
};
