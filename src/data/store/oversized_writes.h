#pragma once
// A write past the process's file-size limit (ulimit -f) must fail as one on a full disk
// does, with "File too large", so that the save keeps the previous file and says why.
// Where the system has SIGXFSZ, that signal's default action ends the process instead:
// start-up ignores it before anything is written.

void letOversizedWritesFail();
