/*
 * Keeps c.rewards.MyBag in step with the server's bag messages and redraws the goods window after
 * each one. Slot 0 of MyBag is a blank entry: the full list rebuilds from it and the change search
 * skips it. A cigarette change also refreshes the chip text and the cigarette count label.
 */
#include "rewards/BagMessages.h"

#include "client/Client.h"
#include "props/ChipStake.h"
#include "props/ItemMessages.h"
#include "rewards/GoodsWindow.h"
#include "wire/NumberText.h"

#include <algorithm>

namespace torvelle::rewards {

namespace {

BagItem entryOf(Client& c, const wire::BagEntry& e)
{
    // GoodsIndex links the item to its goods entry by id.
    return {e.itemId, e.count, int16_t(GoodsIndexById(c.rewards.Goods, e.itemId))};
}

void redraw(Client& c)
{
    splitGoodsInfo(c);
    ShowCurrentGoodsPage(c);
}

// The cigarettes' count changed from old to now.
void cigarettesChanged(Client& c, int32_t old, int32_t now)
{
    const int16_t saved = LoadSavedChip(c);
    const double shown = LeadingNumber(c.view.MainForm.Txt_chip.text());
    // The chip text is refreshed when the count fell below the shown chip, or rose while the shown
    // chip differs from the saved one. For example, old 10, now 4 and shown 8 refreshes.
    if ((old > now && shown > now) || (old < now && shown != saved))
        RefreshChipText(c, false);
    if (old > now)
        c.play.NoChipAsk = True;
    c.view.MainForm.Lb_mysmoke.setCaption(QString::number(now));
}

} // namespace

void Cmd85_BagList(Client& c, const wire::BagList& m)
{
    auto& bag = c.rewards.MyBag;
    bag.assign(1, BagItem{});
    for (const wire::BagEntry& e : m.entries)
        bag.push_back(entryOf(c, e));
    ui::Image& bank = c.view.MainForm.Bank;
    if (!(bank.Visible && bank.Enabled)) {
        bank.Enabled = true;
        bank.Visible = true;
        bank.ZOrder(0);
    }
    redraw(c);
    // The cigarette count is read from the rebuilt bag, so it must come after the rebuild.
    c.view.MainForm.Lb_mysmoke.setCaption(QString::number(GetMyItemCount(c.rewards, ItemCigarette)));
    RefreshChipText(c, false);
    Send95(c);
}

void Cmd86_BagChange(Client& c, const wire::BagChange& m)
{
    auto& bag = c.rewards.MyBag;
    // A count of 0 removes a known item, and an unknown item is added only with a positive count.
    // old stays 0 for a new item.
    const auto it = std::find_if(bag.begin() + 1, bag.end(), [&](const BagItem& b) { return b.ItemId == m.item.itemId; });
    int32_t old = 0;
    if (it != bag.end()) {
        old = it->Count;
        if (m.item.count == 0)
            bag.erase(it);
        else
            it->Count = m.item.count;
    } else if (m.item.count > 0) {
        bag.push_back(entryOf(c, m.item));
    }
    redraw(c);
    if (m.item.itemId == ItemCigarette)
        cigarettesChanged(c, old, m.item.count);
}

} // namespace torvelle::rewards
