#include "rewards/RewardPopups.h"

#include "client/Client.h"
#include "connection/Senders.h"
#include "play/ScoreWindow.h"
#include "rewards/JadeBanner.h"
#include "wire/ClientMessages.h"

namespace torvelle::rewards {

namespace {

constexpr int64_t StepGapMs = 2000;
// The amount banner's digit pictures: 0 to 10, the rightmost is 10.
constexpr int LastAmountDigit = 10;

uint32_t now(Client& c) { return c.platform.clock.tickMs(); }

// Stopped where it stands and hidden.
void stopAndHide(ui::APNG& k)
{
    k.Pause();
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
    play::ShowScoreWindow(c);
    c.boards.Score.Visible = true;
}

void hideAmountBanner(Client& c)
{
    for (auto& digit : c.view.MainForm.APNG_prizenum)
        stopAndHide(digit);
    stopAndHide(c.view.MainForm.APNG_prize);
    c.rewards.AmountPopupOn = False;
}

void hideJadeBanner(Client& c)
{
    auto& m = c.view.MainForm;
    stopAndHide(m.APNG_Jadefinish);
    stopAndHide(m.APNG_JadeKuang);
    for (auto& digit : m.APNG_JadeNum)
        stopAndHide(digit);
    c.rewards.JadeGainOn = False;
    m.Pic_Jadetask.Visible = false;
}

// The banner frame glows on, 200 ms a cell.
void showAmountFrame(ui::APNG& frame)
{
    showInFront(frame);
    frame.Start(-1, 200);
}

void startAmountBanner(Client& c)
{
    c.rewards.AmountStepTime = {};
    c.rewards.AmountStep = 0;
    c.rewards.AmountPopupOn = True;
    showAmountFrame(c.view.MainForm.APNG_prize);
}

// The digit a character of an amount shows; 0 for one that is no digit.
int digitOf(QChar ch) { return ch.isDigit() ? ch.digitValue() : 0; }

// The amount's characters from the right with their digit pictures from the
// rightmost; an amount wider than the banner keeps its last eleven.
template <class Step>
void forAmountDigits(Client& c, Step step)
{
    auto& digits = c.view.MainForm.APNG_prizenum;
    const QString text = AmountText(c.rewards.AmountValue);
    for (int k = 0; k < text.size() && k <= LastAmountDigit; ++k)
        if (digits.exists(LastAmountDigit - k))
            step(digits(LastAmountDigit - k), digitOf(text[text.size() - 1 - k]));
}

void showScoreIfDue(Client& c)
{
    if (!c.rewards.ScoreFormDue)
        return;
    showScoreForm(c);
    c.rewards.ScoreFormDue = False;
}

// The amount banner with the amount's digits at rest: the characters of the
// amount from the right on the digit pictures from the rightmost; an amount
// wider than the banner shows its last eleven characters.
void showFinalAmount(Client& c)
{
    auto& m = c.view.MainForm;
    if (!m.APNG_prize.Visible)
        showAmountFrame(m.APNG_prize);
    for (auto& digit : m.APNG_prizenum)
        stopAndHide(digit);
    forAmountDigits(c, [](ui::APNG& digit, int value) {
        digit.Pause(value);
        if (!digit.Visible)
            showInFront(digit);
    });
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
        stopAndHide(digit);
    ShowJadeDigits(c);
    c.rewards.JadeDigitsOn = False;
    return true;
}

// False when the full send ring refused the frame.
bool sendContinue(Client& c)
{
    return connection::SendFrame(c, wire::EncodeContinue(c.table.Players[0].SeatBit));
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
    if (!r.ScoreFormDue || r.ScoreDueTime.msSince(now(c)) <= StepGapMs)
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
        stopAndHide(m.APNG_prizenum(0));
    stopAndHide(m.APNG_prize);
    r.AmountPopupOn = False;
    showScoreForm(c);
    r.ScoreFormDue = False;
}

void StepAmountDigits(Client& c)
{
    auto& r = c.rewards;
    if (r.DigitsTime.msSince(now(c)) < StepGapMs)
        return;
    if (r.AmountDigits) {
        hideJadeBanner(c);
        showFinalAmount(c);
        r.DigitsTime = TickStamp(now(c));
    } else if (r.ScoreFormDue) {
        hideAmountBanner(c);
        showScoreIfDue(c);
        r.DigitsTime = TickStamp(now(c));
    } else {
        hideJadeBanner(c);
        hideAmountBanner(c);
        // A continue frame the ring refused is sent again a step later.
        if (sendContinue(c))
            r.DigitsOn = False;
        else
            r.DigitsTime = TickStamp(now(c));
    }
}

void FinishAmountDigits(Client& c)
{
    auto& r = c.rewards;
    const TickStamp t(now(c));
    if (r.JadeDigitsOn) {
        if (!showFinalJade(c))
            return;
    } else if (r.AmountDigits) {
        showFinalAmount(c);
    }
    r.DigitsOn = True;
    r.DigitsTime = t;
}

namespace {

// The banner's first tick: the frame glows, the used digits show from a
// random digit and spin slowly.
void beginAmountSpin(Client& c)
{
    auto& m = c.view.MainForm;
    if (!m.APNG_prize.Visible)
        showAmountFrame(m.APNG_prize);
    forAmountDigits(c, [&c](ui::APNG& digit, int) {
        if (!digit.Visible) {
            digit.Pause(int(c.platform.random.rnd() * 9));
            showInFront(digit);
        }
        digit.Start(-1, 100);
    });
}

void nextAmountStep(Client& c, uint8_t step)
{
    c.rewards.AmountStep = step;
    c.rewards.AmountStepTime = TickStamp(now(c));
}

} // namespace

void StepAmountPopup(Client& c)
{
    auto& r = c.rewards;
    if (!r.AmountDigits) {
        r.AmountPopupOn = False;
        return;
    }
    const int64_t since = r.AmountStepTime.msSince(now(c));
    switch (r.AmountStep) {
    case 0:
        beginAmountSpin(c);
        return nextAmountStep(c, 1);
    case 1:
        if (since > 1000) {
            forAmountDigits(c, [](ui::APNG& digit, int) { digit.Start(-1, 50); });
            nextAmountStep(c, 5);
        }
        return;
    case 5:
        if (since > 2000)
            nextAmountStep(c, 10);
        return;
    case 10:
        forAmountDigits(c, [](ui::APNG& digit, int value) { digit.Pause(value); });
        return nextAmountStep(c, 11);
    case 11:
        if (since > 5000) {
            hideAmountBanner(c);
            r.AmountDigits = False;
            showScoreIfDue(c);
        }
        return;
    default:
        return;
    }
}

void EndJadeGain(Client& c)
{
    auto& r = c.rewards;
    if (r.JadeGainTime.msSince(now(c)) < 5000)
        return;
    hideJadeBanner(c);
    if (r.AmountDigits)
        startAmountBanner(c);
    else
        showScoreIfDue(c);
    r.JadeDigitsOn = False;
}

} // namespace torvelle::rewards
