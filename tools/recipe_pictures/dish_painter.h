#pragma once
// Paints one recipe's picture from its plan: the table in the meal's colour, a napkin, the
// vessel the dish is served in, the dish itself and whole ingredients laid beside it.
//
// The dish stays inside the middle 800 × 420 of the 1200 × 800 canvas, so that both the
// near-square tiles and the wide band of the recipe page, which crop the picture to cover
// their boxes, show all of it; the ingredients beside it fill the sides.

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace pictures {

inline constexpr int kPictureWidth = 1200;
inline constexpr int kPictureHeight = 800;

struct Piece {
    QColor colour;
    QString shape;
};

struct PicturePlan {
    QString file;
    quint32 seed = 0;
    QString kind;
    QString form; // how the pieces of a kind that has them lie: "round", "long" or "small"
    QString vessel;
    QColor background;
    QColor base;
    QList<Piece> pieces;
    QStringList beside; // drawings of the emoji set
};

// The picture of `plan`, kPictureWidth × kPictureHeight; `drawings` is the folder of the
// emoji set's flat SVG drawings.
QImage paintPicture(const PicturePlan& plan, const QString& drawings);

} // namespace pictures
