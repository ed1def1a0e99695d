#pragma once
// The goods window: the player's bag as pages of twelve picture tiles with
// a count under each, and the selected item's picture, name and
// description; an item that the web site exchanges shows the exchange
// button. Loaded hidden at start-up; the table's goods button opens it.
#include "platform/Timer.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/RichTextBox.h"

#include <cstdint>
#include <memory>

namespace torvelle {
struct Client;
namespace rewards {

class GoodsForm : public ui::Form {
public:
    static constexpr int Tiles = 12;
    explicit GoodsForm(TimerHost& timers);

    // Element 0: the selected item's picture and name; 1..12 the tiles and
    // their counts. Each tile's Tag holds the catalogue index it shows;
    // LblNum(0)'s Tag the one whose details show.
    ui::ControlArray<ui::Image> iPic1{"iPic1"};
    ui::ControlArray<ui::Label> LblNum{"LblNum"};
    ui::RichTextBox RTBGoodsDes{*this, "RTBGoodsDes"};
    ui::Image ImgSelected{*this, "ImgSelected"};
    ui::ControlArray<ui::Image> ImgPage{"ImgPage"};
    ui::Label LblshowPage{*this, "LblshowPage"};
    ui::Image LblExchange{*this, "LblExchange"};
    ui::Image Imgclose{*this, "Imgclose"};
    // Runs the goods-picture downloads.
    Timer Timer1;
};

std::unique_ptr<GoodsForm> MakeGoodsForm(Client& c);
// Start-up loads the window, hidden.
void LoadGoodsWindow(Client& c);

// Rebuilds the shown stacks from the bag: at most 999999 items a stack.
void splitGoodsInfo(Client& c);
// Shows page `page` (clamped to the pages there are) and gives the caller
// the page shown.
void ShowGoodsPage(Client& c, int16_t& page);
// ShowGoodsPage with the page the window's Tag holds.
void ShowCurrentGoodsPage(Client& c);
// Selects tile index as a click on it does.
void selectOneGoods(Client& c, int index);
void ImgPage_Click(Client& c, int index);

// The table's goods button: opens or closes the window.
void Bank_Click(Client& c);
void Bank_MouseMove(Client& c);

void WireGoodsWindow(Client& c);

} // namespace rewards
} // namespace torvelle
