#include "ui/common/text_icon/button_glyph.h"

#include "ui/common/private/glyph_icon.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kLabelGap = 8; // the visible gap between a glyph's ink and its label
constexpr qreal kStyleGap = 4; // what the style leaves between icon and label

// Lives on its button and draws the glyph again in the colours of each new theme.
class ButtonGlyph : public QObject {
public:
    explicit ButtonGlyph(QAbstractButton* button) : QObject(button), button_(button)
    {
        connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, &ButtonGlyph::paint);
        button->installEventFilter(this);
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == button_ && event->type() == QEvent::LayoutDirectionChange && drawn_)
            paint();
        return QObject::eventFilter(watched, event);
    }

private:
    // The style leaves 4 px between icon and label: enough beside a narrow glyph (a plus, a
    // check), which its box pads, but a glyph that fills its box (a book, a barcode) all
    // but touches the label. The icon carries what is missing to a visible gap of
    // kLabelGap, on the label's side: after the glyph, or before it right to left.
    void paint()
    {
        const int size = glyphSizeForText(size_);
        const bool glyphFirst = button_->layoutDirection() == Qt::LeftToRight;
        const QString text = materialIconText(icon_);
        const QFontMetricsF metrics(materialIconFont(size));
        const QRectF ink = metrics.boundingRect(text);
        const qreal origin = (size - metrics.horizontalAdvance(text)) / 2; // drawn centred in its box
        const qreal padding = glyphFirst ? size - (origin + ink.right()) : origin + ink.left();
        const int gap = std::max(0, int(std::lround(kLabelGap - kStyleGap - padding)));

        const QMargins room = glyphFirst ? QMargins(0, 0, gap, 0) : QMargins(gap, 0, 0, 0);
        button_->setIcon(glyphIcon(icon_, size, color_.resolve(), room));
        button_->setIconSize({size + gap, size});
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
