#pragma once
// The look shared by the application's dialogs: a heading, the content, and a row of
// buttons at the end, on the theme's rounded dialog surface with no window frame (square
// and opaque where the desktop does not compose windows). It opens
// window-modal over the window of the view that asked, with QDialog::open() (no nested
// event loop), dims that window with a scrim while open, and deletes itself once closed.
// Esc rejects it.
//
// Buttons never become the default by focus; a dialog chooses its default button itself,
// so that Enter does only what that dialog allows.

#include "ui/theme/theme.h"

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class TdDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int minWidth = 320;
    static constexpr int preferredWidth = 400;
    static constexpr int maxWidth = 560;
    static constexpr int cornerRadius = 20;

    TdDialog(const QWidget* context, const QString& title);

    void setContent(QWidget* content);
    QPushButton* addButton(const QString& text, TdComponent look);

    // Opens the dialog window-modal, giving the focus to `focus` (or the first control).
    void openModal(QWidget* focus = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* layout_;
    QLabel* heading_;
    QHBoxLayout* buttons_;
};
