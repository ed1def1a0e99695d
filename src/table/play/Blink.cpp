/*
 * Animates the table on each run of the blink job. While BlinkLeft is above zero, each run
 * decrements it and toggles the visibility of the last discard. It first re-shows the previously
 * blinking tile when the last discard has changed. Once the count is spent, the discard is left
 * visible. ChatBlink likewise alternates the chat button's picture and ends on the normal one. The
 * job's soft-timer count is reset at the end so the next run is counted from zero.
 */
#include "play/Blink.h"

#include "table/Table.h"
#include "view/ControlPictures.h"

namespace torvelle::play {

namespace {

// Element of the AnNiu bar that is the chat button; the next two are entries into AnNiuResId.
constexpr int ChatButton = 1;
constexpr int ChatButtonNormal = 2;
constexpr int ChatButtonHover = 3;

void showTile(Table& c, int img, bool visible)
{
    auto& tiles = c.view.MainForm.MJ_Image;
    if (tiles.exists(img))
        tiles(img).Visible = visible;
}

void toggleTile(Table& c, int img)
{
    auto& tiles = c.view.MainForm.MJ_Image;
    if (tiles.exists(img))
        tiles(img).Visible = !tiles(img).Visible;
}

void setChatButton(Table& c, int entry)
{
    auto& bar = c.view.MainForm.AnNiu;
    if (!bar.exists(ChatButton))
        return;
    const int id = c.view.Ids.AnNiuResId[static_cast<std::size_t>(entry)].toInt();
    view::LoadResPic(c.platform.pictures, id, view::kPictureType, bar(ChatButton));
}

} // namespace

void RunBlinkJob(Table& c)
{
    auto& conn = c.conn;
    auto& table = c.table;
    if (c.play.BlinkLeft > 0) {
        --c.play.BlinkLeft;
        // Without this, a tile caught hidden when a newer discard arrived would stay invisible.
        if (table.PrevBlinkTile > -1 && table.PrevBlinkTile != table.LastDiscardImg)
            showTile(c, table.PrevBlinkTile, true);
        if (table.LastDiscardImg > -1)
            toggleTile(c, table.LastDiscardImg);
        table.PrevBlinkTile = table.LastDiscardImg;
    } else if (table.LastDiscardImg > -1) {
        showTile(c, table.LastDiscardImg, true);
    }
    if (c.play.ChatBlink > 0) {
        --c.play.ChatBlink;
        // An odd count after the decrement gives the normal picture and an even one the hover
        // picture. Starting from 4: 3 normal, 2 hover, 1 normal, 0 hover, and the check below
        // turns that last one back to normal.
        setChatButton(c, c.play.ChatBlink % 2 != 0 ? ChatButtonNormal : ChatButtonHover);
    }
    if (c.play.ChatBlink <= 0)
        setChatButton(c, ChatButtonNormal);
    // Clearing the count restarts the interval toward the next run.
    conn.SoftTimers[connection::BlinkJob].Count = 0;
}

} // namespace torvelle::play
