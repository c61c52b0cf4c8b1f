#pragma once
// A view's heights for the last few widths it was asked about. Measuring a wrapped text for
// a width lays it out afresh, and a page's nested layouts ask the same few widths again on
// every pass (minimum, preferred, each level), though the text rarely changes.

#include <array>
#include <cstddef>
#include <limits>

// What was measured for each of the last few widths; a height, or more than one answer.
template <class T>
class KeptByWidth {
public:
    // What is kept for `width`, else measure(width), kept in place of the oldest.
    template <class Measure>
    T& at(int width, Measure&& measure)
    {
        for (Kept& k : kept_) {
            if (k.width == width)
                return k.value;
        }
        Kept& slot = kept_[next_];
        slot = {width, measure(width)};
        next_ = (next_ + 1) % kept_.size();
        return slot.value;
    }
    void clear() { kept_.fill({}); }

private:
    struct Kept {
        int width = std::numeric_limits<int>::min(); // none kept: no width a layout asks for
        T value{};
    };
    std::array<Kept, 4> kept_{};
    std::size_t next_ = 0;
};

using KeptHeights = KeptByWidth<int>;
