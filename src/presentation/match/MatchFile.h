#pragma once
// The match-information file named by message 80: kept in the program's
// folder under the URL's last path segment, checked by its digest, fetched
// when missing or stale, then parsed and shown.
#include "platform/HttpDownload.h"
#include "wire/MsgFrame.h"

namespace torvelle {
struct Client;

namespace match {

// The most the file may be; a larger body is a failed download.
constexpr qsizetype MaxMatchFileBytes = 16 * 1024 * 1024;
// The body goes to tmp.xml in a first piece of this size, then in pieces
// of the second, events running between them.
constexpr qsizetype FirstPiece = 10240, NextPiece = 4096;

void ReceiveMatchConfig(Client& c, const MsgFrame& f);   // 80
// Derives MatchFileName from the URL; false when there is none (an empty
// URL or digest, a URL ending "/", or a name that would leave the folder).
bool GetMatchFileName(Client& c);
// True when the named file is in the folder with the server's digest.
bool checkMd5(Client& c);
// Hides and disables the strip buttons.
void WithdrawMatchButtons(Client& c);

} // namespace match
} // namespace torvelle
