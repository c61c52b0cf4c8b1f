/*
 * Sets up a line edit for searching, with a clear action whose visibility follows the text through
 * textChanged.
 */
#include "ui/common/control/search_field.h"

#include "ui/common/behaviour/desktop_keys.h"
#include "ui/common/control/field_icon.h"
#include "ui/common/private/glyph_icon.h"
#include "ui/theme/theme.h"

#include <QAction>

SearchField::SearchField(const QString& hint, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("searchField"));
    setPlaceholderText(hint);
    setAccessibleName(hint);
    DesktopKeys::showKeysInToolTip(this, hint, DesktopKeys::find()); // the window's key comes here
    setInputMethodHints(Qt::ImhNoPredictiveText);
    const QColor glyph = TdTheme::colors().onSurfaceVariant;
    addLeadingFieldIcon(this, MaterialIcon::search, tr("Search"));

    clear_ = addAction(glyphIcon(MaterialIcon::close, 20, glyph), QLineEdit::TrailingPosition);
    clear_->setObjectName(QStringLiteral("searchClear"));
    clear_->setText(tr("Clear"));
    clear_->setToolTip(tr("Clear"));
    // The field starts empty and textChanged has not fired yet, so the action is hidden by hand.
    clear_->setVisible(false);
    // clear() fires textChanged, which hides this action again; the focus then goes to the field
    // so that typing can go on.
    connect(clear_, &QAction::triggered, this, [this] {
        clear();
        setFocus(Qt::OtherFocusReason);
    });
    // White space counts as text here, so a field holding one blank can still be cleared.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { clear_->setVisible(!text.isEmpty()); });
}
