#pragma once
// A QLabel that remembers its heights for the last few widths. A wrapped label's height
// for a width is found by laying its text out afresh, and the nested layouts of a page ask
// it again on every pass (minimum, preferred, each level) though its text rarely changes.

#include <QLabel>

#include <array>
#include <limits>

class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    int heightForWidth(int width) const override;

private:
    // What the height depends on besides the width; the kept heights hold while it is the same.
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
    struct Kept {
        int width = std::numeric_limits<int>::min(); // none kept: no width a layout asks for
        int height = 0;
    };

    mutable Key key_;
    mutable std::array<Kept, 4> kept_{};
    mutable std::size_t next_ = 0;
};
