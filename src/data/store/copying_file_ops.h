#pragma once
// The system's file steps with every copy made byte for byte, as on a file system without
// hard links: the fallback FileOps::system() takes where a link is refused.
#include "data/store/file_ops.h"

std::shared_ptr<FileOps> copyingFileOps();
