/*
 * Runs the emoticon picker and the seat emoticons. The picker shows eight emoticons a page over
 * three pages, loads each page's GIFs from the resources, and swaps its page buttons' pictures for
 * the first page, a middle page, the last page and hover. A click on a picker emoticon checks the
 * gold and a 7-second wait. It then sends an emoticon frame, whispered when a target is chosen,
 * and plays the emoticon at the own seat. ShowSeatEmoticon places the three seat players by the
 * layout scale, loads the GIF, raises DBQS_flag and resets DBQS_Num.
 */
#include "chat/Emoticons.h"

#include "chat/ChatBox.h"
#include "chat/ChatButtons.h"
#include "chat/SysMessages.h"
#include "client/Client.h"
#include "connection/Senders.h"
#include "dispatch/TableHelpers.h"
#include "view/ControlPictures.h"
#include "wire/NumberText.h"

namespace torvelle::chat {

namespace {

constexpr int EmoticonSize = 65;
constexpr int LastPage = 3;
constexpr int GoldNeeded = 1000;
constexpr uint32_t WaitMs = 7000;

struct Place {
    double left, top;
};
// These are positions at full scale, indexed by seat; PlaceEmoticonPlayers multiplies them by
// XScale and YScale.
constexpr std::array<Place, 3> SeatEmoticonPos{{{510, 441}, {197, 341}, {752, 262}}};

// The pictures of the picker's caption and page buttons.
enum PickerPicture {
    CaptionNormal = 767, CaptionOpened = 768,
    PrevNormal = 769, PrevHover = 771, PrevFirstPage = 772,
    NextNormal = 773, NextHover = 775, NextLastPage = 776,
};

// The picker's places in its pixels: four players a row, two rows.
constexpr int PlayerSide = 80, PlayerLeft = 10, PlayerTop = 26, PlayerStep = 84;

void load(Client& c, ui::Image& img, int id) { dispatch::LoadPic(c, img, id); }

void layOutPicker(EmoticonPicker& f)
{
    f.Img_dd.Move(0, 0, 349, 24);
    // Four per row: i = 5 falls in column 1 and row 1, giving left 94 and top 110.
    for (int i = 0; i < EmoticonPicker::Players; ++i)
        f.ucAni_DBQ(i).Move(PlayerLeft + (i % 4) * PlayerStep, PlayerTop + (i / 4) * PlayerStep, PlayerSide,
                            PlayerSide);
    f.Cmd_Dpp.Move(120, 192, 40, 20);
    f.Lbl_Dcp.Move(164, 194, 20, 16);
    f.Lbl_Dcp.Alignment = ui::AlignCenter;
    f.Cmd_Dnp.Move(188, 192, 40, 20);
}

// The players of the page: ids from first on, as many as there are.
void fillPage(Client& c, EmoticonPicker& f, int page)
{
    for (auto& player : f.DBQ)
        player->setAnimatedGIF({});
    // Page 2 covers ids 9 to 16. The loop also stops at EmoticonCount, so places past it stay
    // empty after the clear above.
    const int first = (page - 1) * EmoticonPicker::Players + 1;
    for (int i = 0; i < EmoticonPicker::Players && first + i <= EmoticonCount; ++i)
        f.DBQ[std::size_t(i)]->LoadAnimatedGIF_Array(
            c.platform.pictures.resourceData(EmoticonGif(first + i), QStringLiteral("GIF")));
}

void turnTo(Client& c, EmoticonPicker& f, int page)
{
    fillPage(c, f, page);
    f.EmoticonPage = int16_t(page);
    f.Lbl_Dcp.setCaption(QString::number(page));
    setPagebtnImg(c, f, page);
}

void hoverButton(Client& c, ui::Image& button, int hover)
{
    if (button.Enabled && LeadingNumber(button.Tag) == 0) {
        button.Tag = QStringLiteral("1");
        load(c, button, hover);
    }
}

void Form_MouseMove(Client& c, EmoticonPicker& f)
{
    // When the mouse reaches the form itself, each lit button gets Tag "0" and its normal picture
    // back, so the next hover can light it again.
    for (auto [button, normal] : {std::pair{&f.Cmd_Dnp, int(NextNormal)}, std::pair{&f.Cmd_Dpp, int(PrevNormal)}}) {
        if (button->Enabled && LeadingNumber(button->Tag) == 1) {
            button->Tag = QStringLiteral("0");
            load(c, *button, normal);
        }
    }
}

// The 7 seconds since the last sent emoticon are over (or none was sent).
bool waitOver(const Client& c)
{
    return c.play.DBQ_click_time.msSince(c.platform.clock.tickMs()) >= WaitMs;
}

} // namespace

void PlaceEmoticonPlayers(Client& c)
{
    auto& players = c.view.MainForm.ucAni_BBQS;
    for (int i = 0; i < 3; ++i) {
        if (!players.exists(i))
            continue;
        const Place p = SeatEmoticonPos[std::size_t(i)];
        // The size of 65 scales with the layout in both directions.
        players(i).Move(p.left * c.view.XScale, p.top * c.view.YScale, EmoticonSize * c.view.XScale,
                        EmoticonSize * c.view.YScale);
    }
}

bool ShowSeatEmoticon(Client& c, int seat, int id)
{
    // The players are placed on every call, so a changed layout scale applies before the emoticon
    // plays.
    PlaceEmoticonPlayers(c);
    // An id or seat outside its range plays nothing and returns false; the receiver then sets no
    // blink.
    if (id < 1 || id > EmoticonCount || seat < 0 || seat > 2)
        return false;
    c.chat.Emoticons[std::size_t(seat)].LoadAnimatedGIF_Array(
        c.platform.pictures.resourceData(EmoticonGif(id), QStringLiteral("GIF")));
    c.play.DBQS_flag = True;
    c.play.DBQS_Num = 0;
    return true;
}

void LoadEmoticonPicker(Client& c, EmoticonPicker& f)
{
    f.Width = 5235;
    f.Height = 3225;
    f.Picture = view::DesignPicture(c.platform.pictures, QStringLiteral("biaoqing"));
    layOutPicker(f);
    for (int i = 0; i < EmoticonPicker::Players; ++i)
        f.DBQ[std::size_t(i)]->attach(&f.ucAni_DBQ(i));
    load(c, f.Img_dd, CaptionNormal);
    setPagebtnImg(c, f, 1);
    fillPage(c, f, 1);
    f.EmoticonPage = 1;
    f.Lbl_Dcp.setCaption(QStringLiteral("1"));
    f.Cmd_Dpp.Enabled = false;
}

void setPagebtnImg(Client& c, EmoticonPicker& f, int cPage)
{
    // Pages 3 and 2 are chosen by EmoticonPage and page 1 by cPage; turnTo sets EmoticonPage
    // before calling, so both agree there.
    if (f.EmoticonPage == LastPage) {
        f.Cmd_Dnp.Enabled = false;
        load(c, f.Cmd_Dnp, NextLastPage);
        f.Cmd_Dpp.Enabled = true;
        load(c, f.Cmd_Dpp, PrevNormal);
    } else if (f.EmoticonPage == 2) {
        f.Cmd_Dnp.Enabled = f.Cmd_Dpp.Enabled = true;
        load(c, f.Cmd_Dpp, PrevNormal);
        load(c, f.Cmd_Dnp, NextNormal);
    } else if (cPage == 1) {
        f.Cmd_Dpp.Enabled = false;
        load(c, f.Cmd_Dpp, PrevFirstPage);
        f.Cmd_Dnp.Enabled = true;
        load(c, f.Cmd_Dnp, NextNormal);
    }
    // Both Tags go back to "0" so that the next hover lights the buttons again.
    f.Cmd_Dpp.Tag = f.Cmd_Dnp.Tag = QStringLiteral("0");
}

void Cmd_Dnp_Click(Client& c, EmoticonPicker& f)
{
    if (f.EmoticonPage < LastPage)
        return turnTo(c, f, f.EmoticonPage + 1);
    // At the last page, a click turns no page and only clears the page's players.
    for (auto& player : f.DBQ)
        player->setAnimatedGIF({});
}

void Cmd_Dpp_Click(Client& c, EmoticonPicker& f)
{
    if (f.EmoticonPage > 1)
        return turnTo(c, f, f.EmoticonPage - 1);
    for (auto& player : f.DBQ)
        player->setAnimatedGIF({});
}

void ucAni_DBQ_Click(Client& c, int index)
{
    // A balance of exactly 1000 gold is refused too.
    if (c.dispatch.Users[0].Gold <= GoldNeeded) {
        QString line = QStringLiteral("您的金币低于1000，不能发送表情!");
        AddSysMsg(c, line);
        return;
    }
    // Clicks inside the wait are ignored without a notice.
    if (!waitOver(c))
        return;
    auto& picker = c.chat.frmBiaoqing.get();
    const TickStamp now(c.platform.clock.tickMs());
    // Example: page 2 and index 3 give id 12.
    const int id = (picker.EmoticonPage - 1) * EmoticonPicker::Players + index + 1;
    if (index < 0 || index >= EmoticonPicker::Players || id < 1 || id > EmoticonCount) {
        c.play.DBQ_click_time = now;   // an empty place starts the wait too
        return;
    }
    wire::ChatOut out = OwnChat(c, wire::ChatKindEmoticon);
    out.number = int16_t(id);
    // The seat bit is added only while a prefix stands, matching ComposeBoxLine.
    if (!c.chat.WhisperPrefix.isEmpty())
        out.whisperSeat = c.chat.WhisperSeat;
    // A frame the full ring refused leaves all as it was.
    const auto frame = wire::EncodeChat(out);
    if (frame && !connection::SendFrame(c, *frame))
        return;
    // The wait starts only once the frame has been taken, or when no frame was made.
    c.play.DBQ_click_time = now;
    // The whisper target ends with the emoticon; the box's text is left as it is.
    c.chat.WhisperPrefix.clear();
    ShowSeatEmoticon(c, 0, id);
    picker.Hide();
}

void imgword1_Click(Client& c)
{
    // The other two windows are hidden only when already loaded, so this click never creates them.
    if (c.chat.Talk.isLoaded())
        c.chat.Talk->Hide();
    if (c.chat.huifu.isLoaded())
        c.chat.huifu->Hide();
    auto& picker = c.chat.frmBiaoqing.get();
    // A second click on the button closes the open picker.
    if (picker.Visible) {
        picker.Hide();
        return;
    }
    // On a full-size layout the picker opens at 0.57 of Pic1's height plus 30 scaled units; on
    // smaller ones, at 0.47 of the window's height.
    PlaceOverPic1(c, picker, 0.57, 30 * c.view.YScale, 0.47, 30 * c.view.YScale);
    // While the picker is open, the caption is disabled and shows its opened picture.
    picker.Img_dd.Enabled = false;
    load(c, picker.Img_dd, CaptionOpened);
    picker.Show(0, &c.view.MainForm);
    picker.Visible = true;
}

void imgword1_MouseMove(Client& c)
{
    LightChatButton(c, c.view.MainForm.imgword1, 662);
}

void WireEmoticonPicker(Client& c, EmoticonPicker& f)
{
    Client* cl = &c;
    EmoticonPicker* p = &f;
    // The layout, the players and the first page are built when the picker loads.
    f.onLoad = [cl, p] { LoadEmoticonPicker(*cl, *p); };
    f.ucAni_DBQ.onClick = [cl](int i) { ucAni_DBQ_Click(*cl, i); };
    f.Cmd_Dnp.onClick = [cl, p] { Cmd_Dnp_Click(*cl, *p); };
    f.Cmd_Dpp.onClick = [cl, p] { Cmd_Dpp_Click(*cl, *p); };
    f.Cmd_Dnp.onMouseMove = [cl, p](int, int, double, double) { hoverButton(*cl, p->Cmd_Dnp, NextHover); };
    f.Cmd_Dpp.onMouseMove = [cl, p](int, int, double, double) { hoverButton(*cl, p->Cmd_Dpp, PrevHover); };
    f.onMouseMove = [cl, p](int, int, double, double) { Form_MouseMove(*cl, *p); };
}

void WireEmoticonButton(Client& c)
{
    Client* cl = &c;
    c.view.MainForm.imgword1.onClick = [cl] { imgword1_Click(*cl); };
    c.view.MainForm.imgword1.onMouseMove = [cl](int, int, double, double) { imgword1_MouseMove(*cl); };
}

} // namespace torvelle::chat
