#include "ui/common/control/field_icon.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/private/glyph_icon.h"
#include "ui/theme/theme.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

void addLeadingFieldIcon(QLineEdit* field, MaterialIcon icon, const QString& spokenName)
{
    QAction* shown =
        field->addAction(glyphIcon(icon, 20, TdTheme::colors().onSurfaceVariant), QLineEdit::LeadingPosition);
    // The field draws the action on a tool button of its own, which would be a nameless one.
    for (QObject* view : shown->associatedObjects()) {
        if (auto* button = qobject_cast<QToolButton*>(view)) {
            makeAccessibleLeaf(button, QAccessible::Graphic);
            button->setAccessibleName(spokenName);
        }
    }
}
