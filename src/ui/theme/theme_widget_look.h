#pragma once
// The fonts, palettes and fixed sizes the theme gives widgets: by text role ("textRole"),
// by tone ("textTone", a label's colour), by component and by class (push buttons, text
// fields, tab bars). Applied when a widget is polished and by the TdTheme setters, and to
// every widget again when the theme or the text size changes. Only the palette roles and font
// attributes the theme decides are set; the rest follow the parent as usual.

struct ThemeData;
class QWidget;

void tdApplyWidgetLook(QWidget* widget, const ThemeData& theme);
// The same for every polished widget of the application.
void tdApplyWidgetLookEverywhere(const ThemeData& theme);
