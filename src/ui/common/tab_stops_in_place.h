#pragma once
// Views made inside a shown container join the window's focus chain at its end, so Tab
// would reach them after everything below the container. This puts the container's tab
// stops back where the container stands, in the order they were made; call it after
// rebuilding the container's content.

class QWidget;

void putTabStopsInPlace(QWidget* container);
