#pragma once
// One day of the history calendar: a round button with the day number and a small dot under
// it for a day with entries. The selected day is filled, today ringed, a future day dimmed
// and inert. Read by assistive technology as one button named by the long date (", has
// entries" when marked), checked when selected. The arrow keys move the focus by a day or a
// week; Enter or Space selects.

#include "ui/common/behaviour/hover_focus.h"

#include <QAbstractButton>

class HistoryDayCell : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int size = 44;
    static constexpr int dotSize = 5;

    struct Fields {
        QString day; // day key
        bool marked = false;
        bool selected = false;
        bool today = false;
        bool future = false;
    };

    explicit HistoryDayCell(Fields fields, QWidget* parent = nullptr);

    const Fields& fields() const { return fields_; }
    QSize sizeHint() const override;

Q_SIGNALS:
    // Asks the calendar to move the focus `days` days on.
    void moveFocus(int days);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Fields fields_;
    HoverFocus hoverFocus_{*this};
};
