#pragma once
// Pictures decoded once and shared by every view that shows them, keyed by resource and
// width: a view made again, or shown again, takes the picture already decoded instead of
// reading its file. The cache holds a bounded number of bytes; the least recently used
// picture goes first. A picture that cannot be read is remembered as a null image.

#include <QImage>
#include <QString>

#include <functional>

// The resource at `assetPath` decoded `decodeWidth` pixels wide (see loadAssetImage).
QImage cachedAssetImage(const QString& assetPath, int decodeWidth);
// How many pictures have been read from their files since the program started.
int assetImageDecodes();

// The image kept under `key`, made by `make` when not kept (a picture prepared for one
// way of showing it, say cropped to a box); it shares the cache's bounded room.
QImage cachedImage(const QString& key, const std::function<QImage()>& make);
