#pragma once
// One option of a choice, as a card: the title, an optional subtitle, and a mark at the end
// (a check box for a many-of-many choice, a radio mark for a one-of-many one). Selected
// cards are tinted with the primary colour and bordered in it; the change animates over
// 200 ms. Cards leave 8 of space under themselves, so that they stack as a list.
//
// A tap (click, Enter, Space) emits clicked(); the card does not select itself: its owner
// knows the whole choice and calls setSelected. Assistive technology reads the card as one
// check box (many-of-many) or radio button (one-of-many) named by its title and subtitle.
// The one-of-many cards that share a parent are a radio group (radio_group.h): one Tab stop,
// the arrows select, and Enter on the selected card is the form's (its main button).

#include "ui/common/private/selection_fade.h"

#include "ui/common/behaviour/hover_focus.h"

#include <QAbstractButton>

class QLabel;

class ChoiceCard : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int spaceBelow = 8;

    ChoiceCard(const QString& title, const QString& subtitle = {}, bool multi = false, QWidget* parent = nullptr);

    void setSelected(bool selected);
    // An empty subtitle hides the line.
    void setSubtitle(const QString& subtitle);
    QString subtitle() const;
    bool isSelected() const { return isChecked(); }
    bool isMulti() const { return multi_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The colours of a card `t` of the way from not selected (0) to selected (1).
    struct Look {
        QColor background;
        QColor border;
        qreal borderWidth;
    };
    static Look lookAt(qreal t);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect face() const;
    void updateAccessibleName();

    QLabel* title_;
    QLabel* subtitle_;
    bool multi_;
    HoverFocus hoverFocus_{*this};
    SelectionFade fade_{*this};
};
