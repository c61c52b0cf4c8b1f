#pragma once
// A QLabel that keeps its heights for the last few widths (see KeptHeights) while its text,
// font and margins stay the same.

#include "ui/common/kept_heights.h"

#include <QLabel>

class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    int heightForWidth(int width) const override;

private:
    // What the height depends on besides the width.
    struct Key {
        QString text;
        QFont font;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        int alignment = 0;
        bool wordWrap = false;
        bool operator==(const Key&) const = default;
    };

    mutable Key key_;
    mutable KeptHeights kept_;
};
