#pragma once
// What every fuzz target shares: the Qt application object the data layer expects, the
// input as Qt types, a scratch folder, and the one way a target reports that the code
// under test broke one of its own promises (an abort, which libFuzzer records as a crash).

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace fuzz {

// Creates the QCoreApplication once, with QStandardPaths in test mode so that nothing
// a target does can reach the user's own data folder.
void startQt();

QByteArray bytes(const std::uint8_t* data, std::size_t size);
// The input read as UTF-8 the way the program reads a file or an HTTP body; nothing
// when it is malformed.
std::optional<QString> utf8(const QByteArray& bytes);

// A folder that lives for the whole run, inside $TANDELO_FUZZ_SCRATCH or else on a RAM
// disk where there is one: the targets that save files would otherwise wait on fsync.
const QString& scratchFolder();

[[noreturn]] void broken(const char* promise, const QString& detail = {});

} // namespace fuzz
