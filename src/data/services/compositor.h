#pragma once
// Whether the desktop composes windows, which a window with see-through parts needs: where
// nothing composes them (an X11 desktop without a compositing manager) their transparent
// pixels show black. Wayland, Windows and macOS always compose.

#include <functional>

bool windowsCanBeTranslucent();

// Replaces the check (tests pass a fixed answer); an empty one restores the platform's.
// Gives back the check it replaces.
using TranslucencyCheck = std::function<bool()>;
TranslucencyCheck installTranslucencyCheck(TranslucencyCheck check);
