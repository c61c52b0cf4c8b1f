#pragma once
// The in-window bottom sheet every sheet uses: a scrim over the window and a panel rising
// from the bottom (at most 640 wide), closed by Esc, a click on the scrim, or close(); with
// sheets over sheets, Esc and the scrim close only the top one. Opening returns at once;
// `onClosed` runs once when the sheet goes away.
//
// The content scrolls when the window is too low for it; the actions (the sheet's main
// button) stay in view under it. The sheet opens as tall as its content, or at the height
// the options ask, up to 90 % of the window; a resizable sheet's top edge drags up to 95 %.
// While a sheet with actions is open, toasts show above those actions.
//
// A sheet is a dialog to assistive technology, named by its title; Tab and Shift+Tab go
// round its own controls while it is open, and the page behind is no part of what the
// window shows (accessible_interfaces.h).
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractScrollArea;
class QVBoxLayout;
class SheetGrip;
class ToastHost;

struct SheetOptions {
    QString title;              // the heading the content shows: the dialog's name
    QWidget* actions = nullptr; // kept in view under the content; the sheet owns it
    double startHeight = 0;     // share of the window's height to open at; 0: the content's height
    bool resizable = false;     // the top edge drags between a quarter and 95 % of the window
};

class BottomSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 640;
    static constexpr double maxShare = 0.9;
    static constexpr double maxDragShare = 0.95;
    static constexpr double minDragShare = 0.25;

    // Shows `content` in a sheet over the window of `context`; the sheet owns the content.
    static BottomSheet* open(QWidget* context, QWidget* content, std::function<void()> onClosed = {},
                             SheetOptions options = {});
    // The open sheet that holds `widget`, if any.
    static BottomSheet* of(const QWidget* widget);
    // The sheet on top in `window`, if any.
    static BottomSheet* topOf(const QWidget* window);

    QWidget* content() const { return content_; }
    QWidget* actions() const { return options_.actions; }
    QWidget* panel() const { return panel_; }
    QAbstractScrollArea* scrollArea() const;
    void dismiss();

    // Drags the top edge to `height` (clamped); what a drag of the grip does.
    void dragTo(int height);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    BottomSheet(QWidget* window, QWidget* content, std::function<void()> onClosed, SheetOptions options);
    void place();
    int naturalHeight(int width) const;
    void keepToastsClear();
    QList<QWidget*> tabStops() const;

    QWidget* panel_;
    QVBoxLayout* panelLayout_;
    QAbstractScrollArea* scroll_;
    QWidget* content_;
    SheetOptions options_;
    std::function<void()> onClosed_;
    QPointer<QWidget> focusBefore_;
    int draggedHeight_ = 0; // 0: not dragged
    bool closing_ = false;
};
