// The built-in recipes' pictures: each recipe names one that ships and decodes at full size,
// says what it shows, and no two of them look alike.
#include "data/catalog/catalog.h"
#include "ui/common/text_icon/asset_image.h"
#include "ui/common/text_icon/recipe_image.h"

#include <gtest/gtest.h>

#include <QImageReader>

#include <bitset>
#include <vector>

namespace {

constexpr int kHashSide = 16;
using PictureHash = std::bitset<kHashSide * kHashSide>;

// A difference hash: the picture in grey at 17 × 16, one bit for each pair of neighbours in a
// row, set where the left one is brighter. Pictures that look alike differ in few bits.
PictureHash differenceHash(const QImage& picture)
{
    const QImage small = picture.convertToFormat(QImage::Format_RGB32)
                             .scaled(kHashSide + 1, kHashSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_Grayscale8);
    PictureHash hash;
    for (int y = 0; y < kHashSide; ++y) {
        const uchar* row = small.constScanLine(y);
        for (int x = 0; x < kHashSide; ++x)
            hash[size_t(y * kHashSide + x)] = row[x] > row[x + 1];
    }
    return hash;
}

// Fewer differing bits than this would be the same drawing again, lightly changed: a copy
// re-encoded or shifted by a few pixels stays within a handful.
constexpr size_t kLeastDifference = 20;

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
        hashes.push_back(differenceHash(picture));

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
    // The same picture decoded at another width and moved by two pixels is still a copy.
    const QImage copy = loadAssetImage(*catalog.recipes()[0]->imageAsset(), 300).copy(2, 0, 298, 200);
    EXPECT_LT((differenceHash(first) ^ differenceHash(copy)).count(), kLeastDifference / 2);
    EXPECT_GE((differenceHash(first) ^ differenceHash(second)).count(), kLeastDifference);
}

} // namespace
