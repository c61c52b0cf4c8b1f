#include "ui/common/wrapped_label.h"

int WrappedLabel::heightForWidth(int width) const
{
    const Key key{text(), font(), contentsMargins(), margin(), indent(), int(alignment()), wordWrap()};
    if (!(key == key_)) {
        key_ = key;
        kept_.clear();
    }
    return kept_.at(width, [this](int w) { return QLabel::heightForWidth(w); });
}
