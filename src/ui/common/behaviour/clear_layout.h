#pragma once
// Empties a layout that is rebuilt: its widgets are hidden at once and deleted later, since
// the handler of one of them (a remove button) may be what asked for the rebuild.

class QLayout;

void clearLayout(QLayout* layout);
