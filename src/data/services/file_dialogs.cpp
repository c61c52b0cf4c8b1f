/*
 * Holds the one process-wide slot for the dialogs: install() swaps its owner, current() lends a
 * plain pointer that callers must not delete.
 */
#include "data/services/file_dialogs.h"

#include <utility>

namespace {

std::shared_ptr<FileDialogs>& installed()
{
    static std::shared_ptr<FileDialogs> dialogs;
    return dialogs;
}

} // namespace

FileDialogs* FileDialogs::current()
{
    return installed().get();
}

std::shared_ptr<FileDialogs> FileDialogs::install(std::shared_ptr<FileDialogs> dialogs)
{
    return std::exchange(installed(), std::move(dialogs));
}
