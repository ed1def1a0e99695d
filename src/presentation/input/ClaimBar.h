#pragma once
// The claim bar Operation(0..5) (吃 碰 杠 亮 胡 过), its hover faces, the
// chow and kong choice pictures Chi(0..5) / Gang(0..4), and the right mouse
// button on the table as a pass.
namespace torvelle {
struct Client;
}

namespace torvelle::view {

void Operation_Click(Client& c, int b);
// An offered button shows its pointer-over face and is marked (Tag "1").
void Operation_MouseMove(Client& c, int b);
// The pointer left the marked buttons (but `except`): each gets back the
// face of its state, offered or greyed, unless its picture changed meanwhile.
void ResetClaimHover(Client& c, int except = -1);
void Gang_Click(Client& c, int g);
void Chi_Click(Client& c, int k);
void Pic1_MouseUp(Client& c, int button);

} // namespace torvelle::view
