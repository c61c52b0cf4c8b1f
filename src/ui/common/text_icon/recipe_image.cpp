/*
 * Paints a recipe's picture, or a tinted placeholder, in two cached stages. A paint first decodes
 * the asset at a width suited to the screen, then crops and rounds it into an image of the box's
 * device pixels, and copies that to the widget. Because decoding waits for the paint, a failed
 * load becomes known only there, and the same paint goes on to the placeholder. A new asset or
 * hiding the widget drops both images, and the next paint asks the shared cache for them again.
 */
#include "ui/common/text_icon/recipe_image.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/private/picture_cache.h"
#include "ui/common/text_icon/asset_image.h"
#include "ui/common/text_icon/material_icon.h"
#include "ui/theme/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

int recipeDecodeWidth(double width, double devicePixelRatio)
{
    if (!std::isfinite(width))
        return 900;
    // For example, a width of 100 at ratio 1.5 decodes at 150 pixels; 40 at ratio 2 gives 80 and
    // is raised to 96; 800 at ratio 2 gives 1600 and is cut to 1200.
    const double pixels = std::round(width * devicePixelRatio);
    return int(std::clamp(pixels, 96.0, 1200.0));
}

RecipeImage::RecipeImage(const Recipe& recipe, double width, double height, double radius, QWidget* parent)
    : QWidget(parent), asset_(recipe.imageAsset()), width_(width), height_(height), radius_(radius)
{
    setObjectName(QStringLiteral("recipeImage"));
    const int h = qMax(0, int(std::lround(height)));
    if (std::isfinite(width)) {
        setFixedSize(qMax(0, int(std::lround(width))), h);
    } else {
        // An infinite width can't be rounded to an int, so only the height is fixed and the layout
        // stretches the width.
        setFixedHeight(h);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    nameAfter(recipe);
}

void RecipeImage::setRecipe(const Recipe& recipe)
{
    std::optional<QString> asset = recipe.imageAsset();
    // An unchanged asset keeps its images and also a past failure, so setting the same recipe
    // again doesn't retry a picture that failed; only the name is refreshed.
    if (asset != asset_) {
        asset_ = std::move(asset);
        image_ = {};
        prepared_ = {};
        decodedWidth_ = 0;
        failed_ = false;
        update();
    }
    nameAfter(recipe);
}

void RecipeImage::nameAfter(const Recipe& recipe)
{
    // Before the first decode failed_ is still false, so a picture that later fails is named here
    // at first and loses the name in decodeFor().
    if (asset_ && !failed_) {
        setAccessibleName(recipe.imageAlt && !recipe.imageAlt->isEmpty() ? *recipe.imageAlt : recipe.name);
        makeAccessibleLeaf(this, QAccessible::Graphic);
    } else {
        setAccessibleName({});
    }
}

bool RecipeImage::hasPicture() const
{
    return asset_ && !failed_;
}

QSize RecipeImage::sizeHint() const
{
    const int w = std::isfinite(width_) ? int(std::lround(width_)) : 320;
    return {w, int(std::lround(height_))};
}

void RecipeImage::decodeFor(double devicePixelRatio)
{
    // A view that fills its layout's width decodes at the width it was given.
    const int wanted = recipeDecodeWidth(std::isfinite(width_) ? width_ : double(width()), devicePixelRatio);
    // A failure lasts until the asset changes, so a broken picture isn't requested on each paint.
    // The null check is needed after hideEvent(), which drops image_ but leaves decodedWidth_ as
    // it was.
    if (!asset_ || failed_ || (wanted == decodedWidth_ && !image_.isNull()))
        return;
    image_ = cachedAssetImage(*asset_, wanted);
    failed_ = image_.isNull();
    decodedWidth_ = failed_ ? 0 : wanted;
    if (failed_) {
        // The placeholder says nothing about the recipe; a picture label would mislead.
        setAccessibleName({});
    }
}

void RecipeImage::prepareFor(double devicePixelRatio)
{
    // A box of 100 by 80 at ratio 1.5 needs 150 by 120 pixels. The ratio is compared as well,
    // since equal pixel counts at another ratio would be drawn at another size.
    const QSize pixels = (QSizeF(size()) * devicePixelRatio).toSize();
    if (!hasPicture() || pixels.isEmpty() ||
        (prepared_.size() == pixels && prepared_.devicePixelRatio() == devicePixelRatio))
        return;
    // Views that agree on all these values share one entry; leaving one out could hand a view
    // pixels made for a different box or picture.
    const QString key = QStringLiteral("%1@%2 %3x%4 r%5 x%6")
                            .arg(*asset_)
                            .arg(decodedWidth_)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(radius_)
                            .arg(devicePixelRatio);
    prepared_ = cachedImage(key, [&] {
        QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        // Set before the painter opens, so the drawing below works in the widget's logical
        // coordinates while filling device pixels.
        out.setDevicePixelRatio(devicePixelRatio);
        const QRectF box{QPointF(), QSizeF(size())};
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath shape;
        shape.addRoundedRect(box, radius_, radius_);
        p.setClipPath(shape);
        p.drawImage(box, image_, coverSourceRect(image_.size(), box.size()));
        return out;
    });
}

void RecipeImage::paintEvent(QPaintEvent*)
{
    const double ratio = devicePixelRatioF();
    // Has to come before hasPicture(), because this call is what finds out whether the picture
    // loads.
    decodeFor(ratio);
    QPainter p(this);
    if (hasPicture()) {
        prepareFor(ratio);
        p.drawImage(QPointF(), prepared_);
        return;
    }
    // Lists show many placeholders of one size: each is clipped and drawn once, then copied.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (pixels.isEmpty())
        return;
    // The primary colour is part of the key because tint and icon are drawn in it: a changed theme
    // colour gets a new image instead of the old one.
    const QString key = QStringLiteral("placeholder %1x%2 r%3 x%4 #%5")
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(radius_)
                            .arg(ratio)
                            .arg(TdTheme::colors().primary.rgba(), 8, 16);
    p.drawImage(QPointF(), cachedImage(key, [&] {
                    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
                    out.fill(Qt::transparent);
                    out.setDevicePixelRatio(ratio);
                    QPainter placeholder(&out);
                    placeholder.setRenderHint(QPainter::Antialiasing);
                    QPainterPath shape;
                    shape.addRoundedRect(QRectF(rect()), radius_, radius_);
                    placeholder.setClipPath(shape);
                    paintPlaceholder(placeholder);
                    return out;
                }));
}

void RecipeImage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    image_ = QImage();
    prepared_ = QImage();
}

void RecipeImage::paintPlaceholder(QPainter& p)
{
    const QColor primary = TdTheme::colors().primary;
    QColor tint = primary;
    // Mostly transparent, so what lies behind the widget shows through the tint.
    tint.setAlphaF(0.08);
    p.fillRect(rect(), tint);
    p.setFont(materialIconFont(28));
    p.setPen(primary);
    p.drawText(rect(), Qt::AlignCenter, materialIconText(MaterialIcon::restaurant));
}
