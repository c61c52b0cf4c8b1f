#pragma once
// The style properties a widget carries, as the style reads them: its component, text role
// and tone (see theme.h), and the flags views set ("hasError", "scrolledUnder", "struck").

#include "ui/theme/theme.h"

#include <optional>

class QWidget;

std::optional<TdComponent> tdComponentOf(const QWidget* widget);
bool tdIsComponent(const QWidget* widget, TdComponent component);
std::optional<TdTextRole> tdRoleOf(const QWidget* widget);
std::optional<TdTextTone> tdToneOf(const QWidget* widget);
// Whether the boolean property is set and true.
bool tdFlagOf(const QWidget* widget, const char* property);
// The nearest ancestor (or the widget itself) that is a QFrame of `component`.
const QWidget* tdEnclosing(const QWidget* widget, TdComponent component);
