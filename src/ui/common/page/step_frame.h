#pragma once
// The page of a multi-step flow (onboarding, check-in). From the top: the title bar with
// the step's title; a progress bar at (step + 1) / count, optionally over the small text
// "Step n of N" (read together as one element); the step's body, scrolling and at most
// 760 wide; and a bar fixed at the bottom with the warning banner (while there is a
// warning), "Back" (from the second step on), any extra buttons and the main button.
//
// The frame shows and lays out; the flow decides. It calls back on Back and on the main
// button, and the flow checks the step and calls showStep again. Each showStep puts the
// focus on the step's first control. Esc and the window's back go one step back while the
// step is above 0; on the first step they leave the page as any page does. The title bar's
// arrow (on a pushed flow) leaves it from any step. The step's first
// control is the page's first (firstControl), else the main button.
//
//     class CheckIn : public StepFrame { ... showStep(i, 5, tr("Activity"), buildActivity()); ... };

#include "ui/common/page/page.h"
#include "ui/common/text_icon/material_icon.h"

#include <QPointer>

#include <optional>

class InfoBanner;
class PageBody;
class QHBoxLayout;
class QLabel;
class QPushButton;
class LinearProgress;

class StepFrame : public Page {
    Q_OBJECT
public:
    static constexpr int maxWidth = 760;

    explicit StepFrame(bool showsStepText = true, QWidget* parent = nullptr);

    // Shows step `index` of `count` with that title and body (the frame owns the body and
    // deletes the previous one), scrolled to the top, the focus on its first control.
    void showStep(int index, int count, const QString& title, QWidget* body);
    int step() const { return index_; }
    int stepCount() const { return count_; }
    QWidget* stepBody() const { return stepBody_; }
    PageBody* pageBody() const { return pageBody_; }

    // The warning over the buttons, spoken as it shows; an empty text hides it. A warning
    // `about` a control is also that control's description until the warning goes.
    void setWarning(const QString& text, QWidget* about = nullptr);
    QString warning() const;

    // The main button's label and the icon after it.
    void setMainButton(const QString& label, std::optional<MaterialIcon> icon = MaterialIcon::chevronRight);
    QPushButton* mainButton() const { return main_; }
    QPushButton* backButton() const { return back_; }
    // A button between Back and the main button ("Skip"); the frame owns it.
    void addExtraButton(QPushButton* button);
    // Hides or shows the whole bottom bar (a step with buttons of its own).
    void setButtonBarVisible(bool visible);

    // The text "Step n of N" for the current step.
    QString stepText() const;
    // The step as a screen reader names it: its title and "Step n of N".
    QString spokenStep() const;

    QWidget* firstControl() const override;

Q_SIGNALS:
    void backPressed();
    void mainPressed();

protected:
    void requestBack() override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Keeps the step being left, hidden, until the next change, deleting the one kept before.
    void keepLeftStep(QWidget* step);

    bool showsStepText_;
    int index_ = 0;
    int count_ = 1;
    QWidget* progressBox_;
    LinearProgress* progress_;
    QLabel* stepLabel_;
    PageBody* pageBody_ = nullptr;
    QWidget* stepBody_ = nullptr;
    QPointer<QWidget> leftStep_;
    QPointer<QWidget> warnedAbout_;
    QString mainLabelBefore_;
    QWidget* bar_;
    InfoBanner* warning_;
    QHBoxLayout* buttons_;
    QPushButton* back_;
    QPushButton* main_;
};
