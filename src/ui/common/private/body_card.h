#pragma once
// One card of the body-style picker: the style's picture for a sex, a selection mark and
// the style's label. Read by assistive technology as one radio button named by the label;
// the cards of a picker are a radio group (radio_group.h). A tap emits clicked(); the picker
// decides what is selected. Enter on the selected card is the form's (its main button).

#include "domain/models/enums.h"

#include "ui/common/behaviour/hover_focus.h"
#include "ui/common/private/selection_fade.h"

#include <QAbstractButton>
#include <QImage>

class BodyCard : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int padding = 8;
    static constexpr int radius = 14;
    static constexpr int pictureDecodeWidth = 240;
    // The picture box's width : height.
    static constexpr double pictureAspect = 60.0 / 169.0;

    BodyCard(BodyStyle style, Sex sex, QWidget* parent = nullptr);

    BodyStyle style() const { return style_; }
    void setSelected(bool selected);
    bool isSelected() const { return isChecked(); }
    bool hasPicture() const { return !picture_.isNull(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF pictureBox() const;
    int labelHeight(int width) const;

    BodyStyle style_;
    QImage picture_;
    HoverFocus hoverFocus_{*this};
    SelectionFade fade_{*this};
};
