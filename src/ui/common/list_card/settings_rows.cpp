#include "ui/common/list_card/settings_rows.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/theme/theme.h"

#include <QCheckBox>
#include <QLabel>

SwitchRow::SwitchRow(const QString& title, const QString& subtitle, bool checked, QWidget* parent)
    : ListRow(title, subtitle, parent)
{
    makeAccessibleLeaf(this, QAccessible::CheckBox);
    switch_ = new QCheckBox;
    switch_->setObjectName(QStringLiteral("switchRowSwitch"));
    TdTheme::setComponent(switch_, TdComponent::switchToggle);
    // The row is the one focus stop; the switch only shows its position.
    switch_->setFocusPolicy(Qt::NoFocus);
    switch_->setChecked(checked);
    setTrailing(switch_);

    connect(this, &TapSurface::tapped, this, [this] {
        switch_->setChecked(!switch_->isChecked());
        Q_EMIT toggled(switch_->isChecked());
    });
    // A click on the switch itself toggles it without reaching the row.
    connect(switch_, &QCheckBox::clicked, this, [this](bool on) { Q_EMIT toggled(on); });
    // The switch is no part of what assistive technology reads: the row tells of its change.
    connect(switch_, &QCheckBox::toggled, this, [this] {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    });
}

bool SwitchRow::isChecked() const
{
    return switch_->isChecked();
}

void SwitchRow::setChecked(bool checked)
{
    switch_->setChecked(checked);
}

ListRow* valueRow(const QString& title, const QString& value, QWidget* parent)
{
    auto* row = new ListRow(title, {}, parent);
    row->setTrailingText(value);
    row->setChevron(true);
    return row;
}

ListRow* linkRow(const QString& title, LinkTarget target, const QString& subtitle, QWidget* parent)
{
    auto* row = new ListRow(title, subtitle, parent);
    row->setTrailingIcon(target == LinkTarget::web ? MaterialIcon::openInNew : MaterialIcon::chevronRight);
    return row;
}
