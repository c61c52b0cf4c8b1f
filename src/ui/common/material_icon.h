#pragma once
// Glyphs of the shipped Material Icons font (assets/fonts/material-icons.ttf), named as in
// the standard icon set. Views draw them as text in that font; IconView and IconButton do
// it for the common cases. Add a glyph here when a screen needs one.

#include <QFont>
#include <QString>

enum class MaterialIcon : char16_t {
    add = 0xE145,
    // The shell's tabs.
    home = 0xE88A,
    restaurant = 0xE56C,
    menuBook = 0xEA19,
    fitnessCenter = 0xEB43,
    insights = 0xF092,
    keyboardControl = 0xE5D3,
    addCircleOutline = 0xE148,
    arrowBack = 0xE5C4,
    calendarToday = 0xE935,
    cancel = 0xE5C9,
    checkBox = 0xE834,
    checkBoxOutlineBlank = 0xE835,
    checkCircle = 0xE86C,
    chevronLeft = 0xE5CB,
    chevronRight = 0xE5CC,
    close = 0xE5CD,
    infoOutline = 0xE88F,
    inbox = 0xE156,
    radioButtonUnchecked = 0xE836,
    search = 0xE8B6,
    warningAmber = 0xF083,
    // Targets editor and comparison.
    restore = 0xE8B3,
    arrowUpward = 0xE5D8,
    arrowDownward = 0xE5DB,
    // Data sources (the font has the filled forms only).
    verified = 0xEF76,
    calculate = 0xEA5F,
    queryStats = 0xE4FC,
    edit = 0xE3C9,
    // Stand-in for a body-style picture that failed to load.
    accessibilityNew = 0xE92C,
    // Home dashboard (the font has the filled forms only: water drop, weight, summary).
    summarize = 0xF071,
    eventAvailable = 0xE614,
    eventNote = 0xE616,
    lightbulbOutline = 0xE90F,
    waterDrop = 0xE798,
    directionsRun = 0xE566,
    directionsWalk = 0xE536,
    monitorWeight = 0xF05F,
    // Rows: a link that opens outside the application.
    openInNew = 0xE89E,
};

// The icon font at `pixelSize`; the font is loaded from the resources on first use.
QFont materialIconFont(int pixelSize);

// The glyph as a one-character text, to draw in materialIconFont().
QString materialIconText(MaterialIcon icon);
