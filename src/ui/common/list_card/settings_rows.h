#pragma once
// The rows of settings cards, all list rows:
// - a switch row: title, subtitle and a switch; a tap anywhere on the row toggles it;
// - a value row: title, the current value and a chevron; it opens something when tapped;
// - a link row: title and an external-link icon (a page of the web) or a chevron (a page of
//   the application).

#include "ui/common/list_card/list_row.h"

class QCheckBox;

class SwitchRow : public ListRow {
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
public:
    explicit SwitchRow(const QString& title, const QString& subtitle = {}, bool checked = false,
                       QWidget* parent = nullptr);

    bool isChecked() const;
    // Shows a value from the data; toggled() is not emitted.
    void setChecked(bool checked);
    QCheckBox* switchControl() const { return switch_; }

Q_SIGNALS:
    // Only when the user toggles the row, with the new position.
    void toggled(bool checked);

private:
    QCheckBox* switch_;
};

ListRow* valueRow(const QString& title, const QString& value, QWidget* parent = nullptr);

enum class LinkTarget { web, page };
ListRow* linkRow(const QString& title, LinkTarget target, const QString& subtitle = {}, QWidget* parent = nullptr);
