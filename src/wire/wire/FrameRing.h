#pragma once
// A byte ring of 512 frames between the socket and the program. Equal read
// and write positions mean empty, so the ring holds at most 139,263 unread
// bytes. Frames are taken only whole; since the size is a whole number of
// frames and every frame starts at a multiple of 272, a frame never wraps.
#include "wire/MsgFrame.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace torvelle::connection {

constexpr int32_t RingSize = 0x22000;          // 139,264 = 512 x 272
constexpr int32_t RingCapacity = RingSize - 1; // unread bytes at most

class FrameRing {
public:
    FrameRing() : bytes_(RingSize, 0) {}

    int32_t readPos() const { return readPos_; }
    int32_t writePos() const { return writePos_; }
    // For a taker that leaves a frame where it was (the held type-21 frame).
    void setReadPos(int32_t pos) { readPos_ = wrap(pos); }
    void setWritePos(int32_t pos) { writePos_ = wrap(pos); }
    // Both positions to 0; the contents stay.
    void reset() { readPos_ = writePos_ = 0; }

    int32_t waiting() const { return wrap(writePos_ - readPos_); }
    bool empty() const { return readPos_ == writePos_; }
    bool frameWaiting() const { return waiting() >= FrameSize; }

    // Stores one byte; false when the ring became full with it (the write
    // position reached the read position, so the ring reads as empty).
    bool putByte(uint8_t b);
    // Appends a whole frame when it fits (waiting + 272 <= 139,263);
    // false and nothing stored when it does not.
    bool appendFrame(const MsgFrame& frame);
    // Takes the frame at the read position; false and nothing taken when
    // fewer than 272 bytes wait.
    bool takeFrame(MsgFrame& out);
    // The byte at read position + k.
    uint8_t peek(int32_t k) const { return bytes_[static_cast<std::size_t>(wrap(readPos_ + k))]; }

private:
    static int32_t wrap(int32_t pos) { return ((pos % RingSize) + RingSize) % RingSize; }

    std::vector<uint8_t> bytes_;
    int32_t readPos_ = 0;
    int32_t writePos_ = 0;
};

} // namespace torvelle::connection
