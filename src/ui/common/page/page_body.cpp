#include "ui/common/page/page_body.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Holds one item: the column, centred and never wider than its maximum width.
class CentredLayout : public QLayout {
public:
    explicit CentredLayout(QWidget* parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }
    ~CentredLayout() override { delete item_; }

    void addItem(QLayoutItem* item) override
    {
        Q_ASSERT(!item_);
        item_ = item;
    }
    int count() const override { return item_ ? 1 : 0; }
    QLayoutItem* itemAt(int index) const override { return index == 0 ? item_ : nullptr; }
    QLayoutItem* takeAt(int index) override { return index == 0 ? std::exchange(item_, nullptr) : nullptr; }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }

    QSize sizeHint() const override { return item_ ? item_->sizeHint() : QSize(); }
    QSize minimumSize() const override { return item_ ? item_->minimumSize() : QSize(); }
    bool hasHeightForWidth() const override { return item_ && item_->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return item_->heightForWidth(std::min(width, maxWidth())); }

    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        if (item_)
            item_->setGeometry(PageBody::columnRect(rect, maxWidth()));
    }

private:
    // The column's own maximum: the item's would measure the whole column for its size hint
    // first, its texts cut at the narrow width that hint gives, on every pass.
    int maxWidth() const
    {
        const QWidget* column = item_->widget();
        return column ? column->maximumWidth() : item_->maximumSize().width();
    }

    QLayoutItem* item_ = nullptr;
};

// Each move of a built page into its place (the body into the page, the page into the
// navigator) restyles it, and the scroll area would measure all of its content for each while
// nothing shows: a hidden body takes its style change once it is shown.
class StyleChangeWhenShown : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* body = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::StyleChange && !body->isVisible()) {
            pending_ = true;
            return true;
        }
        if (event->type() == QEvent::Show && std::exchange(pending_, false)) {
            QEvent change(QEvent::StyleChange);
            QCoreApplication::sendEvent(body, &change);
        }
        return false;
    }

private:
    bool pending_ = false;
};

// Waits for the end of the click that gave a view the focus, then shows the view. Scrolled at
// the press, a button half out of sight would move from under the pointer, and the release,
// landing beside it, would not press it.
class ShowAfterClick : public QObject {
public:
    ShowAfterClick(PageBody* body, QWidget* focused) : QObject(body), body_(body), focused_(focused)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && !done_) {
            done_ = true;
            qApp->removeEventFilter(this);
            // After the release has reached the button, and whatever the click did.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (focused_ && focused_->hasFocus())
                        body_->showFocused(focused_);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    PageBody* body_;
    QPointer<QWidget> focused_;
    bool done_ = false;
};

} // namespace

PageBody::PageBody(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("pageBody"));
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    installEventFilter(new StyleChangeWhenShown(this));

    auto* canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("pageBodyCanvas"));
    canvas->setAutoFillBackground(false);
    auto* centre = new CentredLayout(canvas);

    columnWidget_ = new QWidget(canvas);
    columnWidget_->setObjectName(QStringLiteral("pageBodyColumn"));
    columnWidget_->setMaximumWidth(defaultMaxWidth);
    column_ = new QVBoxLayout(columnWidget_);
    column_->setContentsMargins(defaultPadding);
    column_->setSpacing(0);
    column_->addStretch(1);
    centre->addWidget(columnWidget_);
    setWidget(canvas);
    focusFollower_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { showFocused(now); });
}

// The focus leaves the children as they go, after this part of the body is gone.
PageBody::~PageBody()
{
    disconnect(focusFollower_);
}

QRect PageBody::columnRect(const QRect& area, int maxWidth)
{
    const int width = std::min(area.width(), maxWidth);
    const int x = area.x() + (area.width() - width) / 2;
    // The height stays the area's: the column's own stretch keeps the views at the top.
    return {x, area.y(), width, area.height()};
}

void PageBody::addWidget(QWidget* widget, Qt::Alignment alignment)
{
    column_->insertWidget(column_->count() - 1, widget, 0, alignment);
}

void PageBody::setMaxWidth(int maxWidth)
{
    columnWidget_->setMaximumWidth(maxWidth);
    placeAlignedBar();
}

int PageBody::maxWidth() const
{
    return columnWidget_->maximumWidth();
}

void PageBody::setPadding(const QMargins& padding)
{
    column_->setContentsMargins(padding);
}

QMargins PageBody::padding() const
{
    return column_->contentsMargins();
}

void PageBody::scrollToTop()
{
    verticalScrollBar()->setValue(0);
    opening_ = true; // shown again from its top: opened anew
}

void PageBody::alignWithColumn(QLayout* barLayout)
{
    alignedBar_ = barLayout;
    alignedBarMargins_ = barLayout ? barLayout->contentsMargins() : QMargins();
    // The room beside the column is in the bar's margins, so its minimum width grows with the
    // page; the bar must not hold a narrowed window at the width it had before.
    if (QWidget* bar = barLayout ? barLayout->parentWidget() : nullptr)
        bar->setSizePolicy(QSizePolicy::Ignored, bar->sizePolicy().verticalPolicy());
    placeAlignedBar();
}

void PageBody::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    placeAlignedBar();
}

void PageBody::placeAlignedBar()
{
    if (!alignedBar_)
        return;
    // The scroll bar lies over the content, so the column is centred in the whole width.
    const QRect area = contentsRect();
    const int left = columnRect(area, maxWidth()).x() - area.x();
    const int right = area.width() - left - std::min(area.width(), maxWidth());
    alignedBar_->setContentsMargins(alignedBarMargins_ + QMargins(left, 0, right, 0));
}

void PageBody::showFocused(QWidget* focused)
{
    if (!focused || !columnWidget_->isAncestorOf(focused))
        return;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        delete showAfterClick_; // the view of an earlier press is no longer the focused one
        showAfterClick_ = new ShowAfterClick(this, focused);
        return;
    }
    // The focus a page opens with leaves it at its top, where its heading is, even where that
    // control lies further down: the reader sees the page as it begins, and Tab brings the
    // control into sight.
    if (std::exchange(opening_, false) && verticalScrollBar()->value() == 0)
        return;
    // Measured as it will be shown: the focus often comes with a page just shown or content
    // just rebuilt, whose layout has not run yet, and the old places would scroll to nowhere.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (!focused->isVisible() || !focused->hasFocus())
        return; // the layout moved it on
    // A control wholly in sight keeps the page where it is: a page opens at its top, a menu
    // opens where its button was pressed, a rebuilt view stays where the reader was.
    const QRect inView(focused->mapTo(viewport(), QPoint(0, 0)), focused->size());
    if (viewport()->rect().contains(inView))
        return;
    // Else, the largest view holding the focus that fits in the body, up to the column's own: a
    // card with its heading, a field with its label and caption, else the focused control
    // whole, its ring included; only its cursor when even the control is taller than the body.
    constexpr int margin = 16;
    const int room = viewport()->height() - 2 * margin;
    QWidget* shown = nullptr;
    for (QWidget* view = focused; view != columnWidget_ && view->height() <= room; view = view->parentWidget())
        shown = view;
    if (!shown) {
        ensureWidgetVisible(focused, 0, margin);
        return;
    }
    // By its rectangle: ensureWidgetVisible would keep only the cursor of a text field in view.
    const QRect rect(shown->mapTo(columnWidget_, QPoint(0, 0)), shown->size());
    ensureVisible(rect.left(), rect.center().y(), 0, rect.height() / 2 + margin);
}
