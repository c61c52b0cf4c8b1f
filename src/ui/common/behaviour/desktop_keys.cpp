/*
 * Builds the shortcuts for common actions and joins one to a control's text through a translatable
 * pattern.
 */
#include "ui/common/behaviour/desktop_keys.h"

#include <QCoreApplication>
#include <QWidget>

namespace DesktopKeys {

QKeySequence undo()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Z);
}

QKeySequence find()
{
    return QKeySequence(Qt::CTRL | Qt::Key_F);
}

QKeySequence help()
{
    return QKeySequence(Qt::Key_F1);
}

QString withKeys(const QString& text, const QKeySequence& keys)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside `text` is left as it
    // stands.
    return QCoreApplication::translate("DesktopKeys", "%1 (%2)", "a control and its key")
        .arg(text, keys.toString(QKeySequence::NativeText));
}

void showKeysInToolTip(QWidget* control, const QString& text, const QKeySequence& keys)
{
    control->setToolTip(withKeys(text, keys));
}

} // namespace DesktopKeys
