// The dialog frame: its button row, side by side while the buttons fit and stacked when they
// do not, and its corners, see-through only where the desktop composes windows.
#include "ui/common/sheet_dialog/td_dialog.h"

#include "data/services/compositor.h"
#include "support/ui_fixture.h"

#include <QPointer>
#include <QPushButton>

#include <memory>

namespace {

// Builds real dialogs over a 600 by 800 window and measures the result after layout and painting.
// One test changes the text scale to push two buttons from a row into a stack, the other swaps the
// compositor check and reads corner pixels. Theme and check are set before the dialog is
// constructed, and each round closes its dialog before the next begins.
class TdDialogTest : public UiTest {};

TEST_F(TdDialogTest, ButtonsThatDoNotFitSideBySideStackWithTheMainOneOnTop)
{
    auto window = std::make_unique<QWidget>();
    window->resize(600, 800);
    window->show();
    for (const double scale : {1.0, 2.0}) {
        applyTheme(*qApp, buildTheme(false, scale));
        QPointer<TdDialog> dialog = new TdDialog(window.get(), QStringLiteral("Update your targets?"));
        QPushButton* keep = dialog->addButton(QStringLiteral("Keep Current Targets"), TdComponent::textButton);
        QPushButton* accept = dialog->addButton(QStringLiteral("Accept New Targets"), TdComponent::filledButton);
        dialog->openModal();
        // The geometry is read only after pending layout events have run.
        QApplication::processEvents();
        EXPECT_LE(dialog->width(), TdDialog::maxWidth);
        for (QPushButton* button : {keep, accept})
            EXPECT_GE(button->width(), button->sizeHint().width()) << scale; // no label cut
        // "Keep" is added first, so it stands left in the row; at double scale the order turns
        // round and "Accept", added second, is on top.
        if (scale == 1.0)
            EXPECT_LT(keep->geometry().right(), accept->x());
        else
            EXPECT_LT(accept->geometry().bottom(), keep->y());
        dialog->reject();
        QApplication::processEvents();
    }
}

// Without a compositor a see-through corner shows black: the dialog is then opaque.
TEST_F(TdDialogTest, CornersAreSeeThroughOnlyWhereTheDesktopComposesWindows)
{
    auto window = std::make_unique<QWidget>();
    window->resize(600, 800);
    window->show();
    const struct {
        bool composes;
        bool translucent;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.composes ? "composed" : "not composed");
        // The check is global to the process, so the previous one is kept and put back at the end
        // of the round. The lambda copies the case instead of referring to the loop variable.
        const TranslucencyCheck previous = installTranslucencyCheck([c] { return c.composes; });
        QPointer<TdDialog> dialog = new TdDialog(window.get(), QStringLiteral("Delete this entry?"));
        dialog->addButton(QStringLiteral("Delete"), TdComponent::filledButton);
        dialog->openModal();
        QApplication::processEvents();
        EXPECT_EQ(dialog->testAttribute(Qt::WA_TranslucentBackground), c.translucent);
        const QImage picture = dialog->grab().toImage();
        // Pixel indexes end at size minus one, so the second point is the last pixel at the bottom
        // right.
        for (const QPoint corner : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1)}) {
            // A see-through corner has alpha 0, whatever its colour; an opaque one must match the
            // theme's surface exactly.
            const QColor pixel = picture.pixelColor(corner);
            if (c.translucent)
                EXPECT_EQ(pixel.alpha(), 0);
            else
                EXPECT_EQ(pixel.rgba(), TdTheme::colors().surface.rgba());
        }
        // The middle is the dialog's surface either way.
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, 8).rgba(), TdTheme::colors().surface.rgba());
        dialog->reject();
        QApplication::processEvents();
        installTranslucencyCheck(previous);
    }
}

} // namespace
