#pragma once
// The offer of new targets after a profile change: "Update your targets?" with the current
// and the suggested targets side by side.

#include "domain/models/targets.h"

#include <functional>

class QDialog;
class QWidget;

// True when `next` is far enough from `current` to be worth offering: 10 kcal, or 1 g of
// protein, fat or net carbs. Total carbs and fibre follow from those and are not compared.
bool targetsMovedEnough(const Targets& current, const Targets& next);

// Opens the offer over the window of `context`. onAnswer runs once when it closes: true for
// "Accept New Targets", false for "Keep Current Targets", Esc or closing. It is tied to the
// dialog, not to `context`: accepted targets are stored even when the page that asked has gone.
QDialog* openTargetsOffer(const QWidget* context, const Targets& current, const Targets& next,
                          std::function<void(bool accepted)> onAnswer);
