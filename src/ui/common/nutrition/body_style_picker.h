#pragma once
// The five body-style pictures for a sex as cards, one selectable: five in a row from 620
// wide, else three from 380, else two; rows centred, 8 between cards and rows. A tap
// selects that card and reports its style.

#include "domain/models/enums.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class BodyCard;

struct BodyGrid {
    int columns;
    double cardWidth;
};
BodyGrid bodyGrid(double width);
// Where each of `count` cards of height `cardHeight` goes in a picker `width` wide.
std::vector<QRectF> bodyCardRects(double width, int count, double cardHeight);

class BodyStylePicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 8;
    using OnChanged = std::function<void(BodyStyle)>;

    BodyStylePicker(Sex sex, std::optional<BodyStyle> selected, OnChanged onChanged, QWidget* parent = nullptr);

    std::optional<BodyStyle> selected() const { return selected_; }
    void setSelected(std::optional<BodyStyle> style);
    BodyCard* card(BodyStyle style) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    int cardHeight(int width) const;

    std::array<BodyCard*, 5> cards_{};
    std::optional<BodyStyle> selected_;
    OnChanged onChanged_;
};
