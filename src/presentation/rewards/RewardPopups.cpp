#include "rewards/RewardPopups.h"

#include "client/Client.h"
#include "connection/Senders.h"
#include "rewards/PendingServices.h"
#include "wire/ClientMessages.h"

namespace torvelle::rewards {

namespace {

constexpr int64_t StepGapMs = 2000;
// The amount banner's digit pictures: 0 to 10, the rightmost is 10.
constexpr int LastAmountDigit = 10;

int64_t now(Client& c) { return c.platform.clock.tickMs(); }

void hideIfVisible(ui::Control& k)
{
    if (k.Visible)
        k.Visible = false;
}

void showInFront(ui::Control& k)
{
    k.Visible = true;
    k.ZOrder(0);
}

void showScoreForm(Client& c)
{
    c.boards.Score.Show(0, &c.view.MainForm);
    c.boards.Score.Visible = true;
}

void hideAmountBanner(Client& c)
{
    for (auto& digit : c.view.MainForm.APNG_prizenum)
        hideIfVisible(digit);
    c.view.MainForm.APNG_prize.Visible = false;
    c.rewards.AmountPopupOn = False;
}

void hideJadeBanner(Client& c)
{
    auto& m = c.view.MainForm;
    m.APNG_Jadefinish.Visible = false;
    m.APNG_JadeKuang.Visible = false;
    for (auto& digit : m.APNG_JadeNum)
        digit.Visible = false;
    c.rewards.JadeGainOn = False;
    m.Pic_Jadetask.Visible = false;
}

void startAmountBanner(Client& c)
{
    c.rewards.AmountStepTime = 0;
    c.rewards.AmountStep = 0;
    c.rewards.AmountPopupOn = True;
    showInFront(c.view.MainForm.APNG_prize);
}

// The amount banner with the amount's digits at rest: the characters of the
// amount from the right on the digit pictures from the rightmost; an amount
// wider than the banner shows its last eleven characters.
void showFinalAmount(Client& c)
{
    auto& m = c.view.MainForm;
    if (!m.APNG_prize.Visible)
        showInFront(m.APNG_prize);
    for (auto& digit : m.APNG_prizenum)
        hideIfVisible(digit);
    const QString text = AmountText(c.rewards.AmountValue);
    for (int k = 0; k < text.size() && k <= LastAmountDigit; ++k) {
        if (!m.APNG_prizenum.exists(LastAmountDigit - k))
            continue;
        auto& digit = m.APNG_prizenum(LastAmountDigit - k);
        if (!digit.Visible)
            showInFront(digit);
    }
    c.rewards.AmountDigits = False;
}

// The jade digits at rest; false when there are fewer digit pictures than
// characters of the jade count.
bool showFinalJade(Client& c)
{
    auto& digits = c.view.MainForm.APNG_JadeNum;
    const QString& text = c.rewards.JadeAmount;
    const int h = digits.ubound();
    if (h < text.size() - 1)
        return false;
    for (auto& digit : digits)
        digit.Visible = false;
    for (int k = 0; k < text.size(); ++k)
        if (digits.exists(h - k))
            showInFront(digits(h - k));
    c.rewards.JadeDigitsOn = False;
    return true;
}

void sendContinue(Client& c)
{
    connection::SendFrame(c, wire::EncodeContinue(c.table.Players[0].SeatBit));
}

} // namespace

QString AmountText(double amount) { return QString::number(amount, 'g', 15); }

void StepRewardPopups(Client& c)
{
    const auto& r = c.rewards;
    if (r.AmountPopupOn)
        StepAmountPopup(c);
    if (r.JadeGainOn)
        EndJadeGain(c);
    if (r.ScoreFormDue)
        ShowScoreAfterPopups(c);
    if (r.DigitsOn)
        StepAmountDigits(c);
}

void ShowScoreAfterPopups(Client& c)
{
    auto& r = c.rewards;
    auto& m = c.view.MainForm;
    if (!r.ScoreFormDue || now(c) - r.ScoreDueTime <= StepGapMs)
        return;
    if (!m.APNG_prize.Visible && r.AmountDigits && !r.JadeDigitsOn) {
        // The amount banner shows the board when it ends.
        startAmountBanner(c);
        hideJadeBanner(c);
        return;
    }
    if (r.JadeDigitsOn || r.AmountDigits || r.DigitsOn)
        return;
    if (m.APNG_prizenum.exists(0))
        hideIfVisible(m.APNG_prizenum(0));
    m.APNG_prize.Visible = false;
    r.AmountPopupOn = False;
    showScoreForm(c);
    r.ScoreFormDue = False;
}

void StepAmountDigits(Client& c)
{
    auto& r = c.rewards;
    if (now(c) - r.DigitsTime < StepGapMs)
        return;
    if (r.AmountDigits) {
        hideJadeBanner(c);
        showFinalAmount(c);
        r.DigitsTime = now(c);
    } else if (r.ScoreFormDue) {
        hideAmountBanner(c);
        showScoreForm(c);
        r.ScoreFormDue = False;
        r.DigitsTime = now(c);
    } else {
        hideJadeBanner(c);
        hideAmountBanner(c);
        r.DigitsOn = False;
        sendContinue(c);
    }
}

void FinishAmountDigits(Client& c)
{
    auto& r = c.rewards;
    const int64_t t = now(c);
    if (r.JadeDigitsOn) {
        if (!showFinalJade(c))
            return;
    } else if (r.AmountDigits) {
        showFinalAmount(c);
    }
    r.DigitsOn = True;
    r.DigitsTime = t;
}

} // namespace torvelle::rewards
