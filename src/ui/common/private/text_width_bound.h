#pragma once
// How wide a text is at most on one line, from the advances of its characters alone: a
// lookup per character where laying the text out shapes it, the costliest step of showing
// a new text. A label whose text surely fits its width needs no more than that.

#include <optional>

class QFont;
class QString;

// At least the width `text` takes on one line in `font` (kerning and the font's spacing
// allowed for), or nothing when it holds characters whose width the advances cannot bound:
// marks, other scripts than the Latin, Greek and Cyrillic ones, controls, or characters the
// font itself lacks, which another font would draw with other line heights.
std::optional<double> oneLineWidthBound(const QString& text, const QFont& font);
