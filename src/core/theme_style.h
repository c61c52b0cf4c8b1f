#pragma once
// The application style: Fusion, plus what the style sheet cannot express. It draws
// switches, cards with their fractional borders and shadow, and the arrow of drop-down
// fields, the thin scroll bars laid over their content, and re-applies the sheet to a
// navigation item when it is selected.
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
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    // The month arrows each new calendar asks for, read from their image files only once.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restyleToggledItem();

    mutable QHash<int, QIcon> m_arrowIcons; // by StandardPixmap and the two directions
};
