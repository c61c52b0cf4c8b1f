/*
 * Makes a push button in the tonal style, with a glyph if one is given.
 */
#include "ui/common/control/tonal_button.h"

#include "ui/common/text_icon/button_glyph.h"
#include "ui/theme/theme.h"

#include <QPushButton>

QPushButton* makeTonalButton(const QString& label, std::optional<MaterialIcon> icon, QWidget* parent)
{
    auto* button = new QPushButton(label, parent);
    // Keeps the button from becoming a dialog's default on focus, which Enter would press.
    button->setAutoDefault(false);
    TdTheme::setComponent(button, TdComponent::tonalButton);
    if (icon)
        setButtonGlyph(button, *icon, 18, &TdColorScheme::onSecondaryContainer);
    return button;
}
