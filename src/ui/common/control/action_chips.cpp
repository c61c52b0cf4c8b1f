/*
 * Stores the actions in the order of the chips, so that a clicked index finds its action, which
 * runs before the tap is reported.
 */
#include "ui/common/control/action_chips.h"

#include "ui/common/text_icon/button_glyph.h"

#include <QPointer>
#include <QPushButton>

ActionChips::ActionChips(std::vector<ActionChip> chips, ChipFlow flow, QWidget* parent)
    : ChipRow(chipLabels<ActionChip>(chips, [](const ActionChip& c) { return c.label; }), false, flow, parent)
{
    setObjectName(QStringLiteral("actionChips"));
    for (size_t i = 0; i < chips.size(); ++i) {
        if (chips[i].icon)
            setButtonGlyph(chips_[i], *chips[i].icon, 18, &TdColorScheme::primary);
        actions_.push_back(std::move(chips[i].action));
    }
}

void ActionChips::chipClicked(int index)
{
    // A copy: the action may rebuild the screen that holds this row.
    const std::function<void()> action = actions_[size_t(index)];
    // If the action deletes this row, the pointer turns null and no signal is emitted from a
    // destroyed object.
    QPointer<ActionChips> self(this);
    if (action)
        action();
    if (self)
        Q_EMIT triggered(index);
}
