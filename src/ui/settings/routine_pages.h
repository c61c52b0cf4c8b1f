#pragma once
// The settings pages that change no target, each an EditPage: "Check-In Frequency",
// "Measurement Units" and "Text Size & Contrast".

class EditPage;

// The interval the custom choice offers for a stored interval: 10 days while a fixed
// choice (manual, 7 or 14 days) is stored, else the stored interval itself.
int customCheckInDays(int days);

EditPage* makeCheckInFrequencyPage();
EditPage* makeUnitsPage();
// The new size and contrast take effect after Save (the application root applies the
// profile's); the page keeps the saved look while it is open.
EditPage* makeTextSizePage();
