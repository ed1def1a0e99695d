// The chat's costs: shaping a side seat's bubble from its balloon, a quick
// phrase received while the history holds 10,000 lines (bubble, clip, line,
// ticker), and loading a 1 MB phrase file whose lists are 32,767 long.
#include "chat/ChatReception.h"
#include "chat/ChatWindows.h"
#include "chat/QuickPhrases.h"
#include "chat/SpeechBubbles.h"
#include "client/Client.h"
#include "fake/FakeWorld.h"
#include "wire/Gbk.h"

#include <benchmark/benchmark.h>

namespace {

using namespace torvelle;

// Builds a 208 x 104 picture: a magenta background with an off-white ellipse centred at (112, 51),
// with radii 94 and 49, for SpeakRegion to shape a bubble from.
QImage balloon()
{
    QImage img(208, 104, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 255));
    // A pixel is filled when the ellipse sum is below 1. For example, (112, 51) gives 0 and is
    // filled, while (18, 51) gives exactly 1 and keeps the background.
    for (int y = 2; y < 100; ++y)
        for (int x = 18; x < 206; ++x)
            if ((x - 112) * (x - 112) / 94.0 / 94.0 + (y - 51) * (y - 51) / 49.0 / 49.0 < 1)
                img.setPixel(x, y, qRgb(255, 255, 246));
    return img;
}

void BM_SpeakRegion(benchmark::State& state)
{
    const QImage img = balloon();
    for (auto _ : state) {
        // Declared inside the loop, so every call starts with key 0.
        qint32 key = 0;
        benchmark::DoNotOptimize(chat::SpeakRegion(img, key));
    }
}
BENCHMARK(BM_SpeakRegion);

void BM_PhraseWithLongHistory(benchmark::State& state)
{
    fake::FakeWorld w;
    Client c{w.platform()};
    chat::WireChat(c);
    w.process().writeFile(QStringLiteral("chat.ini"), gbk::encode(QStringLiteral("[Phrase2]\r\nnum=1\r\n1=你好\r\n")));
    c.table.Players[0].SeatBit = 2;
    c.table.Players[1].Name = QStringLiteral("bob");
    c.dispatch.TableActive = True;
    // The long history is built before timing starts, so only the reception of the phrase is
    // measured.
    for (int i = 0; i < 10000; ++i)
        c.chat.Talk->Text1.AddItem(QStringLiteral("line %1").arg(i));
    const connection::ReceivedChat line{.kind = 2, .number = 1, .text = QStringLiteral("bob说道: 你好"),
                                        .senderName = QStringLiteral("bob"), .seatBit = 1};
    for (auto _ : state)
        chat::ShowReceivedChat(c, line);
}
BENCHMARK(BM_PhraseWithLongHistory);

void BM_LoadLongPhraseFile(benchmark::State& state)
{
    fake::FakeWorld w;
    // The header claims 32,767 entries, but the loop below stops at 1 MB. The number of entries
    // actually written therefore depends on the encoded length of the phrase, not on num.
    QByteArray file = "[Phrase1]\r\nnum=32767\r\n";
    for (int i = 1; file.size() < 1024 * 1024; ++i)
        file += QByteArray::number(i) + "=" + gbk::encode(QStringLiteral("快点吧，等得花都谢了。")) + "\r\n";
    const QString path = w.process().writeFile(QStringLiteral("chat.ini"), file);
    for (auto _ : state)
        benchmark::DoNotOptimize(chat::ReadPhraseList(path, QStringLiteral("Phrase1")));
}
BENCHMARK(BM_LoadLongPhraseFile);

} // namespace
