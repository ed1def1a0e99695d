#pragma once
// The project's prop plug-in: a flower thrown with F2, the server's prop
// notices shown as a chat line and a timed text, and the hand's chests and
// prizes from the server's prize frame.
#include "platform/PropPlugin.h"

#include <deque>
#include <map>

namespace propdll {

class PropDll : public torvelle::PropPlugin {
public:
    bool Initdll(const QString& account, QString& token, const QString& mode, uintptr_t window,
                 const QString& key, int scale, int16_t& startArg) override;
    bool GetBaoInfo(torvelle::PropChestLayout& layout) override;
    void InitShowNext(bool newHand) override;
    void InitShowEnd() override;
    int GetScoreInfo(torvelle::PropScoreInfo& info) override;
    void ShowGif(int, bool) override {}
    void InitExit(int16_t&) override { outputs_.clear(); }
    bool SetUserinfo(const torvelle::PropUser& user) override;
    void ClearUser(int seat) override;
    void rec_state(int, bool&, int) override {}
    void Rec_MSG(torvelle::PropFrameBytes& frame) override;
    int CheckSendBuff() override { return static_cast<int>(outputs_.size()); }
    void GetSendBuff(torvelle::PropOutput& out) override;
    void SetKeyDown(int keyCode) override;
    void FixBuffPos() override {}
    void setbankstate(int) override {}
    void UpdataMyProp(bool) override {}
    void ShowQxVideo(int, bool, int) override {}
    void Ainit(const QString&) override {}

private:
    int seatOf(uint8_t seatBit) const;

    QString account_;
    std::map<int, uint8_t> seatBits_;   // seat index -> seat bit
    std::deque<torvelle::PropOutput> outputs_;
    torvelle::PropScoreInfo score_;
    bool scoreReady_ = false;
};

} // namespace propdll
