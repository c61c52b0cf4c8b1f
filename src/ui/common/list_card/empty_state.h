#pragma once
// The placeholder of an empty list, centred across the width with 24 above and below: an
// icon in the muted colour, the title, an optional message, and an optional filled button
// with the plus icon.

#include "ui/common/text_icon/material_icon.h"

#include <QWidget>

class QLabel;
class QPushButton;
class IconView;

class EmptyState : public QWidget {
    Q_OBJECT
public:
    EmptyState(MaterialIcon icon, const QString& title, const QString& message = {}, const QString& actionLabel = {},
               QWidget* parent = nullptr);

    QPushButton* actionButton() const { return action_; }
    void setTitle(const QString& title);

Q_SIGNALS:
    void actionTriggered();

private:
    QLabel* title_;
    QPushButton* action_ = nullptr;
};
