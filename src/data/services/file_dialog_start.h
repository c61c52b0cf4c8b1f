#pragma once
// What the program's file dialogs start with: the folder a file was last saved to or opened
// from (kept in the settings between runs; the first time, or once that folder is gone, the
// user's documents folder, or their home folder where there is none), the file type's filter
// before all files, and the extension a name typed without one gets.

#include "data/services/file_dialogs.h"

namespace FileDialogStart {

// For files ending in `extension` ("csv", "json", "pdf"; no dot): filters such as
// "CSV files (*.csv)" then "All files (*)".
FileDialogRequest forExtension(const QString& extension);
// Keeps the folder of the file the user chose for the dialogs after it.
void remember(const QString& chosenFile);

} // namespace FileDialogStart
