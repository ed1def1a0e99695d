#pragma once
// The recording prop plug-in of tests: every call in order as one line of
// text, scripted results, and a throw on demand. The client holds a
// forwarder (FakePropPluginHost::install), so the record outlives the
// instance the client releases ("released" is recorded then).
#include "platform/PropPlugin.h"

#include <QSet>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace torvelle::fake {

class FakePropPlugin : public PropPlugin {
public:
    QStringList calls;
    // Scripted results.
    bool initResult = true;
    QString token = QStringLiteral("T0K");
    bool baoResult = true;
    PropChestLayout layout;
    int scoreResult = 1;
    PropScoreInfo score;
    bool userResult = true;
    std::deque<PropOutput> outputs;
    // CheckSendBuff answers this when set, else the outputs waiting.
    std::optional<int> waiting;
    // Method names that throw; the host's create() gives null while set.
    QSet<QString> throwIn;
    // Their throw is of no standard exception type.
    bool throwForeign = false;
    bool failCreate = false;
    // Runs at every call, with the method's name, before any throw.
    std::function<void(const QString&)> onCall;

    FakePropPlugin() = default;
    FakePropPlugin(const FakePropPlugin&) = delete;
    FakePropPlugin& operator=(const FakePropPlugin&) = delete;
    // What the host's forwarders hold: empty once this plug-in is gone.
    std::weak_ptr<FakePropPlugin*> self() const { return self_; }

    // The calls made, without their arguments.
    QStringList methods() const;
    // The calls whose line starts with prefix.
    QStringList callsOf(const QString& prefix) const;

    bool Initdll(const QString& account, QString& token, const QString& mode, uintptr_t window,
                 const QString& key, int scale, int16_t& startArg) override;
    bool GetBaoInfo(PropChestLayout& layout) override;
    void InitShowNext(bool newHand) override;
    void InitShowEnd() override;
    int GetScoreInfo(PropScoreInfo& info) override;
    void ShowGif(int which, bool opening) override;
    void InitExit(int16_t& flag) override;
    bool SetUserinfo(const PropUser& user) override;
    void ClearUser(int seat) override;
    void rec_state(int kind, bool& flag, int seat) override;
    void Rec_MSG(PropFrameBytes& frame) override;
    int CheckSendBuff() override;
    void GetSendBuff(PropOutput& out) override;
    void SetKeyDown(int keyCode) override;
    void FixBuffPos() override;
    void setbankstate(int state) override;
    void UpdataMyProp(bool flag) override;
    void ShowQxVideo(int seat, bool show, int arg) override;
    void Ainit(const QString& file) override;

private:
    std::shared_ptr<FakePropPlugin*> self_ = std::make_shared<FakePropPlugin*>(this);
    void note(const QString& method, const QString& args = {});
};

} // namespace torvelle::fake
