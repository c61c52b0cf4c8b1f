// The wrapped label's kept heights: the same as a plain label's, and never stale after a
// change of its text or font.
#include "ui/common/wrapped_label.h"

#include "core/theme.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class WrappedLabelTest : public ::testing::Test {
protected:
    void SetUp() override { applyTheme(*qApp, buildTheme(false)); }

    static void wrap(QLabel& label, const QString& text)
    {
        label.setWordWrap(true);
        label.setText(text);
    }
};

TEST_F(WrappedLabelTest, HeightsAreAPlainLabelsAfterEveryChange)
{
    const QString longText = QStringLiteral("Recipes from the library report calories, protein, fat, carbohydrates "
                                            "and fibre only, so other amounts may be marked incomplete.");
    WrappedLabel kept;
    QLabel plain;
    wrap(kept, longText);
    wrap(plain, longText);
    const int widths[] = {80, 200, 80, 600, 1, 200, 333, 80}; // more widths than are kept, and again
    for (const int width : widths)
        EXPECT_EQ(kept.heightForWidth(width), plain.heightForWidth(width)) << width;
    ASSERT_GT(kept.heightForWidth(80), kept.heightForWidth(600)); // the text does wrap

    // A shorter text, a larger font, then margins: each asked at a width kept before.
    wrap(kept, QStringLiteral("Short"));
    wrap(plain, QStringLiteral("Short"));
    EXPECT_EQ(kept.heightForWidth(80), plain.heightForWidth(80));
    QFont large = kept.font();
    large.setPointSizeF(large.pointSizeF() * 3);
    kept.setFont(large);
    plain.setFont(large);
    EXPECT_EQ(kept.heightForWidth(80), plain.heightForWidth(80));
    kept.setContentsMargins(0, 10, 0, 10);
    plain.setContentsMargins(0, 10, 0, 10);
    EXPECT_EQ(kept.heightForWidth(80), plain.heightForWidth(80));
}

} // namespace
