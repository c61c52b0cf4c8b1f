#pragma once
// One tile of the More hub: a card, 84 high at the normal text size and as high as its texts
// need at a larger one, that is one button over its whole surface: the
// icon in the primary colour, the title on one line and the subtitle on at most two, both cut
// with an ellipsis, and a chevron at the end.

#include "ui/common/list_card/section_card.h"
#include "ui/common/text_icon/material_icon.h"

class MoreTile : public SectionCard {
    Q_OBJECT
public:
    // The tiles' height at the current text size.
    static int tileHeight();

    MoreTile(MaterialIcon icon, const QString& title, const QString& subtitle, QWidget* parent = nullptr);
};
