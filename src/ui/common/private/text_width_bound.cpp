#include "ui/common/private/text_width_bound.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QString>

#include <cmath>
#include <memory>

namespace {

// Roboto's largest gain of a kerned pair over its two advances is 0.025 em ("rt"); twice
// that for each pair leaves room for rounding and for the other faces.
constexpr double pairKerningAllowanceEm = 0.05;

// The advances of one font's characters, looked up once each.
class FontAdvances {
public:
    explicit FontAdvances(const QFont& font)
        : metrics_(font), raw_(QRawFont::fromFont(font)), em_(QFontInfo(font).pixelSize())
    {
    }

    double em() const { return em_; }

    // The advance of `c`, or NaN when it cannot be bounded from it.
    double advance(char16_t c)
    {
        const auto known = advances_.constFind(c);
        if (known != advances_.cend())
            return *known;
        const double value = bounded(QChar(c)) ? metrics_.horizontalAdvance(QChar(c)) : std::nan("");
        advances_.insert(c, value);
        return value;
    }

private:
    bool bounded(QChar c) const
    {
        if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            return false;
        const QChar::Script script = c.script();
        if (script != QChar::Script_Common && script != QChar::Script_Latin && script != QChar::Script_Greek &&
            script != QChar::Script_Cyrillic)
            return false;
        return raw_.isValid() && raw_.supportsCharacter(c);
    }

    QFontMetricsF metrics_;
    QRawFont raw_;
    double em_;
    QHash<char16_t, double> advances_;
};

FontAdvances& advancesOf(const QFont& font)
{
    // A handful of fonts serve the whole program: one per text role and weight.
    static QHash<QFont, std::shared_ptr<FontAdvances>> byFont;
    std::shared_ptr<FontAdvances>& slot = byFont[font];
    if (!slot)
        slot = std::make_shared<FontAdvances>(font);
    return *slot;
}

} // namespace

std::optional<double> oneLineWidthBound(const QString& text, const QFont& font)
{
    if (font.capitalization() != QFont::MixedCase)
        return std::nullopt; // the advances of other letters than the ones given
    FontAdvances& advances = advancesOf(font);
    double width = 0;
    qsizetype spaces = 0;
    for (const QChar c : text) {
        const double advance = advances.advance(c.unicode());
        if (std::isnan(advance))
            return std::nullopt;
        width += advance;
        spaces += c.isSpace() ? 1 : 0;
    }
    const auto count = double(text.size());
    // Spacing that widens is added to every character (and word), as a layout adds it;
    // spacing that narrows only makes the bound looser.
    if (font.letterSpacingType() == QFont::AbsoluteSpacing)
        width += count * std::max(0.0, font.letterSpacing());
    else if (font.letterSpacing() > 100)
        width *= font.letterSpacing() / 100;
    width += double(spaces) * std::max(0.0, font.wordSpacing());
    return width + std::max(0.0, count - 1) * pairKerningAllowanceEm * advances.em() + 1;
}
