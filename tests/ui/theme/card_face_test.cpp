// Shapes painted once per size and look and copied afterwards: each card must show the
// face of its own size and of the theme in force, and a copy must land where a painting in
// place would, whatever the clip and the pixel ratio.
#include "support/ui_fixture.h"
#include "ui/common/list_card/section_card.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_cached_paint.h"
#include "ui/theme/theme_card_switch.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <cstdlib>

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

// A translucent rounded bar, tall enough to be copied in several bands.
void paintBar(QPainter* p, const QSize& size, const QColor& colour)
{
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    p->drawRoundedRect(QRectF(QPointF(0, 0), size).adjusted(3.5, 1, -3.5, -1), 4, 4);
}

// The bar at `rect` on a white image, under a clip of several rectangles (a hole in it),
// copied from the cache or painted in place.
QImage barImage(int ratio, const QRect& rect, const QColor& colour, bool cached)
{
    QImage image(QSize(60, 200) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setClipRegion(QRegion(0, 0, 60, 200) - QRegion(20, 90, 4, 4));
    const auto paint = [&colour](QPainter* painter, const QSize& size) { paintBar(painter, size, colour); };
    if (cached) {
        paintCached(&p, rect, QStringLiteral("testBar:%1").arg(colour.rgba(), 0, 16), paint);
    } else {
        p.translate(rect.topLeft());
        paint(&p, rect.size());
    }
    return image;
}

// The largest difference of one channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
            for (const int shift : {0, 8, 16, 24})
                largest = std::max(largest, std::abs(int((pa >> shift) & 0xff) - int((pb >> shift) & 0xff)));
        }
    }
    return largest;
}

TEST_F(CardFaceTest, ACopyLandsWhereAPaintingInPlaceWould)
{
    const QColor grey(30, 30, 30, 82);
    const QRect bar(10, 7, 14, 150);
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        const QImage inPlace = barImage(ratio, bar, grey, false);
        // The first copy paints the face, the second takes it from the cache.
        for (int round = 0; round < 2; ++round)
            EXPECT_LE(largestDifference(barImage(ratio, bar, grey, true), inPlace), 1) << round;
        // Another size or look is not served the kept face.
        const QRect shorter(10, 7, 14, 60);
        EXPECT_LE(largestDifference(barImage(ratio, shorter, grey, true), barImage(ratio, shorter, grey, false)), 1);
        const QColor blue(20, 60, 200, 150);
        EXPECT_LE(largestDifference(barImage(ratio, bar, blue, true), barImage(ratio, bar, blue, false)), 1);
    }
}

// A card copied piece by piece from one small face gives the pixels of a face painted
// whole at the card's own size and copied, for sizes from the least the pieces allow to a
// tall one, at both pixel ratios and in both schemes (with and without the shadow). A card
// too large to keep whole was painted in place, its translucent shadow layers blended one
// by one rather than once into the face: there the two differ by rounding alone.
TEST_F(CardFaceTest, ACardCopiedInPiecesIsTheCardPaintedWhole)
{
    const struct {
        QSize size;
        int largestDifference;
    } cards[] = {{{45, 47}, 0}, {{46, 48}, 0}, {{300, 80}, 0}, {{61, 900}, 0}, {{1136, 333}, 2}};
    for (const bool contrast : {false, true}) {
        applyTheme(*qApp, buildTheme(contrast));
        for (const int ratio : {1, 2}) {
            for (const auto& card : cards) {
                const QSize size = card.size;
                SCOPED_TRACE(testing::Message() << (contrast ? "contrast " : "normal ") << ratio << "x " << size.width()
                                                << "x" << size.height());
                const auto image = [&](bool whole) {
                    QImage out((size + QSize(6, 6)) * ratio, QImage::Format_ARGB32_Premultiplied);
                    out.setDevicePixelRatio(ratio);
                    out.fill(QColor(0xf3, 0xf1, 0xee));
                    QPainter p(&out);
                    const QRect rect(QPoint(3, 3), size);
                    if (whole) {
                        paintCached(&p, rect, QStringLiteral("wholeCard:%1").arg(contrast),
                                    [](QPainter* painter, const QSize& faceSize) {
                                        TdCardSwitch::paintCardFace(QRectF(QPointF(0, 0), faceSize), painter);
                                    });
                    } else {
                        QStyleOption option;
                        option.rect = rect;
                        TdCardSwitch::drawCard(&option, &p);
                    }
                    return out;
                };
                EXPECT_LE(largestDifference(image(false), image(true)), card.largestDifference);
            }
        }
    }
}

} // namespace
