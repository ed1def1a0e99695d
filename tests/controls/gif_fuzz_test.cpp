// Damaged and hostile GIF files: mutations of a few seed files (fixture S,
// generated emoticons, the checks' small files) loaded into the animated-GIF
// control, stepped, drawn and written back. Each must play or fail
// cleanly, within the sanitizers' 256 MB allocation cap. The CI run tries
// 20,000 files in four shards that run side by side, each from its own
// random seed; set TORVELLE_GIF_CASES (for example to 1000000) to try more,
// preferably in the sanitizer build.
#include "AnimatedPictures.h"
#include "controls/GifDecoder.h"
#include "controls/GifParser.h"
#include "controls/ucAniGIF.h"
#include "gif_fixture.h"
#include "pixel_form.h"

#include <cstdlib>
#include <random>

namespace torvelle::testing {
namespace {

long casesToTry()
{
    const QByteArray v = qgetenv("TORVELLE_GIF_CASES");
    return v.isEmpty() ? 20000 : v.toLong();
}

std::vector<QByteArray> Seeds()
{
    const std::vector<uint32_t> four = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    TestFrame a{.width = 4, .height = 3, .pixels = std::vector<uint8_t>(12, 1), .delay = 3, .disposal = 1};
    TestFrame b{.left = 1, .top = 1, .width = 3, .height = 2, .pixels = {0, 2, 3, 3, 2, 0}, .disposal = 2, .trans = 0};
    TestFrame c{.width = 2, .height = 5, .pixels = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1}, .disposal = 3,
                .local = {0x123456, 0xABCDEF}, .interlaced = true};
    return {FixtureS(), BuildGif(four, {a, b, c}, 0), BuildGif(four, {b, c, a}, 3), BuildGif({}, {c, c}),
            picgen::emoticonGif(668), picgen::emoticonGif(670)};
}

// Offsets of the image descriptors of a seed.
std::vector<int> Descriptors(const QByteArray& seed)
{
    GifImage img;
    ParseGIF(seed, img);
    std::vector<int> at;
    for (const FrameSpan& s : img.Spans)
        at.push_back(s.Start);
    return at;
}

class Mutator {
public:
    explicit Mutator(uint32_t seed) : rng_(seed) {}

    QByteArray mutate(QByteArray g, const std::vector<int>& descriptors)
    {
        const int kinds = 1 + pick(3);
        for (int k = 0; k < kinds && !g.isEmpty(); ++k)
            once(g, descriptors.empty() ? 0 : descriptors[size_t(pick(int(descriptors.size())))]);
        return g;
    }

    int pick(int n) { return int(rng_() % uint32_t(n)); }

private:
    void once(QByteArray& g, int desc)
    {
        const int at = pick(int(g.size()));
        switch (pick(7)) {
        case 0:   // bit flips
            for (int i = 1 + pick(8); i > 0; --i)
                g[pick(int(g.size()))] ^= char(1 << pick(8));
            break;
        case 1:   // cut
            g.truncate(at);
            break;
        case 2:   // inserted bytes
            for (int i = 1 + pick(16); i > 0; --i)
                g.insert(at, char(rng_()));
            break;
        case 3:   // a size or place of 65535
            if (desc + 9 <= g.size()) {
                const int word = desc + 1 + 2 * pick(4);
                g[word] = g[word + 1] = '\xFF';
            }
            break;
        case 4:   // a code size 0..15
            if (desc + 10 < g.size())
                g[desc + 10] = char(pick(16));
            break;
        case 5:   // endless extension blocks
            g.insert(at, QByteArray("\x21\xFE\x01\x00\x00", 5).repeated(1 + pick(20000)));
            break;
        case 6:   // an extension whose sub-blocks run to the end
            g.insert(at, QByteArray("\x21\x01\xFF", 3));
            break;
        }
    }

    std::mt19937 rng_;
};

QByteArray TinyFrames()
{
    std::vector<TestFrame> many(40000, TestFrame{.pixels = {1}, .control = false});
    return BuildGif({0, 0xFFFFFF}, many);
}

// The current frame written out reads back as the same indices.
void ExpectPictureMatchesFrame(const GifAnimation& gif)
{
    const QByteArray file = gif.encodeFrame();
    if (gif.CurFrame() == 0) {
        EXPECT_TRUE(file.isEmpty());
        return;
    }
    const GifFrame& f = gif.image().Frames[size_t(gif.CurFrame() - 1)];
    if (f.Width < 1 || f.Height < 1) {
        EXPECT_TRUE(file.isEmpty());   // a frame without pixels has no picture
        return;
    }
    if (int64_t(f.Width) * f.Height > 4096)
        return;   // large frames: decoding back is left to the encoder's own tests
    GifImage back;
    ASSERT_EQ(ParseGIF(file, back), 1);
    ASSERT_TRUE(CreateStrip(back.Strip, f.Width, f.Height));
    DecodeFrame(file, back.Spans.front(), back.Frames.front(), back.Strip);
    EXPECT_EQ(back.Strip.Pixels, StripPixels(gif.image(), gif.CurFrame()));
}

// The control of a seat emoticon, 85 x 85, in the test world.
struct ControlRig {
    fake::FakeWorld w;
    PixelForm form;
    ui::UserControl surface{form, QStringLiteral("ucAni_BBQS"), 0};
    controls::ucAniGIF gif{w.timers(), w.http()};

    ControlRig()
    {
        surface.Move(0, 0, 85, 85);
        gif.attach(&surface);
    }
    // Back to the emoticon's place: the last file may have resized it.
    void reset()
    {
        gif.setStretch(1);
        surface.Move(0, 0, 85, 85);
    }
};

void PlayAFewFrames(ControlRig& rig, Mutator& m)
{
    rig.gif.setStretch(m.pick(5));
    rig.w.advance(20);
    for (int i = 0; i < 3 && rig.gif.animation().CurFrame() != 0; ++i) {
        rig.gif.Refresh();
        rig.w.advance(1 + m.pick(400));
        if (m.pick(4) == 0)
            rig.gif.setMirrored(m.pick(4));
        rig.gif.setAction(m.pick(5));
    }
    ExpectPictureMatchesFrame(rig.gif.animation());
}

TEST(GifRobustness, AllocationsAboveTheCapFail)
{
#if defined(__SANITIZE_ADDRESS__)
    void* p = std::malloc(size_t(300) << 20);
    EXPECT_EQ(p, nullptr);
    std::free(p);
#endif
}

constexpr int kShards = 4;

class GifShard : public ::testing::TestWithParam<int> {};

TEST_P(GifShard, MutatedFilesPlayOrFailCleanly)
{
    const std::vector<QByteArray> seeds = Seeds();
    std::vector<std::vector<int>> descriptors;
    for (const QByteArray& s : seeds)
        descriptors.push_back(Descriptors(s));
    const QByteArray tiny = TinyFrames();
    Mutator m(20261212u + uint32_t(GetParam()));
    ControlRig rig;
    int loaded = 0;
    const long n = casesToTry() / kShards;
    for (long i = 0; i < n; ++i) {
        const bool crowd = i % 2000 == 0;
        const size_t s = size_t(m.pick(int(seeds.size())));
        const ExactBytes file(crowd ? m.mutate(tiny, {}) : m.mutate(seeds[s], descriptors[s]));
        rig.reset();
        rig.gif.setDelayAnimation(m.pick(4));
        const bool ok = rig.gif.LoadAnimatedGIF_Array(file.bytes());
        const int frames = rig.gif.animation().ParsedFrameCount();
        ASSERT_LE(frames, MaxGifFrames);
        ASSERT_EQ(rig.gif.FrameCount(), ok ? frames : 0);
        if (!ok) {
            ASSERT_TRUE(rig.gif.animation().GifBytes.isEmpty());
            ASSERT_TRUE(rig.gif.AnimatedGIF().isEmpty());
            continue;
        }
        ++loaded;
        PlayAFewFrames(rig, m);
        rig.gif.setAnimatedGIF({});
        ASSERT_EQ(rig.gif.FrameCount(), 0);
        ASSERT_EQ(rig.gif.LoopsRemaining(), -1);
    }
    EXPECT_GT(loaded, n / 10);
}

INSTANTIATE_TEST_SUITE_P(GifRobustness, GifShard, ::testing::Range(0, kShards));

} // namespace
} // namespace torvelle::testing
