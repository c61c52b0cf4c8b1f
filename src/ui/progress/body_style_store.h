#pragma once
// Stores a chosen body style as the current one, dated today; the first one ever chosen
// becomes the starting style too.

#include "domain/models/enums.h"

class AppState;

void storeBodyStyle(AppState& state, BodyStyle style);
