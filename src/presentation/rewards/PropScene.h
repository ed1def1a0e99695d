#pragma once
// What the prop plug-in shows over the table: its chat lines and timed
// texts, and the opening of the treasure chests with the prizes' flights.
#include <QString>
#include <cstdint>
#include <vector>

namespace torvelle {
struct Client;
}

namespace torvelle::rewards {

// A plug-in line into the chat history (wrapped at 44 columns) and the
// ticker.
void AddPropMsgToTalk(Client& c, const QString& text);
// A plug-in text on LbProp: rect (width, height, left, top), params
// (interval ms, ticks, font size, colour, alignment); hidden after the
// ticks when both the interval and the ticks are at least 1.
void ShowPropText(Client& c, const QString& text, const std::vector<int32_t>& rect,
                  const std::vector<int32_t>& params);
// Opens the player's chest `choice`, or (-1) the chests drawn for the
// other seats: they fly to the centre and the opening starts.
void OpenChest(Client& c, int choice);
// The player's click on a chest picture.
void ImgProp_Click(Client& c, int index);
// One TimerProp period: the opening's steps, else the timed text's count.
void TimerProp_Timer(Client& c);

// Listens for the chest openings of the tick and wires TimerProp and the
// chest pictures' clicks.
void WirePropScene(Client& c);

} // namespace torvelle::rewards
