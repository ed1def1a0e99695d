/*
 * Builds one speech bubble per seat: a window cut to its balloon picture by scanning each row for
 * runs of non-key pixels. The window is sized from the picture in twips, placed by seat relative
 * to the table window, and holds a phrase label inset per seat. ShowSpeakBox replaces the seat's
 * entry in c.chat.SpeakBoxes, so each seat holds at most one bubble. HideSpeakBoxes and
 * ClearSpeakBoxes act on every loaded one.
 */
#include "chat/SpeechBubbles.h"

#include "client/Client.h"
#include "view/ControlPictures.h"

#include <cmath>

namespace torvelle::chat {

namespace {

// 15 twips per pixel: the 174-pixel balloon becomes 2610 twips wide.
constexpr double TwipsPerPixel = 15;
// The balloon pictures' sizes in pixels, by seat.
const std::array<QSize, 3> BalloonSizes{QSize(174, 92), QSize(208, 104), QSize(208, 104)};

struct LabelPlace {
    double left, top;
};
// Where the phrase stands in each seat's balloon (twips at scale 1).
constexpr std::array<LabelPlace, 3> PhrasePlaces{{{260, 180}, {570, 580}, {370, 580}}};

// Packs a colour as 0x00BBGGRR with alpha dropped, the form the key colour is compared in.
qint32 colorLong(QRgb rgb) { return qint32(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16)); }

void placeLabel(Client& c, SpeakBox& box, int seat)
{
    const LabelPlace p = PhrasePlaces[std::size_t(seat)];
    auto& label = box.labPhrase;
    label.WordWrap = true;
    // The label is inset by its left offset on both sides and runs to the box's bottom. For
    // example, seat 0 at scale 1 in a 2610-wide box gets left 260 and width 2610 - 520 = 2090.
    label.Move(p.left * c.view.XScale, p.top * c.view.YScale, box.Width - 2 * p.left * c.view.XScale,
               box.Height - p.top * c.view.YScale);
}

} // namespace

QRegion SpeakRegion(const QImage& picture, qint32& keyColor)
{
    QRegion region;
    if (picture.isNull())
        return region;
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    // Any key below 1, including 0 (black in this packing), is replaced by the top-left pixel's
    // colour.
    if (keyColor < 1)
        keyColor = colorLong(img.pixel(0, 0));
    // cols is the last column's index. A run still open there is closed at x = cols, so the last
    // column never enters the region: in a 5-pixel row that is non-key from x = 2, the run is
    // 2..3, width 2.
    const int cols = img.width() - 1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        int start = -1;
        for (int x = 0; x <= cols; ++x) {
            const bool key = colorLong(row[x]) == keyColor;
            if (!key && start == -1)
                start = x;
            if ((key || x >= cols) && start != -1) {
                region += QRect(start, y, x - start, 1);
                start = -1;
            }
        }
    }
    return region;
}

bool CreateSpeakRegion(Client& c, SpeakBox& box, int seat, qint32& keyColor)
{
    // A seat outside 0..2 changes nothing and returns false.
    if (seat < 0 || seat > 2)
        return false;
    box.Tag = QString::number(seat) + QStringLiteral("speak");
    const ui::Picture balloon = view::DesignPicture(c.platform.pictures, QStringLiteral("balloon%1").arg(seat));
    box.Hide();
    box.Picture = balloon;
    // Without its picture the bubble stays a plain rectangle of the balloon's size.
    const QSize size = balloon.isNull() ? BalloonSizes[std::size_t(seat)] : balloon.image.size();
    box.Width = size.width() * TwipsPerPixel;
    box.Height = size.height() * TwipsPerPixel;
    // A null picture gives an empty region and leaves keyColor as it was.
    box.Shape = SpeakRegion(balloon.image, keyColor);
    return true;
}

SpeakBox::Table BubbleTable(const Client& c)
{
    const auto& mf = c.view.MainForm;
    return {mf.Left, mf.Top, mf.Pic1.Top, mf.Pic1.Height, c.view.XScale, c.view.YScale};
}

SpeakBox* ShowSpeakBox(Client& c, int seat)
{
    auto& slot = c.chat.SpeakBoxes[static_cast<std::size_t>(seat)];
    // The seat's old bubble is destroyed before its replacement is made.
    slot.reset();
    slot = std::make_unique<SpeakBox>(c.chat.timers, seat);
    SpeakBox& box = *slot;
    qint32 key = 0;
    if (!CreateSpeakRegion(c, box, seat, key))
        return nullptr;
    box.labPhrase.setCaption(QStringLiteral("  "));
    const SpeakBox::Table t = BubbleTable(c);
    // Both side seats share one top: 11% down the table picture plus 80 scaled twips. Seat 0
    // starts entirely left of x = 0, seat 1 a further 400 scaled twips left, and seat 2 at 11175
    // scaled twips from the table's left.
    const double sideTop = t.top + t.pic1Top + 0.11 * t.pic1Height + 80 * t.yScale;
    switch (seat) {
    case 0: box.Move(-box.Width, t.top + 8550 * t.yScale); break;
    case 1: box.Move(-box.Width - 400 * t.yScale, sideTop); break;
    default: box.Move(t.left + 11175 * t.xScale - 400 * t.yScale, sideTop); break;
    }
    placeLabel(c, box, seat);
    box.SetTopMost(true);
    box.Show();
    return &box;
}

void HideSpeakBoxes(Client& c)
{
    for (auto& box : c.chat.SpeakBoxes)
        if (box && box->isLoaded())
            box->Hide();
}

void ClearSpeakBoxes(Client& c)
{
    for (auto& box : c.chat.SpeakBoxes) {
        if (!box || !box->isLoaded())
            continue;
        // The fade is stopped and the bubble left fully transparent but shown and topmost, so it
        // keeps its place above the table.
        box->tmrFadeIn.setEnabled(false);
        box->SetFormAlpha(0);
        box->Show();
        box->SetTopMost(true);
    }
}

} // namespace torvelle::chat
