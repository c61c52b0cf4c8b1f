// The built-in recipes' pictures: each recipe names one that ships and decodes at full size,
// says what it shows, and no two of them look alike.
#include "data/catalog/catalog.h"
#include "ui/common/text_icon/asset_image.h"
#include "ui/common/text_icon/recipe_image.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include <array>
#include <bitset>
#include <cmath>
#include <vector>

namespace {

constexpr int kHashSide = 32; // the picture is hashed at 32 × 32
constexpr int kKept = 8;      // the lowest 8 × 8 frequencies of each colour
using PictureHash = std::bitset<3 * kKept * kKept>;

// A perceptual hash of each colour channel: the cosine transform of the picture at 32 × 32,
// one bit for each of its lowest frequencies, set where it is above their median. It follows
// the picture's layout and colours, not its fine detail, so a copy that is scaled or saved
// again keeps nearly every bit while another picture changes many.
PictureHash perceptualHash(const QImage& picture)
{
    const QImage small = picture.convertToFormat(QImage::Format_RGB32)
                             .scaled(kHashSide, kHashSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    PictureHash hash;
    for (int channel = 0; channel < 3; ++channel) {
        std::array<std::array<double, kHashSide>, kHashSide> value{};
        for (int y = 0; y < kHashSide; ++y) {
            for (int x = 0; x < kHashSide; ++x) {
                const QRgb pixel = small.pixel(x, y);
                value[y][x] = channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
            }
        }
        std::array<double, kKept * kKept> frequency{};
        for (int v = 0; v < kKept; ++v) {
            for (int u = 0; u < kKept; ++u) {
                double sum = 0;
                for (int y = 0; y < kHashSide; ++y)
                    for (int x = 0; x < kHashSide; ++x)
                        sum += value[y][x] * std::cos((2 * x + 1) * u * M_PI / (2 * kHashSide)) *
                               std::cos((2 * y + 1) * v * M_PI / (2 * kHashSide));
                frequency[size_t(v * kKept + u)] = sum;
            }
        }
        // The median leaves out the mean brightness (the first term), which says nothing of layout.
        std::vector<double> rest(frequency.begin() + 1, frequency.end());
        std::nth_element(rest.begin(), rest.begin() + long(rest.size() / 2), rest.end());
        const double median = rest[rest.size() / 2];
        for (size_t i = 0; i < frequency.size(); ++i)
            hash[size_t(channel) * frequency.size() + i] = frequency[i] > median;
    }
    return hash;
}

// Fewer differing bits (of 192) than this would be the same drawing again, lightly changed: a
// copy scaled or saved again coarser stays within about ten.
constexpr size_t kLeastDifference = 18;

TEST(BuiltInRecipePictures, EveryRecipeShowsAPictureOfItsOwnAndSaysWhatItShows)
{
    const Catalog catalog = Catalog::load();
    ASSERT_EQ(catalog.recipes().size(), 150);
    std::vector<PictureHash> hashes;
    for (const auto& recipe : catalog.recipes()) {
        SCOPED_TRACE(recipe->id.toStdString());
        const std::optional<QString> asset = recipe->imageAsset();
        ASSERT_TRUE(asset.has_value());
        EXPECT_GE(QImageReader(QStringLiteral(":/") + *asset).size().width(), 1200);
        const QImage picture = loadAssetImage(*asset, 160);
        ASSERT_FALSE(picture.isNull());
        hashes.push_back(perceptualHash(picture));

        ASSERT_TRUE(recipe->imageAlt.has_value());
        EXPECT_GT(recipe->imageAlt->size(), recipe->name.size() / 2);
        RecipeImage view(*recipe, 250, 172, 12);
        EXPECT_TRUE(view.hasPicture());
        EXPECT_EQ(view.accessibleName(), *recipe->imageAlt); // what a screen reader hears
    }
    for (size_t i = 0; i < hashes.size(); ++i) {
        for (size_t j = i + 1; j < hashes.size(); ++j) {
            EXPECT_GE((hashes[i] ^ hashes[j]).count(), kLeastDifference)
                << catalog.recipes()[qsizetype(i)]->id.toStdString() << " looks like "
                << catalog.recipes()[qsizetype(j)]->id.toStdString();
        }
    }
}

TEST(BuiltInRecipePictures, TheHashTellsACopyFromAnotherPicture)
{
    const Catalog catalog = Catalog::load();
    ASSERT_GE(catalog.recipes().size(), 2);
    const QImage first = loadAssetImage(*catalog.recipes()[0]->imageAsset(), 320);
    const QImage second = loadAssetImage(*catalog.recipes()[1]->imageAsset(), 320);
    // The same picture decoded at another width and saved again, coarser, is still a copy.
    QByteArray coarser;
    QBuffer buffer(&coarser);
    buffer.open(QIODevice::WriteOnly);
    loadAssetImage(*catalog.recipes()[0]->imageAsset(), 300).save(&buffer, "JPEG", 40);
    const QImage copy = QImage::fromData(coarser, "JPEG");
    ASSERT_FALSE(copy.isNull());
    EXPECT_LT((perceptualHash(first) ^ perceptualHash(copy)).count(), kLeastDifference);
    EXPECT_GE((perceptualHash(first) ^ perceptualHash(second)).count(), kLeastDifference);
}

} // namespace
