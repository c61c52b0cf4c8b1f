#pragma once
// A view's heights for the last few widths it was asked about. Measuring a wrapped text for
// a width lays it out afresh, and a page's nested layouts ask the same few widths again on
// every pass (minimum, preferred, each level), though the text rarely changes.

#include <array>
#include <cstddef>
#include <limits>

class KeptHeights {
public:
    // The height kept for `width`, else measure(width), kept in place of the oldest.
    template <class Measure>
    int at(int width, Measure&& measure)
    {
        for (const Kept& k : kept_) {
            if (k.width == width)
                return k.height;
        }
        const int height = measure(width);
        kept_[next_] = {width, height};
        next_ = (next_ + 1) % kept_.size();
        return height;
    }
    void clear() { kept_.fill({}); }

private:
    struct Kept {
        int width = std::numeric_limits<int>::min(); // none kept: no width a layout asks for
        int height = 0;
    };
    std::array<Kept, 4> kept_{};
    std::size_t next_ = 0;
};
