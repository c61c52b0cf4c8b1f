#pragma once
// Pictures shipped in the resources (":/assets/...", ":/images/..."), decoded at the width
// they are shown at rather than at their full size, and the geometry of drawing them.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The resource at `assetPath` ("images/oats.jpg", "assets/body/m_lean.png") decoded
// `decodeWidth` pixels wide, its aspect kept; a null image when it cannot be read.
QImage loadAssetImage(const QString& assetPath, int decodeWidth);

// The part of an image of `image` size that covers a box of `box` size, centred.
QRectF coverSourceRect(const QSizeF& image, const QSizeF& box);
// The largest rectangle of the image's aspect that fits in `box`, centred.
QRectF fitTargetRect(const QSizeF& image, const QRectF& box);
