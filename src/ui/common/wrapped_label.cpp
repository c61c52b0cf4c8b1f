#include "ui/common/wrapped_label.h"

#include <algorithm>

int WrappedLabel::heightForWidth(int width) const
{
    const Key key{text(), font(), contentsMargins(), margin(), indent(), int(alignment()), wordWrap()};
    if (!(key == key_)) {
        key_ = key;
        kept_.fill({});
    }
    const auto found = std::find_if(kept_.begin(), kept_.end(), [width](const Kept& k) { return k.width == width; });
    if (found != kept_.end())
        return found->height;
    const int height = QLabel::heightForWidth(width);
    kept_[next_] = {width, height};
    next_ = (next_ + 1) % kept_.size();
    return height;
}
