#pragma once
// The in-window bottom sheet every sheet uses: a scrim over the window and a panel rising
// from the bottom (at most 640 wide), closed by Esc, a click on the scrim, or close().
// Opening returns at once; `onClosed` runs once when the sheet goes away.
#include <QPointer>
#include <QWidget>

#include <functional>

class BottomSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 640;

    // Shows `content` in a sheet over the window of `context`; the sheet owns the content.
    static BottomSheet* open(QWidget* context, QWidget* content, std::function<void()> onClosed = {});
    // The open sheet that holds `widget`, if any.
    static BottomSheet* of(const QWidget* widget);

    QWidget* content() const { return content_; }
    void dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    BottomSheet(QWidget* window, QWidget* content, std::function<void()> onClosed);
    void place();

    QWidget* panel_;
    QWidget* content_;
    std::function<void()> onClosed_;
    QPointer<QWidget> focusBefore_;
    bool closing_ = false;
};
