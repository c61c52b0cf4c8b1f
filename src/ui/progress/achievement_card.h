#pragma once
// One achievement on a card: a trophy, filled once earned, its title and description, a bar
// of the progress and its state at the end. The card paints them itself where a row of views
// (icon, texts column, bar, state) would stand: a page holds a dozen such cards, and every view
// of theirs would cost its creation, styling and showing, and its layouts' repeated measures.
// Read by assistive technology as one node: the title, then the description and the state.

#include "data/app_state/achievement.h"
#include "ui/common/text_icon/kept_heights.h"
#include "ui/common/text_icon/material_icon.h"
#include "ui/common/text_icon/wrapped_lines.h"

#include <QFrame>

#include <memory>

class AchievementCard : public QFrame {
    Q_OBJECT
public:
    explicit AchievementCard(QWidget* parent = nullptr);
    ~AchievementCard() override;

    // "Earned", else the progress as a rounded percentage: 0.995 reads "100%" while not earned.
    static QString stateText(const Achievement& achievement);

    void showAchievement(const Achievement& achievement);
    const Achievement& achievement() const { return achievement_; }
    MaterialIcon icon() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where each part stands in a card of `rect`, left to right.
    struct Parts {
        QRect icon;
        QRect title;
        QRect description;
        QRect bar;
        QRect state;
    };
    Parts partsIn(const QRect& rect) const;
    // The room around the row: the frame and the padding.
    QSize around() const;
    // The state's room: its text's size, at least the longest state's width.
    QSize stateSize() const;
    // The texts column's width in a row `rowWidth` wide, and the row's height for it.
    int textWidth(int rowWidth) const;
    int rowHeight(int textWidth) const;
    // The texts column's least width: its longest word.
    int narrowestTexts() const;
    // Forgets every measure: a new text, or the theme's fonts changed.
    void forget();
    WrappedLines& titleLines() const;
    WrappedLines& descriptionLines() const;

    Achievement achievement_;
    QString state_;
    mutable std::unique_ptr<WrappedLines> titleLines_, descriptionLines_;
    mutable KeptHeights heights_;
    mutable QSize stateSize_, sizeHint_, minimumSizeHint_; // invalid: not measured yet
};
