#include "ui/common/sheet_dialog/bottom_sheet.h"

#include "ui/common/behaviour/first_tab_stop.h"
#include "ui/common/page/navigator.h"
#include "ui/common/private/scrim.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/theme/theme.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kSideMargin = 24;
constexpr int kBottomMargin = 24;
constexpr int kGripHeight = 28; // the handle with 12 above and below
constexpr int kActionsGap = 16;
constexpr int kToastGap = 8;

// The content's scroll area: the sheet's surface shows through, and it scrolls only when
// the sheet is lower than the content. It spans the panel's whole width and keeps the side
// margins inside, so that the thin scroll bar, which lies over what it scrolls, runs in the
// margin and not over the fields' edges.
class SheetScroll : public QScrollArea {
public:
    explicit SheetScroll(QWidget* content)
    {
        auto* padded = new QWidget;
        auto* padding = new QVBoxLayout(padded);
        padding->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
        padding->addWidget(content);
        setObjectName(QStringLiteral("sheetScroll"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
        setWidget(padded);
        padded->setAutoFillBackground(false); // setWidget turns it on
    }
    QSize minimumSizeHint() const override { return {widget()->minimumSizeHint().width(), 0}; }
};

// What the window shows assistive technology changes with a sheet on top.
void tellChildrenChanged(QWidget* window)
{
    if (!window)
        return;
    QAccessibleEvent changed(window, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}

} // namespace

// The strip at the top of the panel with the drag handle; on a resizable sheet dragging it
// moves the sheet's top edge.
class SheetGrip : public QWidget {
public:
    SheetGrip(BottomSheet* sheet, bool resizable, QWidget* parent) : QWidget(parent), sheet_(sheet)
    {
        setObjectName(QStringLiteral("sheetGrip"));
        setFixedHeight(kGripHeight);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 12, 0, 12);
        auto* handle = new QFrame(this);
        handle->setObjectName(QStringLiteral("sheetHandle"));
        TdTheme::setComponent(handle, TdComponent::dragHandle);
        handle->setFixedSize(32, 4);
        layout->addWidget(handle, 0, Qt::AlignHCenter);
        if (resizable)
            setCursor(Qt::SizeVerCursor);
        resizable_ = resizable;
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!resizable_ || event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        grabOffset_ = event->position().toPoint().y();
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!resizable_ || !(event->buttons() & Qt::LeftButton))
            return QWidget::mouseMoveEvent(event);
        const QWidget* window = sheet_->parentWidget();
        const int top = window->mapFromGlobal(event->globalPosition().toPoint()).y() - grabOffset_;
        sheet_->dragTo(window->height() - top);
        event->accept();
    }

private:
    BottomSheet* sheet_;
    bool resizable_ = false;
    int grabOffset_ = 0;
};

BottomSheet* BottomSheet::open(QWidget* context, QWidget* content, std::function<void()> onClosed, SheetOptions options)
{
    QWidget* window = context ? context->window() : nullptr;
    auto* sheet = new BottomSheet(window, content, std::move(onClosed), options);
    sheet->show();
    sheet->raise();
    sheet->keepToastsClear();
    tellChildrenChanged(window);
    // The first field, else the sheet itself, so that Esc reaches it.
    QWidget* first = firstTabStop(content);
    (first ? first : static_cast<QWidget*>(sheet))->setFocus(Qt::TabFocusReason);
    return sheet;
}

BottomSheet* BottomSheet::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* sheet = qobject_cast<BottomSheet*>(const_cast<QWidget*>(w)))
            return sheet;
    }
    return nullptr;
}

BottomSheet* BottomSheet::topOf(const QWidget* window)
{
    if (!window)
        return nullptr;
    // Children are kept in stacking order, the top last.
    const QObjectList& children = window->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* sheet = qobject_cast<BottomSheet*>(*it);
        if (sheet && !sheet->closing_ && sheet->isVisible())
            return sheet;
    }
    return nullptr;
}

BottomSheet::BottomSheet(QWidget* window, QWidget* content, std::function<void()> onClosed, SheetOptions options)
    : QWidget(window), content_(content), options_(options), onClosed_(std::move(onClosed)),
      focusBefore_(QApplication::focusWidget())
{
    setObjectName(QStringLiteral("bottomSheet"));
    setAccessibleName(options_.title);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("sheetPanel"));
    TdTheme::setComponent(panel, TdComponent::sheet);
    panelLayout_ = new QVBoxLayout(panel);
    panelLayout_->setContentsMargins(0, 0, 0, kBottomMargin); // the scroll area and the actions keep the sides
    panelLayout_->setSpacing(0);
    panelLayout_->addWidget(new SheetGrip(this, options_.resizable, panel));
    scroll_ = new SheetScroll(content);
    panelLayout_->addWidget(scroll_, 1);
    if (options_.actions) {
        panelLayout_->addSpacing(kActionsGap);
        auto* actionsRow = new QHBoxLayout;
        actionsRow->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
        actionsRow->addWidget(options_.actions);
        panelLayout_->addLayout(actionsRow);
        // Tab goes from the last field on to the actions, as if they were part of the form.
        QWidget* last = content;
        for (QWidget* w = content->nextInFocusChain(); w && content->isAncestorOf(w); w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus)
                last = w;
        }
        if (QWidget* first =
                options_.actions->focusPolicy() & Qt::TabFocus ? options_.actions : firstTabStop(options_.actions);
            first && last != content)
            QWidget::setTabOrder(last, first);
    }
    panel_ = panel;
    content->installEventFilter(this);
    if (window)
        window->installEventFilter(this);
    place();
}

QAbstractScrollArea* BottomSheet::scrollArea() const
{
    return scroll_;
}

int BottomSheet::naturalHeight(int width) const
{
    const int inner = width - 2 * kSideMargin;
    auto heightOf = [inner](const QWidget* w) {
        return std::max(w->hasHeightForWidth() ? w->heightForWidth(inner) : w->sizeHint().height(),
                        w->minimumSizeHint().height());
    };
    int height = kGripHeight + heightOf(content_) + kBottomMargin;
    if (options_.actions)
        height += kActionsGap + heightOf(options_.actions);
    return height;
}

void BottomSheet::place()
{
    QWidget* window = parentWidget();
    if (!window || closing_)
        return;
    setGeometry(window->rect());
    const int width = std::min(maxWidth, window->width());
    const int windowHeight = window->height();
    int height = 0;
    if (draggedHeight_ > 0)
        height = std::min(draggedHeight_, int(windowHeight * maxDragShare));
    else if (options_.startHeight > 0)
        height = int(windowHeight * std::min(options_.startHeight, maxDragShare));
    else
        height = std::min(naturalHeight(width), int(windowHeight * maxShare));
    panel_->setGeometry((window->width() - width) / 2, windowHeight - height, width, height);
    keepToastsClear();
}

void BottomSheet::dragTo(int height)
{
    const QWidget* window = parentWidget();
    if (!options_.resizable || !window)
        return;
    const int h = window->height();
    draggedHeight_ = std::clamp(height, int(h * minDragShare), int(h * maxDragShare));
    place();
}

void BottomSheet::keepToastsClear()
{
    ToastHost* host = ToastHost::of(parentWidget());
    if (!host || !isVisible() || closing_)
        return;
    int inset = 0;
    if (options_.actions) {
        panel_->layout()->activate();
        const int top = options_.actions->mapTo(parentWidget(), QPoint(0, 0)).y();
        inset = parentWidget()->height() - top + kToastGap - ToastHost::margin;
    }
    host->setOverlayInset(std::max(0, inset));
}

bool BottomSheet::event(QEvent* event)
{
    // The content asked for another size (a message appeared): the sheet follows.
    if (event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::event(event);
}

bool BottomSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    if (watched == content_ && event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, &BottomSheet::place, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

QList<QWidget*> BottomSheet::tabStops() const
{
    // The window's whole chain: views added to the sheet later sit after the window's others.
    QList<QWidget*> stops;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
            w->isEnabled())
            stops.append(w);
    }
    return stops;
}

bool BottomSheet::focusNextPrevChild(bool next)
{
    // The page behind is covered: Tab goes from the sheet's last control to its first and
    // Shift+Tab the other way, so that no key acts on what the sheet covers.
    const QList<QWidget*> stops = tabStops();
    if (stops.isEmpty())
        return true;
    const int count = int(stops.size());
    const int at = int(stops.indexOf(window()->focusWidget())); // the window's, active or not
    const int to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void BottomSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Only the top sheet closes, whichever sheet the key reached.
        BottomSheet* top = topOf(parentWidget());
        (top ? top : this)->dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BottomSheet::mousePressEvent(QMouseEvent* event)
{
    if (!panel_->geometry().contains(event->position().toPoint()))
        dismiss();
}

void BottomSheet::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), scrimColor());
}

void BottomSheet::dismiss()
{
    if (closing_)
        return;
    closing_ = true;
    QWidget* window = parentWidget();
    if (window)
        window->removeEventFilter(this);
    // Let go before hiding, or the focus would move on to the window's next control first.
    if (QWidget* focused = QApplication::focusWidget(); isAncestorOf(focused))
        focused->clearFocus();
    hide();
    if (ToastHost* host = ToastHost::of(window)) {
        if (BottomSheet* below = topOf(window))
            below->keepToastsClear();
        else
            host->setOverlayInset(0);
    }
    tellChildrenChanged(window);
    if (focusBefore_ && focusBefore_->isVisibleTo(focusBefore_->window()))
        focusBefore_->setFocus(Qt::OtherFocusReason);
    else if (Navigator* navigator = Navigator::of(window))
        navigator->focusShownPage(); // what opened the sheet went with it
    auto done = std::move(onClosed_);
    close(); // deletes the sheet later
    if (done)
        done();
}
