/*
 * Builds the table window from design data. The constructor sets twips at 1024 x 768 pixels,
 * creates the array elements named in the places table, applies every place and look, and leaves
 * the timers disabled at their intervals. The order matters: arrays must exist before applyDesign
 * looks them up, and panel scale modes must be set before controls are placed inside them. Every
 * lookup walks the whole nested control tree by name and index. bindServices later gives the
 * animated controls their timer host, pictures and clock.
 */
#include "view/MainForm.h"

#include "view/FramePictures.h"

#include <functional>

namespace torvelle::view {
namespace {

// Depth-first: a container's children come before its next sibling, so find returns the first
// match in this order.
void collect(const ui::Container& c, std::vector<ui::Control*>& out)
{
    for (ui::Control* child : c.controls()) {
        out.push_back(child);
        if (const ui::Container* inner = child->asContainer())
            collect(*inner, out);
    }
}

template <class T>
void setFont(T& c, const DesignLook& look)
{
    // A zero size keeps the current font size and a null face keeps the current face; bold is set
    // on every call.
    if (look.fontSize > 0)
        c.FontSize = look.fontSize;
    if (look.face)
        c.FontName = QString::fromUtf8(look.face);
    c.FontBold = look.bold;
}

void applyLabelLook(ui::Label& l, const DesignLook& look)
{
    setFont(l, look);
    if (look.fore >= 0)
        l.ForeColor = ui::vbHtml(quint32(look.fore));
    l.Alignment = look.alignment;
    // A null caption clears the label's text rather than keeping the old one.
    l.setCaption(look.caption ? QString::fromUtf8(look.caption) : QString());
    l.setAutoSize(look.autoSize);
}

template <class T>
void applyBoxLook(T& box, const DesignLook& look)
{
    setFont(box, look);
    if (look.fore >= 0)
        box.ForeColor = ui::vbHtml(quint32(look.fore));
    if (look.back >= 0)
        box.BackColor = ui::vbHtml(quint32(look.back));
}

void applyLook(ui::Control& c, const DesignLook& look)
{
    if (look.toolTip)
        c.ToolTipText = QString::fromUtf8(look.toolTip);
    // Only the first matching kind takes its look. A PictureBox takes only a back colour, and any
    // other kind gets nothing beyond the tooltip.
    if (auto* l = dynamic_cast<ui::Label*>(&c))
        applyLabelLook(*l, look);
    else if (auto* list = dynamic_cast<ui::ListBox*>(&c))
        applyBoxLook(*list, look);
    else if (auto* text = dynamic_cast<ui::TextBox*>(&c))
        applyBoxLook(*text, look);
    else if (auto* box = dynamic_cast<ui::PictureBox*>(&c); box && look.back >= 0)
        box->BackColor = ui::vbHtml(quint32(look.back));
}

void applyPlace(ui::Control& c, const DesignPlace& place)
{
    // The design numbers are converted into the parent's scale units, so a panel's scale mode must
    // be set before its children are placed.
    const double upp = c.parent().unitsPerPixel();
    c.Move(place.left * upp, place.top * upp, place.width * upp, place.height * upp);
    // Visibility is set on every call: a row without Hidden shows the control.
    c.Visible = !(place.flags & Hidden);
    if (place.flags & OwnPointer)
        c.MousePointer = 99;
    if (auto* image = dynamic_cast<ui::Image*>(&c))
        image->Stretch = place.flags & Stretched;
}

} // namespace

MainForm::MainForm(TimerHost& timers)
    : ui::Form(QStringLiteral("MainForm")), timerHost(timers)
{
    ScaleMode = ui::ScaleTwips;
    // At 15 twips a pixel, this makes the window 1024 x 768 pixels.
    Width = 1024 * 15;
    Height = 768 * 15;
    registerArrays();
    applyDesign();
    setUpTimers();
    Chat.MaxLength = 100;
}

MainForm::~MainForm() = default;

std::vector<ui::Control*> MainForm::allControls() const
{
    std::vector<ui::Control*> out;
    collect(*this, out);
    return out;
}

ui::Control* MainForm::find(const QString& name, int index) const
{
    // Each call collects a fresh list and scans it, so every find costs a full walk; both name and
    // index must match.
    for (ui::Control* c : allControls())
        if (c->index() == index && c->name() == name)
            return c;
    return nullptr;
}

void MainForm::bindServices(const PictureStore& pictures, EventLoop& loop, const Clock& clock)
{
    // Each animated control, whether single or an array element, is bound to the same timer host,
    // store and clock.
    moveWord1.bind(timerHost, loop);
    for (ui::APNG* a : {&APNG_prize, &APNG_JadeKuang, &APNG_Jadefinish})
        a->bind(timerHost, pictures, clock);
    for (auto* arr : {&APNG_prizenum, &APNG_JadeNum})
        for (ui::APNG& a : *arr)
            a.bind(timerHost, pictures, clock);
    // The frame buttons' normal, hover and pressed pictures come from the
    // same store.
    PutFrameButtonPictures(pictures, *this);
}

void MainForm::registerArrays()
{
    std::map<QString, std::function<void(int, ui::Container&)>> creators;
    // Registers each array under its own name, with a creator that makes element i inside a given
    // container.
    auto reg = [&creators](auto&... arrays) {
        ((creators[arrays.name()] = [&arr = arrays](int i, ui::Container& c) { arr.create(i, c); }), ...);
    };
    reg(ImgMin, Imgclose, SZ_Image, Res_Image, Sysmsg, img_vip, lbl_sort, lbl_score, APNG_prizenum,
        APNG_JadeNum, ucAni_BBQS, OK, Picture_ani, Img_An, ImgProp, imgsezi, lbfont, tsSpeak, imgTing,
        Operation, AnNiu, Speak, Level, Cash, Nid, Tou, Chi, Gang, MJ_Image, Sai_Image);
    reg(LblSortInfo, ImgUppage, ImgDownpage, LblshowPage, ImgCloseList, LblPrizeInfo, LblShowInfo,
        LblShowTip, LblMathNum, LblMathLeft, LblMathStart, LblMathName, ImgMatch, LblInfoLMatch,
        img_chzhi, Lb_prize, lbl_matchinfo);
    // Panel units first: the controls inside are placed in them.
    for (const DesignPlace& p : mainFormPlaces())
        if (p.flags & (UnitTwips | UnitPixel))
            dynamic_cast<ui::PictureBox&>(*find(p.name)).ScaleMode =
                (p.flags & UnitTwips) ? ui::ScaleTwips : ui::ScalePixels;
    for (const DesignPlace& p : mainFormPlaces()) {
        // Controls outside arrays already exist as members; only array elements are created here.
        if (p.index < 0)
            continue;
        // An empty container name means the window itself. creators.at throws for an array name
        // that was not registered above.
        ui::Container* parent = *p.container ? find(p.container)->asContainer() : this;
        creators.at(p.name)(p.index, *parent);
    }
}

void MainForm::applyDesign()
{
    // Every row, array elements included, must now resolve to a control. Places are applied before
    // looks.
    for (const DesignPlace& p : mainFormPlaces())
        applyPlace(*find(p.name, p.index), p);
    for (const DesignLook& l : mainFormLooks())
        applyLook(*find(l.name, l.index), l);
}

void MainForm::setUpTimers()
{
    const std::pair<Timer*, int> intervals[] = {
        {&Timer_ShowAddScore, 50}, {&Timer_ani, 0}, {&TimerShuffle, 1000}, {&TimerProp, 50},
        {&TimerChat, 800},
    };
    for (auto [timer, ms] : intervals) {
        // Every timer starts disabled; Timer_ani gets an interval of 0.
        timer->setEnabled(false);
        timer->setInterval(ms);
    }
}

} // namespace torvelle::view
