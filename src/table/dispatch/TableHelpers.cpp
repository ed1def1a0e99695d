/*
 * Shared steps for the dispatcher's branches: pictures loaded by resource number, the continue
 * button, the ticker lines, the wealth label placed for the window's scale, and the reset between
 * hands. ResetForNextHand runs the continue face, the hand clearing, the desk set-up and the
 * game-data reset in that order. It then sets TableReset, which ApplyUserRecord tests so that it
 * does not reset a second time.
 */
#include "dispatch/TableHelpers.h"

#include "connection/HallWindow.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "table/Table.h"
#include "view/Pictures.h"

#include <QTime>

namespace torvelle::dispatch {

namespace {
// Index of the ready button in the AnNiu array and index of its continue picture in AnNiuResId.
constexpr int ContinueButton = 2;
constexpr int ContinueFace = 6;
}

void LoadPic(Table& c, ui::Image& img, int id)
{
    // A null picture means the load failed, and then the image is left untouched.
    const ui::Picture p = view::GetResPic(c.platform.pictures, id, view::kPictureType);
    if (!p.isNull())
        img.setPicture(p);
}

void ShowContinueButton(Table& c)
{
    auto& m = c.view.MainForm;
    if (m.AnNiu.exists(ContinueButton))
        LoadPic(c, m.AnNiu(ContinueButton), c.view.Ids.AnNiuResId[ContinueFace].toInt());
}

void TickerLine0(Table& c, const QString& text, bool clearBoth)
{
    auto& m = c.view.MainForm;
    m.Sysmsg(0).Clear();
    if (clearBoth)
        m.Sysmsg(1).Clear();
    m.Sysmsg(0).AddItem(text);
}

int RelSeat(const Table& c, int seatBit)
{
    // Only the low four bits of the message's seat are compared with this client's seat bit.
    return RelativeSeat(c.table.Players[0].SeatBit, seatBit & 15);
}

void ResetForNextHand(Table& c)
{
    ShowContinueButton(c);
    play::ClearHand(c);
    play::InitDesk(c);
    play::ResetGameData2(c);
    c.dispatch.TableReset = True;
}

void PlaceWealthLabel(Table& c, int64_t v)
{
    auto& m = c.view.MainForm;
    const double sx = c.view.XScale, sy = c.view.YScale;
    const double L = m.Imgwealth.Left, T = m.Imgwealth.Top;
    // Values below 100 (two digits at most) get the larger font and their own offsets; for example
    // v = 99 at scale 1 gives size 18 at L + 54, and v = 100 gives size 13 at L + 52.
    const bool small = v < 100;
    m.lbwealth.FontSize = small ? 18 : 13;
    if (sx >= 1) {
        m.lbwealth.Left = L + (small ? 54 : 52) * sx;
        m.lbwealth.Top = small ? T + 2 * sx : T + 6 * sy;
    } else {
        // Below scale 1 fixed pixel offsets are added to the scaled ones, so the label does not
        // drift into the shrunken image.
        m.lbwealth.Left = small ? L + 52 * sx + 8 : L + 48 * sx + 12;
        m.lbwealth.Top = small ? T : T + 6 * sy;
    }
    m.lbwealth.setCaption(QString::number(v));
}

void ShowTableWealth(Table& c, bool layoutA)
{
    auto& m = c.view.MainForm;
    auto& d = c.dispatch;
    // A zero WealthDouble hides both marks, whatever WealthMul holds.
    if (d.WealthDouble == 0) {
        m.Imgwealth.Visible = false;
        m.lbwealth.Visible = false;
        return;
    }
    const int64_t v = MinPositive(d.WealthMul);
    if (layoutA) {
        PlaceWealthLabel(c, v);
    } else {
        // Layout B keeps the label where it is and changes only its font size and caption.
        const bool big = c.view.XScale >= 1;
        m.lbwealth.FontSize = v < 100 ? (big ? 16 : 15) : (big ? 12 : 11);
        m.lbwealth.setCaption(QString::number(v));
    }
    m.Imgwealth.Visible = true;
    m.lbwealth.Visible = true;
    if (layoutA)
        m.lbwealth.ZOrder(0);
}

void ActivateTable(Table& c)
{
    c.view.MainForm.ZOrder(0);
}

QString TimeText(const Table& c)
{
    const QTime t = c.platform.clock.timeOfDay();
    // The fields are not padded, so 9:05:03 comes out as "9:5:3".
    return QStringLiteral("%1:%2:%3").arg(t.hour()).arg(t.minute()).arg(t.second());
}

void RestoreHallAndQuit(Table& c)
{
    connection::RestoreHallAndEnd(c);
}

} // namespace torvelle::dispatch
