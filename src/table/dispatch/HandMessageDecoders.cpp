/*
 * Turns a received header and frame into the structs of HandMessageDecoders.h. Header fields are
 * copied across directly, and body bytes are read at fixed offsets through FrameReader, one
 * unsigned byte each.
 */
#include "dispatch/HandMessageDecoders.h"

namespace torvelle::dispatch {
namespace {

std::array<int16_t, 4> Words(const MsgHead& h) { return {h.w0, h.w1, h.w2, h.w3}; }

uint8_t BodyByte(const MsgFrame& f, int at)
{
    FrameReader r(f, static_cast<std::size_t>(at));
    return r.u8();
}

std::array<int16_t, 14> HintList(const MsgFrame& f)
{
    std::array<int16_t, 14> out{};
    // Reads the 14 bytes at offsets 20 through 33, each widened to int16_t.
    FrameReader r(f, 20);
    for (auto& t : out)
        t = r.u8();
    return out;
}

Declaration DecodeDeclaration(const MsgFrame& f)
{
    return {BodyByte(f, 16), BodyByte(f, 17)};
}

} // namespace

HandStart DecodeHandStart(const MsgHead& h, const MsgFrame& f)
{
    return {h.seat, Words(h), BodyByte(f, 18)};
}

TileDraw DecodeTileDraw(const MsgHead& h) { return {h.seat, Words(h)}; }

StartCountdown DecodeStartCountdown(const MsgHead& h) { return {h.w0 == 2}; }

TurnPrompt DecodeTurnPrompt(const MsgHead& h, const MsgFrame& f)
{
    TurnPrompt p;
    p.seat = h.seat;
    p.option = h.b4;
    p.claims = h.w0;
    p.liangOffer = BodyByte(f, 16);
    p.hints = HintList(f);
    p.seconds = BodyByte(f, 100);
    return p;
}

Discard DecodeDiscard(const MsgHead& h, const MsgFrame& f)
{
    // Only the low four bits of the seat byte are kept, so 0x12 gives seat 2.
    return {static_cast<uint8_t>(h.seat & 15), h.w3, h.w1, DecodeDeclaration(f)};
}

Claim DecodeClaim(const MsgHead& h, const MsgFrame& f)
{
    return {h.seat, h.w0, {h.w1, h.w2, h.w3}, DecodeDeclaration(f)};
}

LiangAccept DecodeLiangAccept(const MsgHead& h, const MsgFrame& f)
{
    return {static_cast<uint8_t>(h.seat & 15), BodyByte(f, 16), HintList(f)};
}

FlipTile DecodeFlipTile(const MsgHead& h, const MsgFrame& f)
{
    return {h.w3, h.w1, BodyByte(f, 16) == 1};
}

ShowHands DecodeShowHands(const MsgHead& h) { return {static_cast<uint8_t>(h.seat & 15)}; }

ShownTiles DecodeShownTiles(const MsgFrame& f)
{
    ShownTiles s;
    // Worked example: a count byte of 20 reads only 14 tiles, and a count of 0 reads none.
    int n = BodyByte(f, 18);
    s.count = n > 14 ? 14 : n;
    FrameReader r(f, 20);
    for (int j = 0; j < s.count; ++j)
        s.tiles[static_cast<std::size_t>(j)] = r.u8();
    return s;
}

} // namespace torvelle::dispatch
