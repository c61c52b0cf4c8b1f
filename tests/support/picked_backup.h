#pragma once
// ExportService::pickBackup through the dialogs installed, waited for: the picked file is
// decoded and checked on the state's writing thread, and given on the event loop.
#include "data/services/export_service.h"

#include <QTest>

#include <optional>

inline ExportService::BackupPick pickedBackup(AppState& state)
{
    std::optional<ExportService::BackupPick> pick;
    ExportService::pickBackup(state, [&pick](ExportService::BackupPick p) { pick = std::move(p); });
    if (!QTest::qWaitFor([&pick] { return pick.has_value(); }))
        return {std::nullopt, QStringLiteral("the pick never came")};
    return std::move(*pick);
}
