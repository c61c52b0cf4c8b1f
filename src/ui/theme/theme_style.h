#pragma once
// The application style: Fusion, with the theme's components drawn over it. It paints the
// push buttons, chips and segments (theme_buttons.h), text fields and the lists of drop-down
// fields (theme_fields.h), the QFrame containers (theme_containers.h), sliders, progress
// bars, tabs, tool tips and navigation items (theme_controls.h), switches, cards with their
// fractional borders and shadow, and the thin scroll bars laid over their content. It sizes
// them (sizeFromContents, subElementRect, subControlRect, pixelMetric) and, when it polishes
// a widget, gives it the theme's font, palette and fixed sizes (theme_widget_look.h).
// applyTheme() installs it; views do not use it.

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

class TdStyle : public QProxyStyle {
    Q_OBJECT
public:
    TdStyle();

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    // The month arrows each new calendar asks for, read from their image files only once.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

private:
    void restyleToggledItem();

    mutable QHash<int, QIcon> arrowIcons_; // by StandardPixmap and the two directions
};
