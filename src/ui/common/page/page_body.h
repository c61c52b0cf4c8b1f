#pragma once
// The scrolling body of a page: its views top to bottom in a column at most maxWidth wide
// (padding included), placed at the top centre of the space it gets, with padding inside
// the scrolling area. The scroll bar stays at the edge of the page, not of the column.
// The body is no Tab stop of its own (its page pages it, page.h); it keeps the view that
// holds the focus in sight, however the focus got there (showFocused), but for the focus it
// opens with: a page opens at its top.

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScrollArea>

class QLayout;
class QVBoxLayout;

class PageBody : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int defaultMaxWidth = 760; // wide pages pass 900, 1100 or 1180
    static constexpr QMargins defaultPadding{16, 12, 16, 96};

    explicit PageBody(QWidget* parent = nullptr);
    ~PageBody() override;

    void addWidget(QWidget* widget, Qt::Alignment alignment = {});
    // The column, for spacing and stretches; addWidget puts views before its last item,
    // the stretch that keeps them at the top.
    QVBoxLayout* column() const { return column_; }
    QWidget* columnWidget() const { return columnWidget_; }

    void setMaxWidth(int maxWidth);
    int maxWidth() const;
    void setPadding(const QMargins& padding);
    QMargins padding() const;

    // Also counts as opening it again: the next focus leaves it at its top.
    void scrollToTop();
    // Where `focused` is not wholly in sight, scrolls so that the largest view holding it that
    // fits is (a card with its heading, a field with its label), else `focused` whole; a control
    // in sight keeps the body where it is. When a mouse press gave the focus, once the click is
    // over, so that the click acts where it was aimed.
    void showFocused(QWidget* focused);

    // Keeps an app bar's content in line with the column: the side margins `barLayout` has
    // now grow by the room left beside the column, so the title stands above the cards'
    // edge at every width.
    void alignWithColumn(QLayout* barLayout);

    // The column's place in an area: as wide as the area up to maxWidth, centred.
    static QRect columnRect(const QRect& area, int maxWidth);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeAlignedBar();

    QWidget* columnWidget_;
    QVBoxLayout* column_;
    QPointer<QLayout> alignedBar_;
    QPointer<QObject> showAfterClick_;
    QMetaObject::Connection focusFollower_;
    QMargins alignedBarMargins_;
    bool opening_ = true; // no focus has come to it since it was made or scrolled to its top
};
