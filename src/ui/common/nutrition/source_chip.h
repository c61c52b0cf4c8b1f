#pragma once
// A small pill saying where nutrition values come from: the source's icon and label, its
// description as the tooltip (on hover, or a long press on touch screens).

#include "domain/nutrients.h"
#include "ui/common/text_icon/material_icon.h"

#include <QWidget>

MaterialIcon sourceIcon(DataSource source);

class SourceChip : public QWidget {
    Q_OBJECT
public:
    explicit SourceChip(DataSource source, QWidget* parent = nullptr);

    DataSource source() const { return source_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    DataSource source_;
};
