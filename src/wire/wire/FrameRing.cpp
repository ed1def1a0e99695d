/*
 * Moves whole frames through the byte ring. appendFrame stores a frame byte by byte after a space
 * check, and takeFrame copies one out through peek.
 */
#include "wire/FrameRing.h"

namespace torvelle::connection {

bool FrameRing::putByte(uint8_t b)
{
    bytes_[static_cast<std::size_t>(writePos_)] = b;
    writePos_ = wrap(writePos_ + 1);
    return writePos_ != readPos_;
}

bool FrameRing::appendFrame(const MsgFrame& frame)
{
    if (waiting() + FrameSize > RingCapacity)
        return false;
    for (uint8_t b : frame.bytes)
        putByte(b);
    return true;
}

bool FrameRing::takeFrame(MsgFrame& out)
{
    if (!frameWaiting())
        return false;
    for (int k = 0; k < FrameSize; ++k)
        out[static_cast<std::size_t>(k)] = peek(k);
    // Advancing by 272 keeps the read position on a frame boundary.
    readPos_ = wrap(readPos_ + FrameSize);
    return true;
}

} // namespace torvelle::connection
