// The card face the style paints once per size and look and copies afterwards: each card
// must show the face of its own size and of the theme in force.
#include "core/theme.h"
#include "support/ui_fixture.h"
#include "ui/common/section_card.h"

#include <QImage>

namespace {

class CardFaceTest : public UiTest {};

QImage paintedCard(const QSize& size)
{
    SectionCard card;
    card.setFixedSize(size);
    return card.grab().toImage();
}

bool isWhite(const QColor& c)
{
    return c.red() == 255 && c.green() == 255 && c.blue() == 255;
}

TEST_F(CardFaceTest, EachSizeAndThemeShowsItsOwnFace)
{
    const QSize shortCard(300, 80), tallCard(300, 200);
    const QImage shortFace = paintedCard(shortCard);
    const QImage tallFace = paintedCard(tallCard);
    // Too large to keep among the copies: painted in place.
    const QImage veryTallFace = paintedCard(QSize(300, 2400));
    // Within the tall card, below where the short one ends, it is still the white face.
    EXPECT_TRUE(isWhite(tallFace.pixelColor(150, 150)));
    EXPECT_TRUE(isWhite(tallFace.pixelColor(150, 40)));
    // The shadow's row lies at each card's own bottom, darker than the page at the corner.
    EXPECT_TRUE(isWhite(veryTallFace.pixelColor(150, 2000)));
    for (const QImage* face : {&shortFace, &tallFace, &veryTallFace}) {
        const QColor page = face->pixelColor(0, 0);
        const QColor shadow = face->pixelColor(150, face->height() - 1);
        EXPECT_LT(shadow.lightness(), page.lightness());
        EXPECT_FALSE(isWhite(face->pixelColor(150, face->height() - 1)));
    }
    EXPECT_EQ(paintedCard(shortCard), shortFace);

    // High contrast: no shadow but a heavier border, so the bottom row is the border's.
    applyTheme(*qApp, buildTheme(true));
    const QImage contrastFace = paintedCard(shortCard);
    EXPECT_NE(contrastFace.pixelColor(150, shortCard.height() - 1), shortFace.pixelColor(150, shortCard.height() - 1));
    EXPECT_NE(contrastFace.pixelColor(150, shortCard.height() - 3), shortFace.pixelColor(150, shortCard.height() - 3));
    EXPECT_TRUE(isWhite(contrastFace.pixelColor(150, 40)));
}

} // namespace
