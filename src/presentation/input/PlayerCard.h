#pragma once
// The player card: the pointer on a seat's avatar, nickname, gold or level
// shows the seat's facts from its user record; and the small pointer-move
// handlers of the table's marks (the doubling tooltips, the location
// picture's hover reset).
#include "ui/ControlArray.h"
#include "ui/Form.h"

#include <QString>

namespace torvelle {
struct Client;
class PictureStore;
}

namespace torvelle::view {

struct ViewState;

// The card window "Information": the nine values beside the captions of its
// background picture, the design picture "information".
class InformationWindow : public ui::Form {
public:
    // The layout scale sizes the card when it loads.
    InformationWindow(const ViewState& v, const PictureStore& pictures);
    ui::ControlArray<ui::Label> Inf{"Inf"};
    static constexpr int Rows = 9;
};

// The membership title of a grade; empty for any grade other than 0..6.
QString MemberTitle(double grade);

// The card of seat 0..2 (own, left, right), filled and placed, when no card
// is up and the seat has a player; other seats show none.
void Tou_MouseMove(Client& c, int seat);
// The card is hidden when it is up.
void HidePlayerCard(Client& c);

// The doubling marks' tooltips: the dice doubling and the wealth multiplier.
void DiceDoubleTip(Client& c);
void WealthDoubleTip(Client& c);
// The goods, emoticon and quick-phrase buttons back to their normal pictures.
void imgLocation_MouseMove(Client& c);

// Hooks the handlers above onto the table window's controls.
void WirePlayerCard(Client& c);

} // namespace torvelle::view
