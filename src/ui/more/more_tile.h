#pragma once
// One tile of the More hub: a card, 84 high at the normal text size and as high as its texts
// need at a larger one, that is one button over its whole surface: the
// icon in the primary colour, the title on one line and the subtitle on at most two, both cut
// with an ellipsis, and a chevron at the end.

#include "ui/common/material_icon.h"
#include "ui/common/section_card.h"

class MoreTile : public SectionCard {
    Q_OBJECT
public:
    // The tiles' height at the current text size.
    static int tileHeight();

    MoreTile(MaterialIcon icon, const QString& title, const QString& subtitle, QWidget* parent = nullptr);
};
