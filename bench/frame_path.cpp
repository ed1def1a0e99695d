// The cost of one frame on its way through the client, to set against the
// 50 ms tick: bytes into the receive ring, one frame out of it into the
// decoded header, and one frame built and queued into the send ring.
#include "connection/Receiver.h"
#include "connection/Senders.h"
#include "fake/FakeWorld.h"
#include "client/Client.h"
#include "wire/ClientMessages.h"

#include <benchmark/benchmark.h>

namespace {

using namespace torvelle;

QByteArray sampleFrame()
{
    MsgFrame f;
    f[3] = 2;
    f[6] = 4;
    f.setWord(3, 0x4013);
    return f.toByteArray();
}

void BM_RingAppend(benchmark::State& state)
{
    fake::FakeWorld w;
    Client c(w.platform());
    const QByteArray frame = sampleFrame();
    for (auto _ : state) {
        w.socket().deliver(frame);
        connection::Winsock1_DataArrival(c);
        c.conn.RecvRing.setReadPos(c.conn.RecvRing.writePos());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RingAppend);

void BM_RecvFrame(benchmark::State& state)
{
    fake::FakeWorld w;
    Client c(w.platform());
    const MsgFrame frame = MsgFrame::fromByteArray(sampleFrame());
    for (auto _ : state) {
        c.conn.RecvRing.reset();
        c.conn.RecvRing.appendFrame(frame);
        benchmark::DoNotOptimize(connection::RecvFrame(c));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecvFrame);

void BM_SendDiscard(benchmark::State& state)
{
    fake::FakeWorld w;
    Client c(w.platform());
    for (auto _ : state) {
        connection::SendFrame(c, wire::EncodeDiscard(4, 0, {0, 0, 0, 0x4013}));
        c.conn.SendRing.setReadPos(c.conn.SendRing.writePos());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendDiscard);

} // namespace
