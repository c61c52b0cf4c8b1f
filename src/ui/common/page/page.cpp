#include "ui/common/page/page.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/behaviour/first_tab_stop.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/private/wrapped_label.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/theme/theme.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int oneLineBarHeight = 64;
constexpr int twoLineBarHeight = 72;

// Out of the layout at once: deleted later, the widget must not share the page meanwhile.
void discard(QVBoxLayout* layout, QWidget* widget)
{
    if (!widget)
        return;
    layout->removeWidget(widget);
    widget->hide();
    widget->deleteLater();
}

} // namespace

Page::Page(const QString& title, QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    // Named by its title, which a screen reader says as the focus comes into the page: a form,
    // which a reader names alone (a plain grouping would have it read out every text on it).
    makeAccessibleGroup(this, QAccessible::Form);
    setAccessibleName(title);

    appBar_ = new QFrame(this);
    appBar_->setObjectName(QStringLiteral("pageAppBar"));
    TdTheme::setComponent(appBar_, TdComponent::appBar);
    barLayout_ = new QHBoxLayout(appBar_);
    barLayout_->setContentsMargins(16, 4, 12, 4); // as a tab; setPushed makes room for the back button
    barLayout_->setSpacing(4);

    backButton_ = new IconButton(MaterialIcon::arrowBack, tr("Back"), appBar_);
    backButton_->setObjectName(QStringLiteral("pageBack"));
    backButton_->setColorSource([] { return TdTheme::colors().onSurface; });
    connect(backButton_, &QAbstractButton::clicked, this, &Page::requestBack);
    backButton_->hide(); // a tab has nowhere to go back to
    barLayout_->addWidget(backButton_);
    lastBarStop_ = backButton_;

    // Wrapped as a plain label wraps, measured and painted from one shaping of the text.
    title_ = new WrappedLabel(appBar_);
    title_->setText(title);
    title_->setObjectName(QStringLiteral("pageTitle"));
    TdTheme::setTextRole(title_, TdTextRole::titleLarge);
    markHeading(title_);
    barLayout_->addWidget(title_, 1);
    appBar_->setMinimumHeight(oneLineBarHeight);

    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(appBar_, 0, Qt::AlignTop); // at the top also while there is no body
}

QString Page::title() const
{
    return title_->text();
}

void Page::setTitle(const QString& title)
{
    title_->setText(title);
    setAccessibleName(title);
    nameFocusableBody();
}

void Page::setSubtitle(const QString& subtitle)
{
    if (!subtitle_) {
        subtitle_ = new QLabel(appBar_);
        subtitle_->setObjectName(QStringLiteral("pageSubtitle"));
        subtitle_->setTextFormat(Qt::PlainText);
        TdTheme::setTextRole(subtitle_, TdTextRole::bodyMedium);
        TdTheme::setTextTone(subtitle_, TdTextTone::muted);
        // The two lines together, in the middle of the bar's height.
        const int at = barLayout_->indexOf(title_);
        barLayout_->removeWidget(title_);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(0);
        lines->addStretch(1);
        lines->addWidget(title_);
        lines->addWidget(subtitle_);
        lines->addStretch(1);
        barLayout_->insertLayout(at, lines, 1);
        barLayout_->setSpacing(8);
        appBar_->setMinimumHeight(twoLineBarHeight);
        alignBarWithBody();
    }
    subtitle_->setText(subtitle);
}

void Page::nameFocusableBody()
{
    // A body that takes the focus itself (a long list) is heard by the page's
    // title unless it has a name of its own.
    constexpr const char* namedByTitle = "tdNamedByTitle";
    if (!body_ || !(body_->focusPolicy() & Qt::TabFocus))
        return;
    if (body_->accessibleName().isEmpty() || body_->property(namedByTitle).toBool()) {
        body_->setAccessibleName(title());
        body_->setProperty(namedByTitle, true);
    }
}

void Page::setBody(QWidget* body)
{
    discard(layout_, body_);
    setScrolledUnder(false); // the new body starts at its top
    body_ = body;
    if (!body_)
        return;
    layout_->insertWidget(footer_ ? layout_->indexOf(footer_) : layout_->count(), body_, 1);
    alignBarWithBody();
    nameFocusableBody();
    if (auto* scroll = qobject_cast<QAbstractScrollArea*>(body_)) {
        connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this](int value) { setScrolledUnder(value > 0); });
    }
}

void Page::addBarWidget(QWidget* widget)
{
    barLayout_->addWidget(widget);
    // In Tab order after what the bar holds already and before the body, as it is laid out: a
    // widget added after the body was made would come after all of it.
    if (widget->focusPolicy() == Qt::NoFocus)
        return;
    QWidget::setTabOrder(lastBarStop_, widget);
    lastBarStop_ = widget;
}

void Page::addUnderBar(QWidget* widget)
{
    const int bodyIndex = body_ ? layout_->indexOf(body_) : footer_ ? layout_->indexOf(footer_) : layout_->count();
    layout_->insertWidget(bodyIndex, widget);
}

void Page::setFooter(QWidget* footer)
{
    discard(layout_, footer_);
    footer_ = footer;
    if (footer_) {
        layout_->addWidget(footer_);
        keepToastsAbove(footer_); // it holds the page's main button
    }
}

void Page::finishWithValue(std::any value)
{
    if (Navigator* navigator = Navigator::of(this))
        navigator->close(this, std::move(value));
}

void Page::back()
{
    if (Navigator* navigator = Navigator::of(this))
        navigator->close(this, std::optional<std::any>());
}

void Page::setPushed(bool pushed)
{
    pushed_ = pushed;
    backButton_->setVisible(pushed);
    alignBarWithBody();
}

void Page::alignBarWithBody()
{
    // The title keeps its place next to the back button; as a tab it starts where the body
    // does. The margins start from these every time: a body that replaces another must not
    // add its room to the room the old one added.
    const int vertical = subtitle_ ? 8 : 4; // two lines keep more room around them
    barLayout_->setContentsMargins(pushed_ ? 4 : 16, vertical, 12, vertical);
    // A centred column moves the bar's content in by the room beside it; so do the columns
    // of a body that shows one of several (tabs), whichever is showing.
    if (auto* column = qobject_cast<PageBody*>(body_))
        column->alignWithColumn(barLayout_);
    else if (auto* stack = qobject_cast<QStackedWidget*>(body_)) {
        for (int i = 0; i < stack->count(); ++i) {
            if (auto* column = qobject_cast<PageBody*>(stack->widget(i)))
                column->alignWithColumn(barLayout_);
        }
    }
}

void Page::requestBack()
{
    back();
}

void Page::keyPressEvent(QKeyEvent* event)
{
    if (pushed_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        requestBack();
        return;
    }
    // The body takes no focus of its own, so it scrolls for the control that has it with the
    // keys that control left: a page of text alone is read from its Back button.
    auto* scroll = qobject_cast<QAbstractScrollArea*>(body_);
    const auto action = [key = event->key()] {
        switch (key) {
        case Qt::Key_PageUp:
            return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_PageDown:
            return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_Up:
            return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Down:
            return QAbstractSlider::SliderSingleStepAdd;
        default:
            return QAbstractSlider::SliderNoAction;
        }
    }();
    if (scroll && action != QAbstractSlider::SliderNoAction && event->modifiers() == Qt::NoModifier) {
        event->accept();
        scroll->verticalScrollBar()->triggerAction(action);
        return;
    }
    QWidget::keyPressEvent(event);
}

QWidget* Page::firstControl() const
{
    // A body that is one Tab stop itself (a long list) passes the focus on to its current row,
    // not to a control inside a row (a row's delete button).
    if (body_ && (body_->focusPolicy() & Qt::TabFocus) && body_->isEnabled() && body_->isVisibleTo(window()))
        return body_;
    QWidget* first = firstTabStop(body_);
    return first ? first : firstTabStop(this);
}

void Page::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (QWidget* first = firstControl(); first && first != this)
        first->setFocus(Qt::TabFocusReason);
}

void focusFirstControl(QWidget* view)
{
    if (!view)
        return;
    auto* page = qobject_cast<Page*>(view);
    QWidget* first = page ? page->firstControl() : firstTabStop(view);
    if (first) {
        // A field's text selected as Tab selects it, but after the focus: the selection of a
        // field never focused yet moves its cursor, and a screen reader that hears of the
        // cursor before the focus takes the field silently, and says nothing of it.
        first->setFocus(Qt::OtherFocusReason);
        QWidget* focused = QApplication::focusWidget();
        // A control that passes the focus on as it takes it (a list to its current row) is told
        // to assistive technology after what it passed it to: a screen reader would end on the
        // list and take the next Down from a row it never said. The row is told again, last.
        if (focused && focused != first && first->isAncestorOf(focused) && QAccessible::isActive()) {
            QAccessibleEvent told(focused, QAccessible::Focus);
            QAccessible::updateAccessibility(&told);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(focused))
            edit->selectAll();
    } else if (page)
        page->setFocus(Qt::OtherFocusReason); // so that Esc reaches it
}

void Page::setScrolledUnder(bool scrolledUnder)
{
    if (appBar_->property("scrolledUnder").toBool() == scrolledUnder)
        return;
    appBar_->setProperty("scrolledUnder", scrolledUnder);
    TdTheme::restyle(appBar_);
}
