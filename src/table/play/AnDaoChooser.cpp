/*
 * Runs the chooser for the triplets a shown hand keeps hidden. OpenAnDaoChooser rebuilds the form,
 * sets its pictures, centres it over the table and calls anDaoDiaoPai to lay out up to four
 * candidates from AnDaoCands. A click on a tile toggles its AnDaoSel entry and its frame. OK
 * copies the selected candidates into AnDaoChosen, and with none selected it takes the cancel
 * path. Both buttons end in SendAndClose, which sends the claim, clears the candidates, hides the
 * clock and claim bar and unloads the form. Each handler returns at once while Blocked holds, and
 * a close waits while the send ring has no room for one message.
 */
#include "play/AnDaoChooser.h"

#include "connection/Senders.h"
#include "play/Claims.h"
#include "play/OwnedWindows.h"
#include "table/Table.h"
#include "view/ControlPictures.h"

#include <algorithm>

namespace torvelle::play {
namespace {

// Caps both the candidates laid out and the selections copied; it matches the four entries of
// AnDaoSel and the positions anDaoDiaoPai computes.
constexpr int MaxCandidates = 4;

// Load handler: the buttons are resized to 70 by 30 here, overriding the 29 height the constructor
// gave them.
void Form_Load(Table& c, AnDaoForm& f)
{
    f.Picture = DesignPicture(c, QStringLiteral("andao"));
    f.imgOK.Width = 70;
    f.imgOK.Height = 30;
    f.imgCancel.Width = 70;
    f.imgCancel.Height = 30;
}

// The declaration goes out with the chosen triplets (none on a cancel); the
// clock and the claim bar go, and the window closes.
void SendAndClose(Table& c)
{
    TableState& t = c.table;
    auto& mf = c.view.MainForm;
    t.LiangSend = True;
    // Action 0 with three zero tiles; AnDaoChosen and AnDaoChosenCount are left as imgOK_Click
    // filled them, or as anDaoDiaoPai reset them on a cancel.
    SendClaim(c, 0, {0, 0, 0});
    // Clearing the candidates means a chooser opened later shows nothing until new candidates
    // arrive.
    t.AnDaoCount = 0;
    t.AnDaoCands = {};
    mf.Number.Visible = false;
    mf.Time_Img.Visible = false;
    // Claim bar buttons 0 to 5; only the ones that exist are touched.
    for (int k = 0; k <= 5; ++k)
        if (mf.Operation.exists(k))
            mf.Operation(k).Visible = false;
    // After Unload, Blocked is true, so clicks still queued for this form do nothing. The next
    // frmAnDao.get() builds a new form.
    c.frmAnDao.Unload();
}

// Every click handler starts with this check, so no handler acts outside a running hand or on a
// form that is not loaded.
bool Blocked(const Table& c) { return !c.conn.HandRunning || !c.frmAnDao.isLoaded(); }

// Closing sends the declaration: while the send ring cannot take it the
// chooser stays as it is, its countdown trying again.
bool CannotClose(Table& c) { return Blocked(c) || !connection::RoomToSend(c, 1); }

} // namespace

// Only element 0 of each control array is created here; anDaoDiaoPai loads more. The frame starts
// hidden and is shown only when its candidate is selected.
AnDaoForm::AnDaoForm() : ui::Form(QStringLiteral("frmAnDao"))
{
    ScaleMode = ui::ScalePixels;
    Width = 306 * 15;
    Height = 219 * 15;
    ui::Image& frame = Image1.create(0, *this);
    frame.Move(32, 80, 56, 72);
    frame.Stretch = true;
    frame.Visible = false;
    ui::Image& tile = Image_pai.create(0, *this);
    tile.Move(35, 84, 49, 65);
    tile.Stretch = true;
    imgOK.Move(42, 168, 70, 29);
    imgCancel.Move(176, 168, 70, 29);
    imgOK.MousePointer = 99;
    imgCancel.MousePointer = 99;
}

// The handlers hold c and the form by reference. The form lives on the heap behind the returned
// pointer, and c must outlive the form.
std::unique_ptr<AnDaoForm> MakeAnDaoForm(Table& c)
{
    auto f = std::make_unique<AnDaoForm>();
    AnDaoForm& form = *f;
    form.onLoad = [&c, &form] { Form_Load(c, form); };
    form.Image_pai.onClick = [&c](int i) { Image_pai_Click(c, i); };
    form.imgOK.onClick = [&c] { imgOK_Click(c); };
    form.imgCancel.onClick = [&c] { imgCancel_Click(c); };
    return f;
}

void OpenAnDaoChooser(Table& c)
{
    // A chooser the prompt reset only hid is built afresh.
    c.frmAnDao.Unload();
    // get() builds the form through MakeAnDaoForm after the Unload above, so the button and frame
    // pictures go onto fresh controls.
    AnDaoForm& f = c.frmAnDao.get();
    f.imgOK.setPicture(DesignPicture(c, QStringLiteral("andao-ok")));
    f.imgCancel.setPicture(DesignPicture(c, QStringLiteral("andao-cancel")));
    f.Image1(0).setPicture(DesignPicture(c, QStringLiteral("andao-frame")));
    CentreOverTable(c, f);
    f.Show(0, &c.view.MainForm);
    anDaoDiaoPai(c);
    f.Visible = true;
}

// peek() never creates a form, so asking this question cannot build a chooser.
bool AnDaoChooserOpen(const Table& c)
{
    const AnDaoForm* f = c.frmAnDao.peek();
    return f && f->Visible;
}

// Resets every selection, then loads frames and tiles 1 to n-1 when they are missing, with new
// frames hidden. It positions them centred, then loads each candidate's standing picture. n is
// clamped to 0 through 4, so a count above four shows four and a negative count shows none.
void anDaoDiaoPai(Table& c)
{
    TableState& t = c.table;
    AnDaoForm& f = c.frmAnDao.get();
    const int n = std::clamp<int>(t.AnDaoCount, 0, MaxCandidates);
    t.AnDaoChosenCount = 0;
    t.AnDaoChosen = {};
    f.AnDaoSel = {};
    for (int i = 1; i < n; ++i) {
        if (f.Image_pai.exists(i))
            continue;
        f.Image_pai.Load(i);
        f.Image1.Load(i).Visible = false;
    }
    for (int i = 0; i < n; ++i) {
        ui::Image& frame = f.Image1(i);
        // Centres n frames 64 pixels apart. For n = 2: i=0 gives 0+64+32 = 96 and i=1 gives 160.
        // For n = 4 the lefts are 32, 96, 160 and 224.
        frame.Move(64 * i + 32 * (4 - n) + 32, 80, 56, 72);
        f.Image_pai(i).Move(frame.Left + 4, 84, 49, 65);
    }
    for (int i = 0; i < n; ++i) {
        ui::Image& tile = f.Image_pai(i);
        const int entry = TileEntry(t.AnDaoCands[static_cast<std::size_t>(i)].Tile, 4);
        bool ok = false;
        // When the table entry does not parse as a number, the tile keeps its old picture but is
        // still made visible.
        const int id = c.view.Ids.MJResId[static_cast<std::size_t>(entry)].toInt(&ok);
        if (ok)
            view::LoadResPic(c.platform.pictures, id, view::kPictureType, tile);
        tile.Visible = true;
        tile.ZOrder(0);
    }
}

void Image_pai_Click(Table& c, int index)
{
    // The index is checked against the array size, not against AnDaoCount.
    if (Blocked(c) || index < 0 || index >= MaxCandidates)
        return;
    // A lone candidate's click is the OK itself: while the declaration
    // cannot go out, the chooser stays as it was.
    if (c.table.AnDaoCount == 1 && CannotClose(c))
        return;
    AnDaoForm& f = c.frmAnDao.get();
    auto& sel = f.AnDaoSel[static_cast<std::size_t>(index)];
    sel = !sel;
    if (f.Image1.exists(index))
        f.Image1(index).Visible = !f.Image1(index).Visible;
    // The toggle above has already been applied, but imgOK_Click forces candidate 0 to selected
    // anyway.
    if (c.table.AnDaoCount == 1)
        imgOK_Click(c);
}

void imgOK_Click(Table& c)
{
    if (CannotClose(c))
        return;
    TableState& t = c.table;
    AnDaoForm& f = c.frmAnDao.get();
    t.AnDaoTimer = False;
    // A lone candidate is always sent as chosen, whatever its toggle state.
    if (t.AnDaoCount == 1) {
        f.AnDaoSel[0] = true;
        f.Image1(0).Visible = true;
    }
    // Copies in candidate order. With candidates 1 and 3 selected, Chosen[0] = Cands[1], Chosen[1]
    // = Cands[3] and the count is 2.
    for (int i = 0; i < MaxCandidates; ++i) {
        if (!f.AnDaoSel[static_cast<std::size_t>(i)] || t.AnDaoChosenCount >= MaxCandidates)
            continue;
        t.AnDaoChosen[static_cast<std::size_t>(t.AnDaoChosenCount)] = t.AnDaoCands[static_cast<std::size_t>(i)];
        ++t.AnDaoChosenCount;
    }
    // Nothing selected: the cancel path runs. Its CannotClose check has already passed above.
    if (t.AnDaoChosenCount == 0) {
        imgCancel_Click(c);
        return;
    }
    SendAndClose(c);
}

// Sends with AnDaoChosenCount still at the zero anDaoDiaoPai set, so no triplet is declared
// hidden.
void imgCancel_Click(Table& c)
{
    if (CannotClose(c))
        return;
    c.table.AnDaoTimer = False;
    SendAndClose(c);
}

} // namespace torvelle::play
