#pragma once
// A filled tonal button: the secondary container colour, for actions beside the main one
// ("Add Food", "Log Weight"), optionally with a leading 18-pixel glyph.

#include "ui/common/text_icon/material_icon.h"

#include <QString>

#include <optional>

class QPushButton;
class QWidget;

QPushButton* makeTonalButton(const QString& label, std::optional<MaterialIcon> icon = std::nullopt,
                             QWidget* parent = nullptr);
