// Claims on the watcher's table: a claim of the seat on the left or right
// is announced with its bubble, the claimer's voice and a two-second pause
// (once a snapshot has been applied); then the meld is laid.
#include "watch/WatchDisplays.h"

#include "platform/Waits.h"
#include "play/HandDisplays.h"
#include "play/SharedSteps.h"
#include "play/SoundPlayer.h"
#include "play/TileImages.h"
#include "table/Table.h"
#include "view/ControlPictures.h"
#include "watch/WatchMeldPlacement.h"
#include "watch/WatchSteps.h"

namespace torvelle::watch {
namespace {

const char* ClipSuffix(int action)
{
    switch (action) {
    case action::Chow: return "01.wav";
    case action::Pong: return "02.wav";
    case action::DirectKong:
    case action::ConcealedKong:
    case action::AddedKong: return "03.wav";
    case action::Win: return "09.wav";
    default: return nullptr;
    }
}

void SetClaimSizes(Table& c)
{
    play::SetTileSize(c, 0, 45, 56);
    play::SetTileSize(c, 1, 45, 35);
    play::SetTileSize(c, 2, 34, 40);
    play::SetTileSize(c, 3, 45, 35);
}

// The bubble of relative seat r stands over the left seat's side, or beside
// the right seat's avatar.
void ShowBubble(Table& c, int r, std::optional<int> caption)
{
    auto& f = c.view.MainForm;
    ui::Image& bubble = f.Speak(r - 1);
    if (r == 1) {
        bubble.Move(8 * c.view.XScale, 280 * c.view.YScale);
    } else {
        const auto& tou = f.Tou(2);
        bubble.Move(tou.Left + 0.8 * tou.Width, tou.Top + 0.8 * tou.Height);
    }
    if (caption)
        view::LoadResPic(c.platform.pictures, c.view.Ids.SpeakResId[static_cast<std::size_t>((r - 1) * 5 + *caption)].toInt(),
                         view::kPictureType, bubble);
    bubble.Visible = true;
    bubble.ZOrder(0);
}

void Announce(Table& c, int r, int action, TileCode kongTile)
{
    auto& f = c.view.MainForm;
    auto caption = play::ClaimCaption(action, kongTile);
    if (action == action::AddedKong && kongTile == c.table.SpecialTile)
        caption.reset();
    const char* suffix = ClipSuffix(action);
    const bool bubble = action > 1 && (caption || !suffix) && f.Speak.exists(r - 1);
    if (bubble)
        ShowBubble(c, r, caption);
    f.Words.Visible = false;
    if (suffix)
        play::PlaySound(c, play::VoiceFile(c, r, QLatin1String(suffix)));
    else if (c.play.FuncSoundOn)
        play::StopWave(c);
    SleepSeconds(c.platform, 2);
    if (f.Speak.exists(r - 1))
        f.Speak(r - 1).Visible = false;
    f.Words.Visible = false;
}

} // namespace

void WatchShowClaim(Table& c, int action, uint8_t seat, const std::array<int16_t, 3>& tiles)
{
    SetClaimSizes(c);
    const auto r = SeatOfBit(c, seat, "claim");
    if (!r)
        return;
    Claim k{*r, action, {}, 0, 0};
    for (int j = 0; j < 3; ++j)
        k.tiles[static_cast<std::size_t>(j)] = static_cast<TileCode>(tiles[static_cast<std::size_t>(j)] & 0xFF);
    k.w = c.table.TileW[static_cast<std::size_t>(SeatView(*r))];
    k.h = c.table.TileH[static_cast<std::size_t>(SeatView(*r))];
    if (*r > 0 && c.dispatch.Snap.TableSnapDone)
        Announce(c, *r, action, k.tiles[2]);
    OrEndThroughHall(c, [&] { LayMeld(c, k); });
}

} // namespace torvelle::watch
