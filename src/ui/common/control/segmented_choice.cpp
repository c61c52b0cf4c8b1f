/*
 * Builds a row of joined buttons of which one is selected, with value_ as the record of which.
 * Clicks come in through choose() and the caller's changes through setValue(); both store the
 * index and let sync() put the buttons' checks in line with it. Only choose() emits.
 */
#include "ui/common/control/segmented_choice.h"

#include "ui/common/control/radio_group.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace {

// The first test wins, so a lone segment is "first", not "last".
QString edgeOf(int index, int count)
{
    if (index == 0)
        return QStringLiteral("first");
    return index == count - 1 ? QStringLiteral("last") : QStringLiteral("middle");
}

} // namespace

SegmentedChoice::SegmentedChoice(const QStringList& labels, int value, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("segmentedChoice"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < labels.size(); ++i) {
        auto* segment = new QPushButton(labels.at(i), this);
        segment->setObjectName(QStringLiteral("segment%1").arg(i));
        segment->setAutoDefault(false);
        segment->setProperty("segmentEdge", edgeOf(i, int(labels.size())));
        TdTheme::setComponent(segment, TdComponent::segment);
        makeRadioButton(segment);
        connect(segment, &QPushButton::clicked, this, [this, i] { choose(i); });
        row->addWidget(segment);
        segments_.push_back(segment);
    }
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setValue(value);
}

void SegmentedChoice::setValue(int index)
{
    // The inner max keeps the upper bound from falling below the lower one when there are no
    // segments; the value is then 0. With two segments, 5 becomes 1.
    value_ = std::clamp(index, 0, std::max(0, count() - 1));
    sync();
}

QPushButton* SegmentedChoice::segment(int index) const
{
    return index >= 0 && index < count() ? segments_[size_t(index)] : nullptr;
}

void SegmentedChoice::choose(int index)
{
    // Compared before value_ is overwritten. sync() runs even for the same segment, so the checks
    // match value_ whatever the click did to them.
    const bool changed = index != value_;
    value_ = index;
    sync();
    if (changed)
        Q_EMIT chosen(index);
}

void SegmentedChoice::sync()
{
    for (int i = 0; i < count(); ++i)
        setRadioChecked(segments_[size_t(i)], i == value_);
}
