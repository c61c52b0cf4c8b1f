#pragma once
// A card of the theme holding one view, optionally under a heading row (the title, and a
// trailing view at its end) 12 above the content. Content padding 16 on every side unless
// set otherwise.
//
// A tappable card is one button as a whole, padding included: it takes the focus, shows
// hover and press layers, and emits tapped() on a click, Enter or Space. Assistive
// technology reads it as one button named by its accessible name (the title when none is
// set), since its inner texts would otherwise be read apart from the action.

#include "ui/common/behaviour/hover_focus.h"

#include <QFrame>
#include <QMargins>
#include <QPointer>

class QHBoxLayout;
class QLabel;
class QLayout;
class QVBoxLayout;

class SectionCard : public QFrame {
    Q_OBJECT
public:
    static constexpr QMargins defaultPadding{16, 16, 16, 16};
    static constexpr int headingGap = 12;

    explicit SectionCard(QWidget* child = nullptr, const QString& title = {}, QWidget* parent = nullptr);

    // Replaces the content; the card owns it.
    void setChild(QWidget* child);
    QWidget* child() const { return child_; }
    // Lays the content out in the card itself, in place of a content widget: a page may hold
    // many cards, and every widget costs its styling and showing. Replaces a content widget;
    // the card keeps the layout from then on.
    void setChildLayout(QLayout* layout);
    // An empty title removes the heading row (and its gap) unless a trailing view is set.
    void setTitle(const QString& title);
    QString title() const;
    void setTrailing(QWidget* trailing);
    void setPadding(const QMargins& padding);

    void setTappable(bool tappable);
    bool isTappable() const { return tappable_; }

public Q_SLOTS:
    // Does what a tap does, when the card is tappable.
    void click();

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ensureHeading();
    void putChildAfterHeading();
    void ensureTitleLabel();
    void updateHeading();
    void updateAccessibleName();

    QVBoxLayout* layout_;
    QWidget* heading_ = nullptr; // made with the first title or trailing view
    QHBoxLayout* headingRow_ = nullptr;
    QLabel* title_ = nullptr; // made with the first title
    QPointer<QWidget> trailing_;
    QPointer<QWidget> child_;
    QString titleAsName_; // the accessible name this card gave itself
    bool tappable_ = false;
    bool pressed_ = false;
    HoverFocus hoverFocus_{*this};
};
