/*
 * Styles the application by overriding Fusion for the widgets the theme knows and passing
 * everything else on. Each override recognises a widget by its class and theme properties, then
 * hands the work to the helper for that kind of control. Measuring, placing and drawing are
 * separate calls from Qt, so one control's branches in sizeFromContents, the rectangle methods and
 * the draw methods must use the same test and the same constants. Polishing applies the installed
 * theme to a widget; the only thing kept between calls here is the arrow icon cache.
 */
#include "ui/theme/theme_style.h"

#include "ui/theme/theme.h"
#include "ui/theme/theme_buttons.h"
#include "ui/theme/theme_card_switch.h"
#include "ui/theme/theme_containers.h"
#include "ui/theme/theme_controls.h"
#include "ui/theme/theme_fields.h"
#include "ui/theme/theme_properties.h"
#include "ui/theme/theme_scroll_bar.h"
#include "ui/theme/theme_widget_look.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

namespace {

constexpr int kFieldIconSize = 20; // the glyph size the fields' icons are drawn at

// qobject_cast turns a null widget into null, so this and the two tests below answer false for
// calls Qt makes without a widget.
bool isSwitch(const QWidget* widget)
{
    return qobject_cast<const QCheckBox*>(widget) && tdIsComponent(widget, TdComponent::switchToggle);
}

bool isNavToolButton(const QWidget* widget)
{
    return qobject_cast<const QToolButton*>(widget) && TdControls::isNavItem(widget);
}

// A multi-line field: a scroll area drawn as a field around its viewport.
bool isScrollingField(const QWidget* widget)
{
    return qobject_cast<const QAbstractScrollArea*>(widget) && TdFields::isField(widget);
}

// The switch's indicator at the start of its row, centred across it.
QRect switchIndicator(const QRect& rect)
{
    using namespace TdCardSwitch;
    // Half the spare height goes above: in a row 10 pixels taller than the switch it starts 5
    // down.
    return QRect(rect.x(), rect.y() + (rect.height() - switchHeight) / 2, switchWidth, switchHeight);
}

// Leaves out on the left exactly the width that CT_CheckBox adds in sizeFromContents; change both
// together or the label is cut short. Laid out left to right, and mirrored by the caller.
QRect switchLabel(const QRect& rect)
{
    using namespace TdCardSwitch;
    return rect.adjusted(switchWidth + switchSpacing, 0, 0, 0);
}

} // namespace

// The proxy takes ownership of the Fusion style created here.
TdStyle::TdStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// Fusion polishes first, so that the theme's look is applied on top of whatever the base sets.
void TdStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    tdApplyWidgetLook(widget, TdTheme::installed());
    // A navigation label is heavier while its destination is the current one.
    if (isNavToolButton(widget)) {
        // A widget can be polished more than once; the unique connection keeps one toggle from
        // restyling it several times.
        connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::toggled, this, &TdStyle::restyleToggledItem,
                Qt::UniqueConnection);
    }
}

// Undoes the connection made in polish, so a button that has moved to another style no longer
// calls back into this one.
void TdStyle::unpolish(QWidget* widget)
{
    if (isNavToolButton(widget))
        disconnect(static_cast<QAbstractButton*>(widget), &QAbstractButton::toggled, this,
                   &TdStyle::restyleToggledItem);
    QProxyStyle::unpolish(widget);
}

// Keeps the two arrow icons after their first request, so that later ones skip the base style's
// work of building them.
QIcon TdStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // An icon asked for with a style option may depend on it, and the key does not cover that, so
    // such requests go past the cache.
    if (option || (icon != SP_ArrowLeft && icon != SP_ArrowRight))
        return QProxyStyle::standardIcon(icon, option, widget);
    // Whichever direction the base style follows, the widget's or the application's, both
    // are in the key; nothing else about the widget is read for these two.
    const bool widgetRtl = widget && widget->isRightToLeft();
    // Multiplying by 4 frees the two low bits for the directions: an icon numbered 10 on a
    // right-to-left widget in a left-to-right application gives 10 * 4 + 2 = 42.
    const int key = int(icon) * 4 + (widgetRtl ? 2 : 0) + (QGuiApplication::isRightToLeft() ? 1 : 0);
    auto kept = arrowIcons_.constFind(key);
    if (kept == arrowIcons_.cend())
        kept = arrowIcons_.insert(key, QProxyStyle::standardIcon(icon, option, widget));
    return *kept;
}

// sender() is set only while a signal is being delivered; called directly, this does nothing.
void TdStyle::restyleToggledItem()
{
    if (auto* widget = qobject_cast<QWidget*>(sender()))
        TdTheme::restyle(widget);
}

// Tests that depend on the widget come first, and the metrics set for the whole application last,
// before the base is asked.
int TdStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Metrics other than these three leave the inner switch and go on through the checks below.
    if (isSwitch(widget)) {
        switch (metric) {
        case PM_IndicatorWidth:
            return TdCardSwitch::switchWidth;
        case PM_IndicatorHeight:
            return TdCardSwitch::switchHeight;
        case PM_CheckBoxLabelSpacing:
            return TdCardSwitch::switchSpacing;
        default:
            break;
        }
    }
    // A text field draws its leading and trailing icons (search, clear, barcode) at the small
    // icon size: Fusion's 16 shrinks their 20-pixel glyphs to a 12-pixel mark.
    if (metric == PM_SmallIconSize && qobject_cast<const QLineEdit*>(widget))
        return kFieldIconSize;
    // QTipLabel is private to Qt and has no public header to cast with, so it is recognised by its
    // class name.
    if (metric == PM_ToolTipLabelFrameWidth && widget && widget->inherits("QTipLabel"))
        return TdControls::toolTipPadding;
    // Fusion's nudge of the label on a press is turned off; the button's pressed look already
    // shows it.
    if ((metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical) &&
        qobject_cast<const QPushButton*>(widget))
        return 0;
    // The list a drop-down field opens keeps the field's own padding above and below its rows.
    if (metric == PM_MenuVMargin && qobject_cast<const QComboBox*>(widget) && TdFields::isField(widget))
        return TdFields::verticalPadding;
    // A tab's room around its label is its padding (theme_controls.h).
    if ((metric == PM_TabBarTabHSpace || metric == PM_TabBarTabVSpace || metric == PM_TabBarTabShiftHorizontal ||
         metric == PM_TabBarTabShiftVertical) &&
        qobject_cast<const QTabBar*>(widget))
        return 0;
    // These hold for every widget, and for calls without one.
    switch (metric) {
    case PM_ScrollBarExtent:
        return TdScrollBar::extent;
    case PM_ScrollBarSliderMin:
        return TdScrollBar::minThumbLength;
    // Equal to the bar's extent, so the whole breadth of the bar overlaps the view and none is
    // taken from the layout.
    case PM_ScrollView_ScrollBarOverlap:
        // Over the view, not beside it: a scroll area keeps its whole width for the content.
        return TdScrollBar::extent;
    case PM_ScrollView_ScrollBarSpacing:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int TdStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                       QStyleHintReturn* returnData) const
{
    // The list of a drop-down field draws its own border.
    if (hint == SH_ComboBox_PopupFrameStyle)
        return QFrame::NoFrame;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QSize TdStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                const QWidget* widget) const
{
    // A case returns only when the widget is one of the theme's; each `break` leads to Fusion's
    // size at the end.
    switch (type) {
    case CT_PushButton:
        if (qobject_cast<const QPushButton*>(widget))
            return tdButtonSize(widget, contents);
        break;
    case CT_LineEdit:
        // The editor of a spin box takes what its text needs: the spin box is the field, and
        // it adds the border and padding.
        if (TdFields::isInnerEditor(widget) && qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()))
            return contents;
        if (TdFields::isField(widget))
            return TdFields::size(contents);
        break;
    case CT_SpinBox:
        if (TdFields::isField(widget))
            return TdFields::size(contents);
        break;
    case CT_ComboBox:
        if (TdFields::isField(widget))
            return TdFields::comboSize(contents);
        break;
    case CT_CheckBox:
        if (isSwitch(widget)) {
            const QSize indicator(TdCardSwitch::switchWidth, TdCardSwitch::switchHeight);
            // Label, gap and switch add up across, while the height is the largest of the label,
            // the row's minimum and the switch itself.
            return QSize(contents.width() + indicator.width() + TdCardSwitch::switchSpacing,
                         std::max({contents.height(), TdControls::switchHeight, indicator.height()}));
        }
        break;
    case CT_Slider:
        // Only the height is raised: expandedTo takes the larger value of each dimension, and the
        // 0 leaves the width alone. Vertical sliders stay with Fusion here, in subControlRect and
        // in drawing.
        if (const auto* slider = qobject_cast<const QSlider*>(widget);
            slider && slider->orientation() == Qt::Horizontal)
            return contents.expandedTo(QSize(0, TdControls::sliderHeight));
        break;
    case CT_TabBarTab:
        if (qobject_cast<const QTabBar*>(widget))
            return TdControls::tabSize(contents);
        break;
    case CT_ItemViewItem:
        // Fusion measures the row's text and icon first, and popupRowSize works from that result.
        if (TdFields::isPopupList(widget))
            return TdFields::popupRowSize(QProxyStyle::sizeFromContents(type, option, contents, widget));
        break;
    case CT_ToolButton:
        if (isNavToolButton(widget))
            return TdControls::navItemSize(contents);
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

// The helpers lay their parts out from left to right; visualRect mirrors the result within the
// option's rectangle for right-to-left widgets. A part returned without it would stay on the wrong
// side there.
QRect TdStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    switch (element) {
    case SE_PushButtonContents:
    case SE_PushButtonFocusRect:
        if (qobject_cast<const QPushButton*>(widget))
            return visualRect(option->direction, option->rect, tdButtonContents(widget, option->rect));
        break;
    case SE_LineEditContents:
        if (TdFields::isField(widget))
            return visualRect(option->direction, option->rect, TdFields::contents(option->rect));
        break;
    case SE_FrameContents:
    case SE_ShapedFrameContents:
        if (isScrollingField(widget))
            return TdFields::contents(option->rect);
        // One pixel is kept clear on every side, and the popup's padding is added above and below
        // only, so rows still reach across the list.
        if (TdFields::isPopupList(widget))
            return option->rect.adjusted(1, 1 + TdFields::popupVerticalPadding, -1,
                                         -1 - TdFields::popupVerticalPadding);
        // The container's inset is taken off as margins, which the mirroring then swaps from left
        // to right where needed.
        if (const std::optional<TdComponent> container = TdContainers::containerOf(widget))
            return visualRect(option->direction, option->rect, option->rect - TdContainers::inset(*container, widget));
        break;
    // The indicator and the label divide the same rectangle; drawControl asks for both when it
    // paints a switch.
    case SE_CheckBoxIndicator:
        if (isSwitch(widget))
            return visualRect(option->direction, option->rect, switchIndicator(option->rect));
        break;
    case SE_CheckBoxContents:
        if (isSwitch(widget))
            return visualRect(option->direction, option->rect, switchLabel(option->rect));
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect TdStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                              const QWidget* widget) const
{
    switch (control) {
    case CC_ScrollBar:
        // The cast gives null when the option is of another type, and the base then answers
        // instead.
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option))
            return TdScrollBar::subControlRect(*bar, subControl);
        break;
    case CC_ComboBox:
        if (TdFields::isField(widget)) {
            // Parts not named here, such as the popup's, keep the base style's rectangle.
            switch (subControl) {
            case SC_ComboBoxFrame:
                return option->rect;
            case SC_ComboBoxEditField:
                return visualRect(option->direction, option->rect, TdFields::comboEditField(option->rect));
            case SC_ComboBoxArrow:
                return visualRect(option->direction, option->rect, TdFields::comboArrow(option->rect));
            default:
                break;
            }
        }
        break;
    case CC_SpinBox:
        if (TdFields::isField(widget)) {
            if (subControl == SC_SpinBoxFrame)
                return option->rect;
            if (subControl == SC_SpinBoxEditField) {
                // Fusion still places the up and down buttons, so their width is asked of it.
                // Taking the wider of the two keeps the text from running under either.
                const int buttons =
                    std::max(QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget).width(),
                             QProxyStyle::subControlRect(control, option, SC_SpinBoxDown, widget).width());
                return visualRect(option->direction, option->rect,
                                  TdFields::contents(option->rect).adjusted(0, 0, -buttons, 0));
            }
        }
        break;
    case CC_Slider:
        // Groove and handle alone are placed here; a slider's other parts, such as tick marks, are
        // left to Fusion.
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
            slider && slider->orientation == Qt::Horizontal &&
            (subControl == SC_SliderGroove || subControl == SC_SliderHandle))
            return visualRect(option->direction, option->rect, TdControls::sliderPart(*slider, subControl));
        break;
    default:
        break;
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

// A branch that paints returns, since falling through to the base would draw Fusion's version on
// top.
void TdStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    switch (element) {
    case PE_IndicatorCheckBox:
        if (isSwitch(widget)) {
            TdCardSwitch::drawSwitch(option, painter);
            return;
        }
        break;
    case PE_PanelLineEdit:
        if (TdFields::isInnerEditor(widget))
            return; // the spin box or drop-down field around it is the field
        if (TdFields::isField(widget)) {
            TdFields::drawPanel(*option, painter, widget);
            return;
        }
        break;
    // The frame is drawn together with the panel under PE_PanelLineEdit; drawing it here too would
    // put a second edge on the field.
    case PE_FrameLineEdit:
        if (TdFields::isField(widget) || TdFields::isInnerEditor(widget))
            return;
        break;
    case PE_Widget:
        // A scroll area has no line-edit panel, so a multi-line field gets its surface from the
        // PE_Widget call.
        if (isScrollingField(widget)) {
            TdFields::drawPanel(*option, painter, widget);
            return;
        }
        if (TdFields::isPopupList(widget)) {
            // The surface goes down first, as the fill covers the whole rectangle and would wipe
            // out the frame.
            painter->fillRect(option->rect, TdTheme::installed().colors.surface);
            TdFields::drawPopupFrame(*option, painter);
            return;
        }
        // Containers are tested before plain dialogs, so a dialog marked with a container
        // component is painted as that component.
        if (const std::optional<TdComponent> container = TdContainers::containerOf(widget)) {
            TdContainers::paint(*container, option->rect, painter, widget);
            return;
        }
        if (TdContainers::isPlainDialog(widget)) {
            TdContainers::paintPlainDialog(option->rect, painter);
            return;
        }
        break;
    case PE_PanelTipLabel:
        TdControls::drawToolTip(*option, painter);
        return;
    case PE_FrameFocusRect:
        // The base style's frame is a faint tint of the highlight: a solid ring in the
        // text colour stands out of the surfaces it is drawn on. Only while the keyboard leads.
        if (option->state & State_KeyboardFocusChange) {
            // The hint, pen and brush are set on the caller's painter, which must come back as it
            // was.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(TdTheme::installed().colors.onSurface, 2));
            painter->setBrush(Qt::NoBrush);
            // A 2-pixel pen reaches 1 pixel to either side of its path. With the path moved in by
            // 1, a 100-pixel box has it from 1 to 99 and the stroke from 0 to 100, so nothing is
            // clipped.
            painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 4, 4);
            painter->restore();
        }
        // Returns even when no ring was drawn, or Fusion's tint would appear after a mouse click.
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TdStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    switch (element) {
    case CE_ShapedFrame: {
        // Empty for a widget without a component, or for no widget; comparing it with card is then
        // simply false.
        const std::optional<TdComponent> component = tdComponentOf(widget);
        if (component == TdComponent::card) {
            TdCardSwitch::drawCard(option, painter);
            return;
        }
        // Fields, the lists of drop-down fields and containers draw their edges with their
        // surface.
        if (isScrollingField(widget) || TdFields::isPopupList(widget) ||
            (component && TdContainers::containerOf(widget)))
            return;
        break;
    }
    case CE_PushButton:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            button && qobject_cast<const QPushButton*>(widget)) {
            // The helper gets the base style, so calls it makes on that start in Fusion's code and
            // not in these overrides.
            tdDrawButton(baseStyle(), *button, painter, widget);
            return;
        }
        break;
    case CE_CheckBox:
        if (const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option); box && isSwitch(widget)) {
            // A copy, because the option is const and each part needs its own rectangle; state,
            // text and palette carry over.
            QStyleOptionButton part(*box);
            part.rect = subElementRect(SE_CheckBoxIndicator, box, widget);
            // Goes through this class's own drawPrimitive, which paints the switch; the label
            // below goes straight to the base.
            drawPrimitive(PE_IndicatorCheckBox, &part, painter, widget);
            part.rect = subElementRect(SE_CheckBoxContents, box, widget);
            QProxyStyle::drawControl(CE_CheckBoxLabel, &part, painter, widget);
            if (box->state & State_HasFocus) {
                QStyleOptionFocusRect focus;
                // Copies the part all options share, including the state flags: PE_FrameFocusRect
                // reads State_KeyboardFocusChange from them to decide whether the ring shows.
                focus.QStyleOption::operator=(*box);
                focus.rect = subElementRect(SE_CheckBoxFocusRect, box, widget);
                drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
            }
            return;
        }
        break;
    case CE_ComboBoxLabel:
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            combo && TdFields::isField(widget)) {
            TdFields::drawComboLabel(this, *combo, painter, widget);
            return;
        }
        break;
    case CE_ProgressBar:
        // No test on the widget: each progress bar drawn through the style gets the theme's look.
        if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
            TdControls::drawProgress(*bar, painter, widget);
            return;
        }
        break;
    case CE_TabBarTab:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
            tab && qobject_cast<const QTabBar*>(widget)) {
            // Tabs and field labels receive this style itself, unlike buttons and popup rows, so
            // what they draw through it meets the overrides again.
            TdControls::drawTab(this, *tab, painter, widget);
            return;
        }
        break;
    case CE_ItemViewItem:
        if (const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            row && TdFields::isPopupList(widget)) {
            TdFields::drawPopupRow(baseStyle(), *row, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void TdStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                 const QWidget* widget) const
{
    switch (control) {
    case CC_ScrollBar:
        // Only the thumb is painted; no groove or arrows follow, since the branch returns.
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            TdScrollBar::draw(*bar, painter);
            return;
        }
        break;
    case CC_ComboBox:
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            combo && TdFields::isField(widget)) {
            TdFields::drawCombo(*combo, painter, widget);
            return;
        }
        break;
    case CC_SpinBox:
        if (TdFields::isField(widget)) {
            // The field's panel covers the whole box, so it has to come before the buttons that
            // sit on it.
            TdFields::drawPanel(*option, painter, widget);
            QStyleOptionSpinBox buttons;
            if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option))
                buttons = *spin;
            // Keeps the two buttons and drops the frame, which Fusion would otherwise paint over
            // the panel: a request for frame, up and down becomes up and down.
            buttons.subControls &= SC_SpinBoxUp | SC_SpinBoxDown;
            // With neither button asked for there is nothing left for the base to draw.
            if (buttons.subControls)
                QProxyStyle::drawComplexControl(control, &buttons, painter, widget);
            return;
        }
        break;
    case CC_Slider:
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
            slider && slider->orientation == Qt::Horizontal) {
            TdControls::drawSlider(*slider, painter);
            return;
        }
        break;
    case CC_ToolButton:
        // Other tool buttons fail the navigation test and keep Fusion's drawing, as they keep its
        // size in sizeFromContents.
        if (const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
            tool && isNavToolButton(widget)) {
            TdControls::drawNavItem(baseStyle(), *tool, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
