#pragma once
// How the tournament messages read their fields: ids, times and pools as
// 32-bit little-endian values, counts as 16-bit ones, and GBK texts between
// two byte positions of the frame.
#include "wire/MsgFrame.h"

#include <QString>
#include <cstdint>

namespace torvelle::wire {

// Bytes p..p+3, least significant first, as a 32-bit two's-complement value.
// Bytes beyond the frame read as 0.
int32_t FrameLong(const MsgFrame& f, int p);

// Bytes p..p+1, least significant first (0..65535).
int32_t FrameWord(const MsgFrame& f, int p);

// The GBK text from byte first up to byte last: a byte of 0x80 or more takes
// the next byte as its second half, even when that one lies past last; a
// zero byte ends the text. Not trimmed.
QString FrameText(const MsgFrame& f, int first, int last);

// The writers of the stand-in server: the same fields the other way round.
void PutFrameLong(MsgFrame& f, int p, int32_t v);
void PutFrameWord(MsgFrame& f, int p, int v);
// The text in GBK from byte first, cut to whole characters within
// first..last; the bytes after it stay 0.
void PutFrameText(MsgFrame& f, int first, int last, const QString& text);

} // namespace torvelle::wire
