#pragma once
// What reading the documents tells besides their records: the recoveries of damaged files,
// and the second step of a diary read in two steps (StateLoader).

#include "data/app_state/diary_read.h"
#include "data/app_state/state_data.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A document that a load could not take from its own file (each is logged too): the earlier
// copy it was read from instead, none when it starts empty, and where the damaged file was
// set aside.
struct LoadRecovery {
    QString document;
    std::optional<QString> usedCopy;
    std::optional<QString> setAside;
};

// The rest of a diary whose recent days were read first.
struct DiaryRest {
    // The whole diary. When it does not hold the first step's records in their places, the
    // diary's file failed the second step and it was read from its copy, or starts empty, or
    // the file was no longer the one the first step read.
    DiaryRead diary;
    QList<LoadRecovery> recoveries;
    QStringList toSaveAgain;
    QStringList log;
};
