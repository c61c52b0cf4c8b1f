#pragma once
// The screens the picture tool renders: the shell's tabs, the pages pushed from them, from
// the More hub and from Settings, the main sheets and dialogs, and the first-run setup. Each
// opens over a fresh application window on a fresh copy of the data, the way a user gets
// there where that is a tap or two, else by the call the tap would make.

#include <QString>

#include <functional>
#include <vector>

class AppState;
class Navigator;
class QDialog;
class Shell;
class TandeloApp;

struct ScreenScene {
    AppState& state;
    TandeloApp& app;
    Navigator& navigator() const;
    // The shell at the bottom of the stack (null during the first-run setup).
    Shell* shell() const;
};

struct ScreenEntry {
    QString name;
    // Opens the screen; returns the dialog it opened, if it opened one.
    std::function<QDialog*(ScreenScene&)> open;
    bool firstRun = false; // over an empty data folder instead of the heavy user's
};

const std::vector<ScreenEntry>& screenList();

// The recipe the recipe pages and sheets open: the one with this id, or the first when no
// recipe has it (the default).
void setScreenRecipe(const QString& id);
