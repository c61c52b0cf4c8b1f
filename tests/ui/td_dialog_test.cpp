// The dialog frame's button row: side by side while the buttons fit, stacked when they do not.
#include "ui/common/td_dialog.h"

#include "support/ui_fixture.h"

#include <QPointer>
#include <QPushButton>

#include <memory>

namespace {

class TdDialogTest : public UiTest {};

TEST_F(TdDialogTest, ButtonsThatDoNotFitSideBySideStackWithTheMainOneOnTop)
{
    auto window = std::make_unique<QWidget>();
    window->resize(600, 800);
    window->show();
    // The labels and the window stay the same; only the scale doubles, which makes the buttons too
    // wide for one row.
    for (const double scale : {1.0, 2.0}) {
        applyTheme(*qApp, buildTheme(false, scale));
        QPointer<TdDialog> dialog = new TdDialog(window.get(), QStringLiteral("Update your targets?"));
        QPushButton* keep = dialog->addButton(QStringLiteral("Keep Current Targets"), TdComponent::textButton);
        QPushButton* accept = dialog->addButton(QStringLiteral("Accept New Targets"), TdComponent::filledButton);
        dialog->openModal();
        // Positions and widths are read only after the pending layout events have run.
        QApplication::processEvents();
        EXPECT_LE(dialog->width(), TdDialog::maxWidth);
        for (QPushButton* button : {keep, accept})
            EXPECT_GE(button->width(), button->sizeHint().width()) << scale; // no label cut
        // Keep is added first and stands on the left in a row, but goes below Accept in a stack.
        // right() and bottom() are the last pixel inside a button, so the strict comparison rules
        // out any overlap.
        if (scale == 1.0)
            EXPECT_LT(keep->geometry().right(), accept->x());
        else
            EXPECT_LT(accept->geometry().bottom(), keep->y());
        dialog->reject();
        QApplication::processEvents();
    }
}

} // namespace
