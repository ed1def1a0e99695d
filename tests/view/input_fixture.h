#pragma once
// A seated client with the table input wired as the program wires it; the
// player clicks through the control model's pointer routing.
#include "play/play_fixture.h"

#include "ui/Input.h"
#include "input/TableInput.h"

namespace torvelle::testing {

constexpr int Option = 9;

// A frame as the client sends it: the prompt's option byte, the own seat.
inline MsgFrame Sent(int type, std::array<int, 4> w, std::initializer_list<std::pair<int, int>> body = {})
{
    return F(type, Own, Option, w, body);
}

class InputTest : public PlayTest {
protected:

    InputTest()
    {
        view::WireTableInput(c);
        c.view.AnNiuOn[2] = True;
    }

    // The own hand from images 0.., shown and in front of the wall.
    void hand(std::initializer_list<int> tiles)
    {
        giveOwnHand(tiles);
        for (int i = 0; i < int(tiles.size()); ++i) {
            img(i).Visible = true;
            img(i).ZOrder(0);
        }
    }
    // The own turn prompt: offered claims w0 and the show-hand mark.
    void ownPrompt(int offer, int showHand = 0)
    {
        receive({.type = 6, .seat = Own, .b4 = Option, .w = {offer}, .body = {{16, showHand}, {100, 10}}});
    }
    ui::Hit press(ui::Control& ctl, int button = ui::LeftButton)
    {
        const QPointF o = ui::pixelOrigin(ctl) - ui::pixelOrigin(f.Pic1);
        return ui::mouseDown(f.Pic1, o.x() + ctl.Width / 2, o.y() + ctl.Height / 2, button);
    }
    ui::Hit clickOn(ui::Control& ctl, int button = ui::LeftButton)
    {
        const QPointF o = ui::pixelOrigin(ctl) - ui::pixelOrigin(f.Pic1);
        return ui::click(f.Pic1, o.x() + ctl.Width / 2, o.y() + ctl.Height / 2, button);
    }
};

} // namespace torvelle::testing
