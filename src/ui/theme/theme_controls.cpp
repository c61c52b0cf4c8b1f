/*
 * Works out the geometry of sliders, progress bars, tabs, tool tips and navigation buttons, and
 * paints them as boxes in colours looked up from the installed theme. Measuring and drawing share
 * their constants, so a tab's or button's size and the place of its label must change together.
 * The labels of tabs and buttons are left to the base style, which gets a rectangle and palette
 * adjusted here. The one thing kept between calls is the clock that moves busy progress bars, each
 * of which asks for its own next repaint.
 */
#include "ui/theme/theme_controls.h"

#include "ui/theme/theme_box.h"
#include "ui/theme/theme_looks.h"
#include "ui/theme/theme_properties.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QStyleOptionProgressBar>
#include <QStyleOptionSlider>
#include <QStyleOptionTab>
#include <QStyleOptionToolButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kTrackHeight = 4;
constexpr int kTrackRadius = 2;
constexpr int kHandleSize = 20;
// The keyboard's ring around the handle: a gap, then the ring; the track leaves room for it
// at its ends, so that the ring is whole at either end of the range.
constexpr int kRingGap = 2;
constexpr int kRingWidth = 2;
constexpr int kRingRoom = kRingGap + kRingWidth;
constexpr int kTabMinHeight = 46;
constexpr int kTabPadding = 16;
constexpr int kTabBottomPadding = 2; // under the label of a tab that is not current
constexpr int kToolTipRadius = 4;
constexpr int kNavItemRadius = 16;
constexpr QMargins kNavItemPadding(12, 4, 12, 4);
// With the step below this sets the speed: 8 px every 16 ms is 500 px a second, so a 300 px bar is
// crossed in 0.6 s.
constexpr int kBusyFrameMs = 16;
constexpr int kBusyStep = 8; // px a busy indicator moves each frame

QRect sliderTrack(const QRect& slider)
{
    // A slider of 200 × 48 at the origin gets a track from x = 4, y = 22, 192 px wide. The width
    // never falls below the handle's, so the handle's travel in handle() cannot become negative.
    return QRect(slider.left() + kRingRoom, slider.top() + (slider.height() - kTrackHeight) / 2,
                 std::max(kHandleSize, slider.width() - 2 * kRingRoom), kTrackHeight);
}

// The handle lies on the track, as wide as it is high.
QRect handle(const QStyleOptionSlider& option)
{
    const QRect t = sliderTrack(option.rect);
    // The handle's left edge travels the track's width less its own: 192 - 20 = 172 px, so value
    // 50 of 0 to 100 lies at 86 and the handle spans x = 90 to 109.
    const int at = QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                                   t.width() - kHandleSize, option.upsideDown);
    return QRect(t.left() + at, t.top() - (kHandleSize - kTrackHeight) / 2, kHandleSize, kHandleSize);
}

TdBox trackBox(const QColor& colour)
{
    return {colour, QColor(0, 0, 0, 0), {}, TdBox::round(kTrackRadius)};
}

} // namespace

namespace TdControls {

QRect sliderPart(const QStyleOptionSlider& option, QStyle::SubControl part)
{
    switch (part) {
    case QStyle::SC_SliderGroove:
        return sliderTrack(option.rect);
    case QStyle::SC_SliderHandle:
        return handle(option);
    default:
        return {};
    }
}

void drawSlider(const QStyleOptionSlider& option, QPainter* painter)
{
    const TdSliderLook look = tdSliderLook(TdTheme::installed(), option.state & QStyle::State_Enabled);
    const QRect t = sliderTrack(option.rect);
    const QRect h = handle(option);
    // The track before the handle's middle and after it, each rounded at its ends.
    const int split = h.left() + h.width() / 2;
    paintBox(painter, t, trackBox(look.rest));
    paintBox(painter, QRect(QPoint(t.left(), t.top()), QPoint(split, t.bottom())), trackBox(look.done));
    paintBox(painter, QRect(QPoint(split + 1, t.top()), t.bottomRight()), trackBox(look.rest));
    // Painted after the track's pieces, to cover the seam where they meet: with the handle at 90,
    // the split is at 100, under its middle.
    paintBox(painter, h, {look.done, QColor(0, 0, 0, 0), {}, TdBox::round(kHandleSize / 2)});
    if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange)) {
        // The handle's 20 px grow to 28: the outer 2 px on each side are the ring, and the
        // transparent 2 px within are the gap.
        const QRect ring = h.adjusted(-kRingRoom, -kRingRoom, kRingRoom, kRingRoom);
        const QMargins width(kRingWidth, kRingWidth, kRingWidth, kRingWidth);
        paintBox(painter, ring, {QColor(0, 0, 0, 0), look.ring, width, TdBox::round(ring.width() / 2)});
    }
}

void drawProgress(const QStyleOptionProgressBar& option, QPainter* painter, const QWidget* bar)
{
    const TdProgressLook look = tdProgressLook(TdTheme::installed());
    const QRect rect = option.rect;
    paintBox(painter, rect, trackBox(look.track));
    const bool busy = option.minimum == option.maximum;
    // Busy is tested first because an empty range would divide by zero. The 64-bit differences
    // keep a range as wide as int allows from overflowing. Progress 50 of 0 to 200 gives 0.25, or
    // 75 px of a 300 px bar; progress below the minimum is clamped to nothing.
    const qreal done =
        busy ? 0.5 : qreal(qint64(option.progress) - option.minimum) / (qint64(option.maximum) - option.minimum);
    const int width = int(rect.width() * std::clamp(done, 0.0, 1.0));
    if (width <= 0)
        return;
    // Right-to-left layout and inverted appearance each turn the direction round, so both together
    // fill from the left again.
    const bool reverse = option.direction == Qt::RightToLeft ? !option.invertedAppearance : option.invertedAppearance;
    if (!busy) {
        // QRect::right() is the last pixel inside, hence the + 1: 75 px at the end of 0 to 299
        // start at 225.
        const int left = reverse ? rect.right() + 1 - width : rect.left();
        paintBox(painter, QRect(left, rect.top(), width, rect.height()), trackBox(look.indicator));
        return;
    }
    // Busy: the indicator runs along the track and comes round again from its start.
    static QElapsedTimer clock;
    // One clock serves all busy bars. As the offset comes from elapsed time and not from a count
    // of paints, extra repaints do not speed the indicator up.
    if (!clock.isValid())
        clock.start();
    const int offset = int(clock.elapsed() / kBusyFrameMs * kBusyStep % std::max(1, rect.width()));
    painter->save();
    painter->setClipRect(rect);
    // The second copy, one bar's width back, is the part that has come round. At offset 196 in a
    // 300 px bar, the 150 px indicator shows 104 px at the end and 46 px at the start; the clip
    // cuts off the rest.
    for (const int left : {rect.left() + offset, rect.left() + offset - rect.width()})
        paintBox(painter, QRect(left, rect.top(), width, rect.height()), trackBox(look.indicator));
    painter->restore();
    if (bar) {
        auto* shown = const_cast<QWidget*>(bar);
        // Each busy paint asks for just one more, so the movement ends once the bar has a range or
        // is no longer painted. With the bar as the timer's context, destroying it drops the
        // pending call.
        QTimer::singleShot(kBusyFrameMs, shown, [shown] { shown->update(); });
    }
}

QSize tabSize(const QSize& label)
{
    // A label of 60 × 20 gives a tab of 92 × 49. The 3 px below the label are what tabLabel takes
    // off again.
    return QSize(label.width() + 2 * kTabPadding, std::max(label.height(), kTabMinHeight) + kTabBottomPadding + 1);
}

QRect tabLabel(const QStyleOptionTab& option)
{
    return option.rect.adjusted(kTabPadding, 0, -kTabPadding, -(kTabBottomPadding + 1));
}

void drawTab(const QStyle* base, const QStyleOptionTab& option, QPainter* painter, const QWidget* bar)
{
    TdState state = tdState(option.state);
    state.checked = option.state & QStyle::State_Selected;
    const TdLook look = tdTabLook(TdTheme::installed(), state);
    // The line is 3 px or 1 px thick, but tabLabel keeps 3 px free for either, so the label does
    // not jump when the tab becomes current.
    const int line = state.checked ? kTabBottomPadding + 1 : 1;
    paintBox(painter, option.rect, {look.fill, look.border, {0, 0, 0, line}, {}});
    QStyleOptionTab label(option);
    label.rect = tabLabel(option);
    label.palette.setColor(QPalette::WindowText, look.text);
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    // Hiding the mnemonic still strips the ampersand from the text; only the underline goes.
    if (!base->styleHint(QStyle::SH_UnderlineShortcut, &option, bar))
        alignment |= Qt::TextHideMnemonic;
    base->drawItemText(painter, label.rect, alignment, label.palette, option.state & QStyle::State_Enabled, option.text,
                       QPalette::WindowText);
}

void drawToolTip(const QStyleOption& option, QPainter* painter)
{
    const TdLook look = tdToolTipLook(TdTheme::installed());
    paintBox(painter, option.rect, {look.fill, QColor(0, 0, 0, 0), {}, TdBox::round(kToolTipRadius)});
}

bool isNavItem(const QWidget* widget)
{
    const std::optional<TdComponent> component = tdComponentOf(widget);
    // An empty optional equals neither value, so a widget without a component is no navigation
    // item.
    return component == TdComponent::navBarItem || component == TdComponent::navRailItem;
}

QSize navItemSize(const QSize& contents)
{
    // A tool button's contents come without the 3 px the toolkit's own frame would add.
    return contents + QSize(3, 3) +
           QSize(kNavItemPadding.left() + kNavItemPadding.right(), kNavItemPadding.top() + kNavItemPadding.bottom());
}

void drawNavItem(const QStyle* base, const QStyleOptionToolButton& option, QPainter* painter, const QWidget* item)
{
    const TdState state = tdState(option.state);
    const TdLook look = tdNavItemLook(TdTheme::installed(), state);
    paintBox(painter, option.rect, {look.fill, QColor(0, 0, 0, 0), {}, TdBox::round(kNavItemRadius)});
    QStyleOptionToolButton label(option);
    label.rect = option.rect - kNavItemPadding;
    label.palette.setColor(QPalette::ButtonText, look.text);
    // The pressed and checked states have already gone into the look; left set, they could make
    // the base style shift the label or pick another icon.
    label.state &= ~(QStyle::State_Sunken | QStyle::State_On);
    base->drawControl(QStyle::CE_ToolButtonLabel, &label, painter, item);
}

} // namespace TdControls
