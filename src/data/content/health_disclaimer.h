#pragma once
// The health disclaimer that About and every article close with.

#include <QString>

QString healthDisclaimer();
