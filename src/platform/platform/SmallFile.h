#pragma once
// Reads a whole file that must stay small (a catalogue, a task list): the
// buffer is sized to the file, never to the limit, so a short file costs
// what it holds.
#include <QByteArray>
#include <QString>
#include <optional>

namespace torvelle {

// The file's bytes; none when it is missing, not a regular file, cannot be
// opened or holds more than maxBytes.
std::optional<QByteArray> ReadSmallFile(const QString& path, qint64 maxBytes);

} // namespace torvelle
