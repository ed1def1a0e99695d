#pragma once
// The emoticons: the picker (three pages of eight), sending one to the
// table for gold at most once every 7 seconds, and the seat players of the
// table window that show the emoticons of the seats for 3 seconds.
#include <QString>

namespace torvelle {
struct Client;
}

namespace torvelle::chat {

class EmoticonPicker;

constexpr int EmoticonCount = 18;
// The numbered picture of emoticon id (1..18).
constexpr int EmoticonGif(int id) { return 667 + id; }

// Places and sizes the three seat players by the table's scale.
void PlaceEmoticonPlayers(Client& c);
// Emoticon id plays at the seat's player (the players are placed first);
// an id outside 1..18 plays nothing. True when one plays.
bool ShowSeatEmoticon(Client& c, int seat, int id);

// The picker's first load: its size, the first page.
void LoadEmoticonPicker(Client& c, EmoticonPicker& f);
// Page buttons' pictures for the page.
void setPagebtnImg(Client& c, EmoticonPicker& f, int cPage);
void Cmd_Dnp_Click(Client& c, EmoticonPicker& f);
void Cmd_Dpp_Click(Client& c, EmoticonPicker& f);
// A click on the page's player index: the emoticon goes to the table.
void ucAni_DBQ_Click(Client& c, int index);

// The emoticon button of the table window opens or closes the picker.
void imgword1_Click(Client& c);
void imgword1_MouseMove(Client& c);

// Hooks the picker's controls (a fresh picker) and the button.
void WireEmoticonPicker(Client& c, EmoticonPicker& f);
void WireEmoticonButton(Client& c);

} // namespace torvelle::chat
