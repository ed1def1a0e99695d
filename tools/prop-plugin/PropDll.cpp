/*
 * The plug-in answers the host through a queue of outputs. Rec_MSG turns each prop notice into a
 * chat line (kind 0) and a timed text (kind 1), and SetKeyDown queues an encoded flower frame
 * (kind 2) on F2. The host polls CheckSendBuff and takes the outputs one at a time with
 * GetSendBuff. A prize frame fills score_ per seat, using the seat bits stored by SetUserinfo, and
 * GetScoreInfo hands that score over once. InitShowNext drops an unread score when a new hand
 * begins.
 */
#include "PropDll.h"

#include "PropPictures.h"
#include "wire/PropFrames.h"

namespace propdll {

namespace {

using namespace torvelle;

constexpr int FlowerProp = 1;
constexpr int KeyF2 = 113;
constexpr int ChestWidth = 64, ChestHeight = 56;
constexpr int PrizeWidth = 40, PrizeHeight = 40;

PropOutput textOutput(int kind, const QString& text)
{
    PropOutput o;
    o.kind = kind;
    o.text = text;
    return o;
}

} // namespace

bool PropDll::Initdll(const QString& account, QString& token, const QString&, uintptr_t, const QString&, int,
                      int16_t&)
{
    account_ = account;
    token = QStringLiteral("prop-") + account;
    return true;
}

// Chest k sits at column k % 5 and row k / 5, so chest 7 lands at (232 + 116 * 2, 250 + 90 * 1) =
// (464, 340).
bool PropDll::GetBaoInfo(PropChestLayout& l)
{
    // Three rows of five chests over the middle of the table.
    for (int k = 0; k < 15; ++k)
        l.chestPos[static_cast<std::size_t>(k)] = {232 + 116 * (k % 5), 250 + 90 * (k / 5)};
    l.chestTarget = {512, 380};
    l.prizeTarget = {{{492, 600}, {880, 330}, {100, 330}, {492, 120}}};
    l.textPos = {512, 180};
    l.timing = {100, 20};
    l.chestSize = {ChestWidth, ChestHeight};
    l.prizeSize = {PrizeWidth, PrizeHeight};
    l.chestPic = ChestPicture(ChestWidth, ChestHeight);
    l.prizePic = PrizePicture(PrizeWidth, PrizeHeight);
    return true;
}

void PropDll::InitShowNext(bool newHand)
{
    if (newHand)
        scoreReady_ = false;
}

// The hand's prizes (46) come before its settlement ends: they are kept.
void PropDll::InitShowEnd() {}

int PropDll::GetScoreInfo(PropScoreInfo& info)
{
    // Returns 0 until a prize frame has come in since the last read. Clearing the flag means each
    // score is handed over only once.
    if (!scoreReady_)
        return 0;
    info = score_;
    scoreReady_ = false;
    return 1;
}

bool PropDll::SetUserinfo(const PropUser& user)
{
    // A later call for the same seat replaces that seat's bit.
    seatBits_[user.seat] = user.seatBit;
    return true;
}

void PropDll::ClearUser(int seat)
{
    seatBits_.erase(seat);
}

int PropDll::seatOf(uint8_t seatBit) const
{
    // Returns -1 when no seat holds the bit, which includes a seat removed by ClearUser.
    for (const auto& [seat, bit] : seatBits_)
        if (bit == seatBit)
            return seat;
    return -1;
}

void PropDll::Rec_MSG(PropFrameBytes& bytes)
{
    const MsgFrame f = MsgFrame::fromBytes(bytes.data(), bytes.size());
    if (f.type() == wire::prop::NoticeType) {
        const QString text = wire::prop::DecodePropNotice(f).text;
        outputs_.push_back(textOutput(0, text));
        PropOutput shown = textOutput(1, text);
        shown.rect = {400, 30, 312, 200};
        shown.params = {100, 20, 14, 0x00FFFF, 2};
        outputs_.push_back(shown);
    } else if (f.type() == wire::prop::PrizeType) {
        // The score is reset first, so seats missing from this frame keep nothing from an earlier
        // hand.
        score_ = {};
        for (const auto& w : wire::prop::DecodeHandPrizes(f)) {
            const int s = seatOf(w.seatBit);
            // Unknown bits give -1, and those prizes are skipped along with seats above 3.
            if (s < 0 || s > 3)
                continue;
            const auto i = static_cast<std::size_t>(s);
            score_.gold[i] = w.gold;
            score_.prizeText[i] = w.prize;
            score_.chests[0][i] = QStringLiteral("宝箱");
            score_.chests[1][i] = w.prize;
        }
        scoreReady_ = true;
    }
}

void PropDll::GetSendBuff(PropOutput& out)
{
    // On an empty queue out is left untouched, so the caller checks CheckSendBuff first.
    if (outputs_.empty())
        return;
    out = std::move(outputs_.front());
    outputs_.pop_front();
}

void PropDll::SetKeyDown(int keyCode)
{
    if (keyCode != KeyF2)
        return;
    // A flower for the player on the right (seat 1), when one sits there.
    const auto right = seatBits_.find(1);
    // When nobody sits on seat 1, seat bit 0 is sent as the target.
    const MsgFrame f = wire::prop::EncodePropUse({FlowerProp, right == seatBits_.end() ? uint8_t(0) : right->second});
    PropOutput o;
    o.kind = 2;
    o.frame.assign(f.bytes.begin(), f.bytes.end());
    outputs_.push_back(o);
}

} // namespace propdll

// Returns null when the host's version differs from this plug-in's, and otherwise returns a new
// object that this code does not keep.
extern "C" __attribute__((visibility("default"))) torvelle::PropPlugin* torvelle_prop_plugin_create(int version)
{
    return version == torvelle::PropPluginVersion ? new propdll::PropDll : nullptr;
}
