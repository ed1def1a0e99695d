/*
 * Shows the pool amount right-aligned on twelve labels, one character each. StepPrizeLabelPopup
 * either writes it in one pass or advances a roll whose state lives in c.rewards: PopupKind counts
 * the positions settled from the right, PopupStep is the digit the unsettled ones show, and
 * PopupStart is the moment of the last step.
 */
#include "rewards/PrizeRoll.h"

#include "client/Client.h"
#include "rewards/RewardPopups.h"

namespace torvelle::rewards {

namespace {

constexpr int LastLabel = 11;
constexpr int Labels = LastLabel + 1;

// The pool as text, its last twelve characters when it is wider.
QString poolText(double value) { return AmountText(value).right(Labels); }

void showLabel(Client& c, int index, const QString& caption)
{
    auto& labels = c.view.MainForm.Lb_prize;
    if (!labels.exists(index))
        return;
    ui::Label& l = labels(index);
    l.setCaption(caption);
    l.Visible = true;
}

void clearLabels(Client& c, int upTo)
{
    auto& labels = c.view.MainForm.Lb_prize;
    for (int i = 0; i <= upTo; ++i)
        if (labels.exists(i)) {
            labels(i).setCaption(QString());
            labels(i).Visible = false;
        }
}

// Character k from the right on its label.
void settle(Client& c, const QString& s, int k) { showLabel(c, LastLabel - k, QString(s[s.size() - 1 - k])); }

void writeAtOnce(Client& c, const QString& s)
{
    clearLabels(c, LastLabel);
    // For "1234", label 11 gets '4', 10 gets '3', 9 gets '2' and 8 gets '1'; labels 0 to 7 stay
    // empty.
    for (int k = 0; k < s.size(); ++k)
        settle(c, s, k);
}

void rollStep(Client& c, const QString& s)
{
    auto& r = c.rewards;
    const int n = int(s.size());
    // Until the first position settles, labels 0 to 9 are cleared each step; labels 10 and 11 are
    // left as they stand.
    if (r.PopupKind == 0)
        clearLabels(c, LastLabel - 2);
    if (r.PopupKind >= n) {
        r.PrizeLabelOn = False;
        return;
    }
    if (r.PopupStep >= 10) {
        settle(c, s, r.PopupKind);
        ++r.PopupKind;
        r.PopupStep = 0;
        return;
    }
    const uint32_t now = c.platform.clock.tickMs();
    // A step only comes once more than 200 ms (digits 0-4) or more than 100 ms (digits 5-9) have
    // passed since the last one.
    if (r.PopupStart.msSince(now) <= (r.PopupStep < 5 ? 200 : 100))
        return;
    for (int k = r.PopupKind; k < n; ++k)
        showLabel(c, LastLabel - k, QString::number(r.PopupStep));
    ++r.PopupStep;
    r.PopupStart = TickStamp(now);
}

} // namespace

void StepPrizeLabelPopup(Client& c)
{
    const QString s = poolText(c.rewards.PopupValue);
    if (c.rewards.PrizeLabelOn)
        rollStep(c, s);
    else
        writeAtOnce(c, s);
}

} // namespace torvelle::rewards
