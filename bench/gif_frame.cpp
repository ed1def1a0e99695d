// The cost of one frame of an animated GIF, to set against its shortest
// interval of 10 ms: decoding a 400 x 300 frame into the frame strip, and
// one repaint of a transparent frame with disposal 2 (composed on the
// canvas, drawn over what lies under the control, its area cleared after),
// at scale 1 and scale 1.5.
#include "controls/GifAnimation.h"
#include "controls/GifDecoder.h"
#include "controls/GifEncoder.h"
#include "controls/GifParser.h"
#include "fake/FakeWorld.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace torvelle;
using namespace torvelle::controls;

constexpr int W = 400, H = 300;

// 64 colours from blue to red.
PaletteRow Colours()
{
    PaletteRow palette{};
    for (int i = 0; i < 64; ++i)
        palette[size_t(i)] = uint32_t(i * 4) << 16 | uint32_t(255 - i * 4);
    palette[PaletteCountEntry] = 64;
    return palette;
}

// A frame at (left, top) with pixels from a gradient and some noise, written
// through the encoder; `transparent` makes index 0 see-through.
QByteArray FrameBlock(int left, int top, int w, int h, int disposal, bool transparent, uint32_t seed)
{
    GifImage img;
    img.Frames.push_back(GifFrame{.Width = w, .Height = h, .RowsTo = h});
    img.PaletteTable.push_back(Colours());
    std::mt19937 rng(seed);
    img.Strip = FrameStrip{w, h, StripBytes(size_t(w) * size_t(h))};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.Strip.row(y)[x] = uint8_t((x / 7 + y / 5 + (rng() % 4 == 0 ? rng() % 3 : 0)) % 64);
    const QByteArray file = EncodeGIF(img, 1);
    QByteArray block("\x21\xF9\x04", 3);
    block += char(disposal << 2 | (transparent ? 1 : 0));
    block += QByteArray("\x04\x00\x00\x00", 4);   // 40 ms, transparent index 0
    QByteArray image = file.mid(781, file.size() - 782);
    image[1] = char(left), image[2] = char(left >> 8), image[3] = char(top), image[4] = char(top >> 8);
    return block + image;
}

QByteArray Animation()
{
    QByteArray file("GIF89a\x90\x01\x2C\x01\x87\x00\x00", 13);   // 400 x 300, 256 colours
    const PaletteRow palette = Colours();
    for (int i = 0; i < 256; ++i)
        file += char(palette[size_t(i)] >> 16), file += char(palette[size_t(i)] >> 8), file += char(palette[size_t(i)]);
    return file + FrameBlock(0, 0, W, H, 1, false, 1) + FrameBlock(100, 75, W / 2, H / 2, 2, true, 2) + '\x3B';
}

void BM_DecodeFrameIntoStrip(benchmark::State& state)
{
    const QByteArray file = Animation();
    GifImage img;
    ParseGIF(file, img);
    CreateStrip(img.Strip, W + W / 2, H);
    for (auto _ : state) {
        DecodeFrame(file, img.Spans[0], img.Frames[0], img.Strip);
        benchmark::DoNotOptimize(img.Strip.Pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * W * H);
}
BENCHMARK(BM_DecodeFrameIntoStrip)->Unit(benchmark::kMicrosecond);

// One repaint of frame 2 (transparent, disposal 2) into a control of the
// canvas's size times scale/2, starting from what lies under it.
void BM_ComposeAndDrawTransparentFrame(benchmark::State& state)
{
    fake::FakeWorld w;
    GifAnimation gif(w.timers());
    gif.ControlSize = QSize(W, H) * (double(state.range(0)) / 2);
    gif.setDelayAnimation(0);
    gif.GifBytes = Animation();
    gif.LoadGIF();
    gif.setAction(3);
    const GifFrame& frame = gif.image().Frames[1];
    if (gif.CurFrame() != 2 || !gif.image().Canvas.HasMask || !frame.TransFlag || frame.Disposal != 2)
        state.SkipWithError("the animation did not load as meant");
    QImage target(gif.fitControl(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(0xFF336699u);
        gif.paint(target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["scale"] = gif.image().Info.ScaleX;
}
BENCHMARK(BM_ComposeAndDrawTransparentFrame)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace
