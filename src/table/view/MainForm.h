#pragma once
// The table window: every control at its design place and value. The places,
// sizes, states and looks are data (MainFormDesign.cpp); the members here only
// give each control its kind and its container.
//
// The program's own picture controls (text ticker, picture button, sprite
// animation, the surfaces of the animated pictures) keep their design place
// and size.
#include "platform/Timer.h"
#include "ui/APNG.h"
#include "ui/ControlArray.h"
#include "ui/inode_pic.h"
#include "ui/moveWord.h"
#include "ui/Form.h"

#include <map>
#include <span>
#include <utility>

namespace torvelle::view {

// One control's design place and state, in pixels of its container (the
// window's own controls too: they are stored in its 1/15-pixel units).
struct DesignPlace {
    const char* container;   // "" for the window itself
    const char* name;
    int index;   // -1 for a control outside any array
    double left, top, width, height;
    int flags;   // DesignFlags
};

enum DesignFlags {
    Hidden = 1, Stretched = 2, OwnPointer = 4, UnitTwips = 8, UnitPixel = 16,
};

// One control's design look: caption, font, colours (-1: keep), alignment.
struct DesignLook {
    const char* name;
    int index;
    const char* caption;   // nullptr: none
    double fontSize;       // 0: the window's default font
    bool bold;
    const char* face;      // nullptr: 宋体
    qint32 fore;           // #RRGGBB or -1
    qint32 back;           // #RRGGBB or -1
    int alignment;
    bool autoSize;
    const char* toolTip;   // nullptr: none
};

std::span<const DesignPlace> mainFormPlaces();
std::span<const DesignLook> mainFormLooks();

class MainForm : public ui::Form {
public:
    explicit MainForm(TimerHost& timers);
    ~MainForm() override;
    // Gives the sprite-sheet controls the numbered pictures they load and
    // the clock they count by out of sight, and the ticker the event pump
    // of its waits.
    void bindServices(const PictureStore& pictures, EventLoop& loop, const Clock& clock);

    // The control named so (index -1 outside arrays); nullptr when none.
    ui::Control* find(const QString& name, int index = -1) const;
    // Every control of the window, nested panels included.
    std::vector<ui::Control*> allControls() const;

    TimerHost& timerHost;
    // The window's own font size (points).
    double FontSize = 9;

    template <class T> using Array = ui::ControlArray<T>;
    using Image = ui::Image;
    using Label = ui::Label;

    // ---- the window itself
    ui::PictureBox Pic1{*this, "Pic1"};
    Label LbMove{*this, "LbMove"};
    Label lcaption{*this, "lcaption"};
    Array<Image> ImgMin{"ImgMin"};
    Array<Image> Imgclose{"Imgclose"};
    Image ImgIcon{*this, "ImgIcon"};
    Image Skin{*this, "Skin"};
    Array<Image> SZ_Image{"SZ_Image"};
    Array<Image> Res_Image{"Res_Image"};

    // ---- inside Pic1 (design order of the table)
    ui::WebBrowser WebBrowser3{Pic1, "WebBrowser3"};
    ui::WebBrowser WebBrowser2{Pic1, "WebBrowser2"};
    ui::WebBrowser WebBrowser1{Pic1, "WebBrowser1"};
    Timer Timer_ShowAddScore{timerHost, "Timer_ShowAddScore"};
    Timer Timer_ani{timerHost, "Timer_ani"};
    ui::moveWord moveWord1{Pic1, "moveWord1"};
    ui::inode_pic ImgShowSort{Pic1, "ImgShowSort"};
    ui::inode_pic ImgShowMatch{Pic1, "ImgShowMatch"};
    ui::PictureBox Pic_sortDetail{Pic1, "Pic_sortDetail"};
    ui::PictureBox Pic_matchDetail{Pic1, "Pic_matchDetail"};
    ui::PictureBox Pic_prizesort{Pic1, "Pic_prizesort"};
    ui::PictureBox Pic_chipinfo{Pic1, "Pic_chipinfo"};
    ui::PictureBox Pic_Jadetask{Pic1, "Pic_Jadetask"};
    ui::PictureBox Pic_buy{Pic1, "Pic_buy"};
    ui::PictureBox Pic_prize{Pic1, "Pic_prize"};
    ui::PictureBox pic_matchinfo{Pic1, "pic_matchinfo"};
    Timer TimerShuffle{timerHost, "TimerShuffle"};
    Timer TimerProp{timerHost, "TimerProp"};
    Array<ui::ListBox> Sysmsg{"Sysmsg"};
    ui::PictureBox Pic2{Pic1, "Pic2"};
    Timer TimerChat{timerHost, "TimerChat"};
    ui::TextBox Chat{Pic1, "Chat"};
    ui::PictureBox Picture1{Pic1, "Picture1"};
    ui::PictureBox Picture2{Pic1, "Picture2"};
    Image LblAddScoreTip{Pic1, "LblAddScoreTip"};
    Image PicAddScoreTip{Pic1, "PicAddScoreTip"};
    Image ImgAddScoreTip{Pic1, "ImgAddScoreTip"};
    Label Location{Pic1, "Location"};
    Label Number{Pic1, "Number"};
    Array<Image> img_vip{"img_vip"};
    Image Time_Img{Pic1, "Time_Img"};
    Array<Label> lbl_sort{"lbl_sort"};
    Array<Label> lbl_score{"lbl_score"};
    Label lbl_matchtime{Pic1, "lbl_matchtime"};
    Array<ui::APNG> APNG_prizenum{"APNG_prizenum"};
    ui::APNG APNG_prize{Pic1, "APNG_prize"};
    Array<ui::APNG> APNG_JadeNum{"APNG_JadeNum"};
    ui::APNG APNG_JadeKuang{Pic1, "APNG_JadeKuang"};
    ui::APNG APNG_Jadefinish{Pic1, "APNG_Jadefinish"};
    // The seat emoticons' surfaces; the animated-GIF controls on them are
    // the chat's.
    Array<ui::UserControl> ucAni_BBQS{"ucAni_BBQS"};
    Image ImgOpenMatchBtn{Pic1, "ImgOpenMatchBtn"};
    Image ImgJadeTask{Pic1, "ImgJadeTask"};
    Image ImgJadeExch{Pic1, "ImgJadeExch"};
    Image bt_prizesort{Pic1, "bt_prizesort"};
    Image Imgwealth{Pic1, "Imgwealth"};
    Image imgword2{Pic1, "imgword2"};
    Image imgword1{Pic1, "imgword1"};
    Array<Image> OK{"OK"};
    Array<Image> Picture_ani{"Picture_ani"};
    Image ImgShuffle{Pic1, "ImgShuffle"};
    Label LblShuffle{Pic1, "LblShuffle"};
    Array<Image> Img_An{"Img_An"};
    Label LbProp{Pic1, "LbProp"};
    Array<Image> ImgProp{"ImgProp"};
    Image Bank{Pic1, "Bank"};
    Array<Image> imgsezi{"imgsezi"};
    Image imgBeishu{Pic1, "imgBeishu"};
    Array<Label> lbfont{"lbfont"};
    Label lblDifen{Pic1, "lblDifen"};
    Label lbwealth{Pic1, "lbwealth"};
    Image img_tip{Pic1, "img_tip"};
    Label lbZhuang{Pic1, "lbZhuang"};
    Image imgAd2{Pic1, "imgAd2"};
    Image imgDinglan{Pic1, "imgDinglan"};
    Array<Image> tsSpeak{"tsSpeak"};
    Array<Image> imgTing{"imgTing"};
    Label Lbchat{Pic1, "Lbchat"};
    Array<Image> Operation{"Operation"};
    Array<Image> AnNiu{"AnNiu"};
    Array<Image> Speak{"Speak"};
    Image Bird{Pic1, "Bird"};
    Image Words{Pic1, "Words"};
    Array<Label> Level{"Level"};
    Array<Label> Cash{"Cash"};
    Array<Label> Nid{"Nid"};
    Array<Image> Tou{"Tou"};
    Array<Image> Chi{"Chi"};
    Array<Image> Gang{"Gang"};
    Array<Image> MJ_Image{"MJ_Image"};
    Array<Image> Sai_Image{"Sai_Image"};
    Image img_zhuang{Pic1, "img_zhuang"};
    Image imgLocation{Pic1, "imgLocation"};

    // ---- inside Pic_sortDetail
    ui::ListBox ListSort{Pic_sortDetail, "ListSort"};
    Array<Label> LblSortInfo{"LblSortInfo"};
    Array<Image> ImgUppage{"ImgUppage"};
    Array<Image> ImgDownpage{"ImgDownpage"};
    Array<Label> LblshowPage{"LblshowPage"};
    Array<Image> ImgCloseList{"ImgCloseList"};
    Image ImgRefresh{Pic_sortDetail, "ImgRefresh"};
    Label LblSortTime{Pic_sortDetail, "LblSortTime"};

    // ---- inside Pic_matchDetail
    ui::inode_pic ImgMatchListName{Pic_matchDetail, "ImgMatchListName"};
    ui::PictureBox LMatchShow{Pic_matchDetail, "LMatchShow"};
    Array<Label> LblPrizeInfo{"LblPrizeInfo"};
    Label LblPrizeTip{Pic_matchDetail, "LblPrizeTip"};
    Label LblNote{Pic_matchDetail, "LblNote"};
    Array<Label> LblShowInfo{"LblShowInfo"};
    Array<Label> LblShowTip{"LblShowTip"};
    Label LblShowName{Pic_matchDetail, "LblShowName"};
    Array<Label> LblMathNum{"LblMathNum"};
    Array<Label> LblMathLeft{"LblMathLeft"};
    Array<Label> LblMathStart{"LblMathStart"};
    Array<Label> LblMathName{"LblMathName"};
    Array<Image> ImgMatch{"ImgMatch"};
    Image ImgShowSign{Pic_matchDetail, "ImgShowSign"};
    Image ImgSign{Pic_matchDetail, "ImgSign"};
    Label LblShowLeftTime{Pic_matchDetail, "LblShowLeftTime"};
    Label LblServerTime{Pic_matchDetail, "LblServerTime"};
    Array<Label> LblInfoLMatch{"LblInfoLMatch"};   // inside LMatchShow

    // ---- inside Pic_Jadetask
    Label laJadetaskname{Pic_Jadetask, "laJadetaskname"};
    Label LbJadedesk{Pic_Jadetask, "LbJadedesk"};
    Label LbJadeprize{Pic_Jadetask, "LbJadeprize"};

    // ---- inside Pic_buy
    ui::TextBox Txt_buy_num{Pic_buy, "Txt_buy_num"};
    Array<Image> img_chzhi{"img_chzhi"};
    Label Lb_buy_my{Pic_buy, "Lb_buy_my"};
    Label Lb_buy_all{Pic_buy, "Lb_buy_all"};
    Image Img_buy_close_bt{Pic_buy, "Img_buy_close_bt"};
    Image Img_buy_buy_bt{Pic_buy, "Img_buy_buy_bt"};
    Image Img_buy_reduce_bt{Pic_buy, "Img_buy_reduce_bt"};
    Image Img_buy_add_bt{Pic_buy, "Img_buy_add_bt"};

    // ---- inside Pic_prize
    ui::TextBox Txt_chip{Pic_prize, "Txt_chip"};
    Image Img_yan{Pic_prize, "Img_yan"};
    Array<Label> Lb_prize{"Lb_prize"};
    Image Img_buy_bt{Pic_prize, "Img_buy_bt"};
    Image Img_chip_bt{Pic_prize, "Img_chip_bt"};
    Image Img_reduce_bt{Pic_prize, "Img_reduce_bt"};
    Image Img_add_bt{Pic_prize, "Img_add_bt"};
    Label Lb_mysmoke{Pic_prize, "Lb_mysmoke"};

    // ---- inside pic_matchinfo
    Array<Label> lbl_matchinfo{"lbl_matchinfo"};

private:
    void createArrays();
    void applyDesign();
    void setUpTimers();
    void registerArrays();
};

} // namespace torvelle::view
