/*
 * Gives sibling buttons the keyboard behaviour of one radio group: at most one Tab stop, with the
 * arrows, Home and End moving between the members. Membership is a dynamic property on the button,
 * and a group is whichever members share a parent when it is asked for, so no list has to be kept
 * up to date. Each member has an event filter that turns keys into moves and places the Tab stop
 * again when focus, check, visibility, enabled state or parent changes.
 */
#include "ui/common/control/radio_group.h"

#include "ui/common/behaviour/accessible_leaf.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QList>

namespace {

constexpr const char* kMemberProperty = "tdRadioMember";

// The members beside `member`, itself included, in the order they became children.
QList<QAbstractButton*> groupOf(QAbstractButton* member)
{
    const QWidget* parent = member->parentWidget();
    if (!parent)
        return {member};
    QList<QAbstractButton*> members;
    for (QObject* child : parent->children()) {
        auto* button = qobject_cast<QAbstractButton*>(child);
        if (button && isRadioMember(button))
            members.append(button);
    }
    return members;
}

// Uses isHidden() rather than isVisible(), so that members on a page not yet shown count and the
// Tab stop is ready before it opens.
bool canTakeFocus(const QAbstractButton* member)
{
    return !member->isHidden() && member->isEnabled();
}

// Tab reaches one member: the focused one, else the selected one, else the first.
void placeTabStop(QAbstractButton* member)
{
    const QList<QAbstractButton*> members = groupOf(member);
    auto firstWhere = [&members](auto test) -> QAbstractButton* {
        for (QAbstractButton* b : members) {
            if (canTakeFocus(b) && test(b))
                return b;
        }
        return nullptr;
    };
    QAbstractButton* stop = firstWhere([](const QAbstractButton* b) { return b->hasFocus(); });
    if (!stop)
        stop = firstWhere([](const QAbstractButton* b) { return b->isChecked(); });
    if (!stop)
        stop = firstWhere([](const QAbstractButton*) { return true; });
    // Tab skips the members with ClickFocus, while the mouse can still focus them. When no member
    // can take the focus, stop is null and they all get ClickFocus.
    for (QAbstractButton* b : members) {
        const Qt::FocusPolicy policy = b == stop ? Qt::StrongFocus : Qt::ClickFocus;
        if (b->focusPolicy() != policy)
            b->setFocusPolicy(policy);
    }
}

// How far an arrow moves in the group: -1 or 1, or to the first or last member (Home, End).
enum class Move { none, previous, next, first, last };

Move moveFor(const QKeyEvent* event, Qt::LayoutDirection direction)
{
    // The keypad flag is let through because arrow keys can carry it.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return Move::none; // Alt+Left and the like are for the window
    const bool mirrored = direction == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Up:
        return Move::previous;
    case Qt::Key_Down:
        return Move::next;
    // Left and Right follow the reading direction, so in a right-to-left layout Left moves on to
    // the next member; Up and Down stay the same.
    case Qt::Key_Left:
        return mirrored ? Move::next : Move::previous;
    case Qt::Key_Right:
        return mirrored ? Move::previous : Move::next;
    case Qt::Key_Home:
        return Move::first;
    case Qt::Key_End:
        return Move::last;
    default:
        return Move::none;
    }
}

void moveFrom(QAbstractButton* member, Move move)
{
    QList<QAbstractButton*> members = groupOf(member);
    // The starting member stays in the list even when it is hidden or disabled, so that indexOf
    // finds it and the steps below have a valid position.
    members.removeIf([member](const QAbstractButton* b) { return b != member && !canTakeFocus(b); });
    const qsizetype count = members.size();
    const qsizetype at = members.indexOf(member);
    qsizetype to = at;
    switch (move) {
    case Move::previous:
        // Adding count keeps the remainder from going negative: from the first of three, (0 + 3 -
        // 1) % 3 = 2 wraps to the last. Next wraps the other way, (2 + 1) % 3 = 0.
        to = (at + count - 1) % count;
        break;
    case Move::next:
        to = (at + 1) % count;
        break;
    case Move::first:
        to = 0;
        break;
    case Move::last:
        to = count - 1;
        break;
    case Move::none:
        break;
    }
    QAbstractButton* target = members[to];
    if (target == member)
        return;
    const bool forward = move == Move::next || move == Move::last;
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Pressing the selected member again would mean something else to some views (a
    // category chip that clears the category).
    if (!target->isChecked())
        target->click();
}

// A child of its button, so it is deleted with the button and needs no other owner.
class RadioKeys : public QObject {
public:
    explicit RadioKeys(QAbstractButton* member) : QObject(member)
    {
        member->installEventFilter(this);
        // A check set by code brings no focus event, so the Tab stop has to follow this signal as
        // well.
        connect(member, &QAbstractButton::toggled, this, [member] { placeTabStop(member); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Not a button any more while it is being destroyed (the focus leaves it then).
        auto* member = qobject_cast<QAbstractButton*>(watched);
        if (!member)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (const Move move = moveFor(static_cast<QKeyEvent*>(event), member->layoutDirection());
                move != Move::none) {
                moveFrom(member, move);
                // The key is taken even when the move ends where it began, so QAbstractButton's
                // own arrow handling does not act on it too.
                return true;
            }
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        // These two report the member's own show and hide, the state canTakeFocus reads, also
        // while the parent is off screen.
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::EnabledChange:
        case QEvent::ParentChange:
            placeTabStop(member);
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

// Adds Qt's exclusive checking among siblings to the keyboard behaviour. makeRadioMember alone
// leaves the checking rules to the caller.
void makeRadioButton(QAbstractButton* button)
{
    button->setCheckable(true);
    button->setAutoExclusive(true);
    makeRadioMember(button);
}

void makeRadioMember(QAbstractButton* button)
{
    // A second call would otherwise add another filter and another connection to the same button.
    if (isRadioMember(button))
        return;
    // Set before placeTabStop, which finds the group's members by this property and would miss the
    // new button.
    button->setProperty(kMemberProperty, true);
    new RadioKeys(button);
    placeTabStop(button);
}

bool isRadioMember(const QWidget* widget)
{
    return widget && widget->property(kMemberProperty).toBool();
}

bool isSelectedRadioMember(const QWidget* widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && isRadioMember(button) && button->isChecked();
}

void setRadioChecked(QAbstractButton* button, bool checked)
{
    if (checked || !button->isChecked() || !button->autoExclusive()) {
        button->setChecked(checked);
        return;
    }
    // An auto-exclusive button refuses to give up the group's one check.
    button->setAutoExclusive(false);
    button->setChecked(false);
    // Exclusivity is off only for that one call. Restoring it lets the next check clear the other
    // siblings again, while for now the group can stand with nothing selected.
    button->setAutoExclusive(true);
}

void nameRadioGroup(QWidget* container, const QString& question)
{
    makeAccessibleGroup(container);
    container->setAccessibleName(question);
}
