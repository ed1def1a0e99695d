#pragma once
// The jade exchange window: the built-in catalogue of twenty prizes that
// jade buys on the web site, eight a page, with the exchange and VIP links.
// It is loaded at start-up, hidden, and only hidden afterwards.
#include "ui/ControlArray.h"
#include "ui/Form.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace torvelle {
struct Client;
namespace rewards {

struct ExchangePrize {
    QStringList texts;   // the name, the price, an optional third line
    int16_t picture = 0;
};

class ExchangeForm : public ui::Form {
public:
    static constexpr int Slots = 8;
    ExchangeForm();

    ui::Image scroll{*this, "scroll"};
    ui::ControlArray<ui::Image> exchangelist{"exchangelist"};
    ui::ControlArray<ui::Label> title1{"title1"};
    ui::ControlArray<ui::Label> title2{"title2"};
    ui::Image pageDown{*this, "pageDown"};
    ui::Image pageUp{*this, "pageUp"};
    ui::Label page{*this, "page"};
    ui::Image exchange{*this, "exchange"};
    ui::Image ImgOpenvip{*this, "ImgOpenvip"};
    ui::Image Imgclose{*this, "Imgclose"};

    std::array<ExchangePrize, 20> PrizeList{};
    int32_t LastPrizeIndex = 0;
    int16_t PageCount = 0;
    int16_t CurPage = 1;
    // A drag of the window by its surface, from the press point (pixels).
    bool Dragging = false;
    double PressX = 0, PressY = 0;
    // The window has been shown once (it is centred over the table then).
    bool EverShown = false;
};

// The window with its handlers, for the slot that loads it.
std::unique_ptr<ExchangeForm> MakeExchangeForm(Client& c);
// The table's jade exchange button: shows a hidden window, hides a shown one.
void ImgJadeExch_MouseUp(Client& c);
void ImgJadeExch_MouseMove(Client& c);
// Loads the window on its first call; hides it.
void HideExchangeWindow(Client& c);
void ShowPrizePage(Client& c, int page);
void pageDown_Click(Client& c);
void pageUp_Click(Client& c);
// The handlers of the window's controls and of the table's button.
void WireExchangeWindow(Client& c);

} // namespace rewards
} // namespace torvelle
