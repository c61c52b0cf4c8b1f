#pragma once
// A plain-text label in one of the theme's text roles: the one way views make their texts,
// so that every text is plain (never read as rich text) and styled by its role.

#include "ui/theme/theme_text.h"

#include <QString>
#include <Qt>

class QLabel;
class QWidget;

struct TextLabelOptions {
    bool wrap = false;
    Qt::Alignment alignment = {}; // the label's default (left, centred vertically) when none
    QString objectName;
    // Read by assistive technology as a heading. Marked before the text is set: setting one
    // may already make the label's node, which keeps the role it was made with.
    bool heading = false;
};

QLabel* textLabel(const QString& text, TdTextRole role, const TextLabelOptions& options = {},
                  QWidget* parent = nullptr);

// The height a label of `role` needs for `lines` lines at the current text size, for a view
// that keeps room for a text before it knows it (a tile's two-line name).
int labelLinesHeight(TdTextRole role, int lines);
