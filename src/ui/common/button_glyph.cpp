#include "ui/common/button_glyph.h"

#include "ui/common/glyph_icon.h"

#include <QAbstractButton>

#include <cmath>

namespace {

// Lives on its button and draws the glyph again in the colours of each new theme.
class ButtonGlyph : public QObject {
public:
    explicit ButtonGlyph(QAbstractButton* button) : QObject(button), button_(button)
    {
        connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, &ButtonGlyph::paint);
    }

    void set(MaterialIcon icon, int size, ThemeColor color)
    {
        // Setting an icon relayouts and repaints the button: the same glyph is left as it is.
        if (drawn_ && icon == icon_ && size == size_ && color == color_)
            return;
        icon_ = icon;
        size_ = size;
        color_ = color;
        paint();
    }

private:
    void paint()
    {
        const int size = glyphSizeForText(size_);
        button_->setIcon(glyphIcon(icon_, size, color_.resolve()));
        button_->setIconSize({size, size});
        drawn_ = true;
    }

    QAbstractButton* button_;
    MaterialIcon icon_ = MaterialIcon::add;
    int size_ = 18;
    ThemeColor color_;
    bool drawn_ = false;
};

} // namespace

void setButtonGlyph(QAbstractButton* button, MaterialIcon icon, int size, ThemeColor color)
{
    auto* glyph = button->findChild<ButtonGlyph*>(QString(), Qt::FindDirectChildrenOnly);
    if (!glyph)
        glyph = new ButtonGlyph(button);
    glyph->set(icon, size, color);
}

void clearButtonGlyph(QAbstractButton* button)
{
    auto* glyph = button->findChild<ButtonGlyph*>(QString(), Qt::FindDirectChildrenOnly);
    if (!glyph && button->icon().isNull())
        return; // nothing to take away; setIcon would relayout and repaint the button
    delete glyph;
    button->setIcon(QIcon());
}

int glyphSizeForText(int size)
{
    const int now = TdTheme::text()[TdTextRole::labelLarge].pixelSize;
    const int normal = TdTextStyles::standard()[TdTextRole::labelLarge].pixelSize;
    return int(std::lround(double(size) * now / normal));
}
