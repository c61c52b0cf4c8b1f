#include "ui/common/page/step_frame.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/behaviour/announcement.h"
#include "ui/common/behaviour/first_tab_stop.h"
#include "ui/common/chart/linear_progress.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/page_column.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

StepFrame::StepFrame(bool showsStepText, QWidget* parent) : Page({}, parent), showsStepText_(showsStepText)
{
    setObjectName(QStringLiteral("stepFrame"));

    progressBox_ = new QWidget;
    progressBox_->setObjectName(QStringLiteral("stepProgressBox"));
    auto* progressColumn = new QVBoxLayout(progressBox_);
    progressColumn->setContentsMargins(16, 0, 16, 8);
    progressColumn->setSpacing(6);
    progress_ = new LinearProgress(progressBox_);
    progress_->setObjectName(QStringLiteral("stepProgress"));
    progress_->setBarHeight(6);
    progressColumn->addWidget(progress_);
    stepLabel_ = new QLabel(progressBox_);
    stepLabel_->setObjectName(QStringLiteral("stepText"));
    stepLabel_->setTextFormat(Qt::PlainText);
    TdTheme::setTextRole(stepLabel_, TdTextRole::bodySmall);
    TdTheme::setTextTone(stepLabel_, TdTextTone::muted);
    stepLabel_->setVisible(showsStepText_);
    progressColumn->addWidget(stepLabel_);
    // Bar and text are one element for a screen reader, named by the step text.
    progressBox_->setAccessibleName(stepText());
    makeAccessibleLeaf(progressBox_, QAccessible::ProgressBar);
    addUnderBar(centredColumn(progressBox_, StepFrame::maxWidth));

    bar_ = new QWidget;
    bar_->setObjectName(QStringLiteral("stepBar"));
    auto* barColumn = new QVBoxLayout(bar_);
    barColumn->setContentsMargins(16, 8, 16, 16);
    barColumn->setSpacing(8);
    warning_ = new InfoBanner({}, MaterialIcon::warning, true, bar_);
    warning_->setObjectName(QStringLiteral("stepWarning"));
    warning_->hide();
    barColumn->addWidget(warning_);
    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(8);
    back_ = new QPushButton(tr("Back"), bar_);
    back_->setObjectName(QStringLiteral("stepBack"));
    TdTheme::setComponent(back_, TdComponent::outlinedButton);
    setButtonGlyph(back_, MaterialIcon::chevronLeft, 18, &TdColorScheme::primary);
    connect(back_, &QPushButton::clicked, this, &StepFrame::backPressed);
    // The bar's arrow leaves the flow from any step, as every page's does; Back below, Esc and
    // the window's back go one step back.
    disconnect(backArrow(), &QAbstractButton::clicked, this, nullptr);
    connect(backArrow(), &QAbstractButton::clicked, this, [this] { Page::requestBack(); });
    buttons_->addWidget(back_);
    buttons_->addStretch(1);
    main_ = new QPushButton(bar_);
    main_->setObjectName(QStringLiteral("stepMain"));
    TdTheme::setComponent(main_, TdComponent::filledButton);
    main_->setLayoutDirection(Qt::RightToLeft); // the icon after the label
    connect(main_, &QPushButton::clicked, this, &StepFrame::mainPressed);
    buttons_->addWidget(main_);
    barColumn->addLayout(buttons_);
    setFooter(centredColumn(bar_, StepFrame::maxWidth));
    setMainButton(tr("Next"));
}

void StepFrame::showStep(int index, int count, const QString& title, QWidget* body)
{
    count_ = std::max(1, count);
    const int indexBefore = std::exchange(index_, std::clamp(index, 0, count_ - 1));
    setTitle(title);
    setAccessibleName({}); // each step is named, with its number, by its body
    progress_->setValue(double(index_ + 1) / count_);
    stepLabel_->setText(stepText());
    progressBox_->setAccessibleName(stepText());
    back_->setVisible(index_ > 0);

    QWidget* focusBefore = QApplication::focusWidget();
    const QString mainBefore = mainLabelBefore_;
    mainLabelBefore_ = main_->text();
    // Let go first: the step going with the focus in it would hand the focus on to Back, and a
    // screen reader would read Back before the new step's first control.
    if (focusBefore && pageBody_ && pageBody_->isAncestorOf(focusBefore))
        focusBefore->clearFocus();
    // The same step shown anew (after a change of its answers) goes with its body.
    QWidget* leftStep = index_ != indexBefore ? stepBody_ : nullptr;
    pageBody_ = new PageBody;
    pageBody_->setMaxWidth(maxWidth);
    // A screen reader names the step as the focus comes into it: from the buttons, or from the
    // step left, which is kept until the next one so that the reader can tell it is elsewhere.
    makeAccessibleGroup(pageBody_, QAccessible::Form);
    pageBody_->setAccessibleName(spokenStep());
    stepBody_ = body;
    if (body)
        pageBody_->addWidget(body);
    setBody(pageBody_); // deletes the previous step's body
    keepLeftStep(leftStep);
    pageBody_->show();
    if (body)
        body->show();
    focusFirstControl(this);
    // Where the focus stays on the main button nothing moves that the reader would follow.
    if (focusBefore && focusBefore == main_ && QApplication::focusWidget() == main_) {
        announce(this, main_->text() == mainBefore
                           ? spokenStep()
                           : tr("%1. %2", "a step, then its main button").arg(spokenStep(), main_->text()));
    }
}

QString StepFrame::spokenStep() const
{
    return title().isEmpty() ? stepText() : tr("%1, %2", "a step's title, then its number").arg(title(), stepText());
}

void StepFrame::keepLeftStep(QWidget* step)
{
    delete leftStep_;
    leftStep_ = step;
    if (!step)
        return;
    step->hide();
    step->setParent(this); // out of the body that goes, after every view of the new step
}

QString StepFrame::stepText() const
{
    return tr("Step %1 of %2").arg(index_ + 1).arg(count_);
}

void StepFrame::setWarning(const QString& text, QWidget* about)
{
    warning_->setText(text);
    warning_->setVisible(!text.isEmpty());
    if (warnedAbout_)
        warnedAbout_->setAccessibleDescription({});
    warnedAbout_ = text.isEmpty() ? nullptr : about;
    if (warnedAbout_)
        warnedAbout_->setAccessibleDescription(text);
    announce(this, text);
}

QString StepFrame::warning() const
{
    return warning_->isHidden() ? QString() : warning_->text();
}

void StepFrame::setMainButton(const QString& label, std::optional<MaterialIcon> icon)
{
    main_->setText(label);
    if (icon)
        setButtonGlyph(main_, *icon, 18, &TdColorScheme::onPrimary);
    else
        clearButtonGlyph(main_);
}

void StepFrame::addExtraButton(QPushButton* button)
{
    button->setParent(bar_);
    buttons_->insertWidget(buttons_->indexOf(main_), button);
}

void StepFrame::setButtonBarVisible(bool visible)
{
    bar_->parentWidget()->setVisible(visible);
}

void StepFrame::requestBack()
{
    if (index_ > 0)
        Q_EMIT backPressed();
    else
        Page::requestBack();
}

void StepFrame::keyPressEvent(QKeyEvent* event)
{
    // Also where the frame is a window's root page, which has no back of its own.
    if (!isPushed() && index_ > 0 && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Q_EMIT backPressed();
        return;
    }
    Page::keyPressEvent(event);
}

void StepFrame::showEvent(QShowEvent* event)
{
    // A step shown before its window (a root page) could not take the focus then.
    Page::showEvent(event);
    focusFirstControl(this);
}

QWidget* StepFrame::firstControl() const
{
    QWidget* first = firstTabStop(stepBody_);
    return first ? first : main_;
}
