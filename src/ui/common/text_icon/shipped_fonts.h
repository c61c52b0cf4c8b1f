#pragma once
// The fonts the program ships (Roboto regular, bold and italic, from the resources), added
// to the application's fonts so that text looks and measures the same on every system.
// Needs the application object.

void addShippedFonts();
