/*
 * Puts the table window's named design pictures onto its controls. A fixed table maps each control
 * and array index to a picture name. putAll decodes each name at most once per pass, and put sets
 * the result through the control's own kind. The full-screen pass goes through every row; the
 * small-screen pass goes only through rows flagged small, under the name with "-small" appended.
 * The goods button and the small cloth are handled outside the table.
 */
#include "view/DesignPictures.h"

#include "view/ControlPictures.h"
#include "view/MainForm.h"
#include "view/Pictures.h"

#include <QHash>

namespace torvelle::view {
namespace {

// One row of the picture table: the control's name and array index, the picture's base name, and
// whether a small-screen picture exists.
struct OwnPicture {
    const char* control;
    int index;   // -1 outside arrays
    const char* picture;
    bool small;  // drawn again for the small screen, as "<picture>-small"
};

// OK(1) and OK(2) are made later as copies of OK(0) and take its picture.
constexpr OwnPicture kOwnPictures[] = {
    {"Pic1", -1, "table", false},
    {"Skin", -1, "skin", false},
    {"OK", 0, "ready", false},
    {"Picture_ani", 0, "countdown3", true},
    {"Picture_ani", 1, "countdown2", true},
    {"Picture_ani", 2, "countdown1", true},
    {"Time_Img", -1, "clock", false},
    {"img_zhuang", -1, "banker", false},
    {"img_tip", -1, "show-hand-tip", false},
    {"PicAddScoreTip", -1, "flip-ribbon", true},
    {"imgTing", 0, "ting-bar", false},
    {"imgTing", 1, "ting-seal", false},
    {"imgTing", 2, "ting-bar", false},
    {"imgTing", 3, "ting-seal", false},
    {"ImgShuffle", -1, "shuffle", false},
    {"imgBeishu", -1, "dice-double", false},
    {"Imgwealth", -1, "wealth", false},
    {"Bird", -1, "panel-frame", false},
    {"imgAd2", -1, "ad-frame", false},
    {"imgDinglan", -1, "top-bar", false},
    {"imgLocation", -1, "location-bar", false},
    {"pic_matchinfo", -1, "match-info", true},
};

// Does nothing for a null image, for a name that finds no control, or for a control that is
// neither an Image nor a PictureBox. An Image takes the picture through its setter, which may size
// it; a PictureBox takes it by assignment.
void put(MainForm& f, const OwnPicture& own, const ui::Picture& picture)
{
    if (picture.image.isNull())
        return;
    ui::Control* control = f.find(QString::fromLatin1(own.control), own.index);
    if (auto* image = dynamic_cast<ui::Image*>(control))
        image->setPicture(picture);
    else if (auto* box = dynamic_cast<ui::PictureBox*>(control))
        box->Picture = picture;
}

// Each picture decoded once: controls that show the same one share it.
void putAll(const PictureStore& store, MainForm& f, bool small)
{
    QHash<QString, ui::Picture> decoded;
    for (const OwnPicture& own : kOwnPictures) {
        // In the small pass, rows without a small picture keep the full-size picture they already
        // have.
        if (small && !own.small)
            continue;
        const QString name = QString::fromLatin1(own.picture) + (small ? QStringLiteral("-small") : QString());
        auto it = decoded.find(name);
        // imgTing 0 and 2 both name ting-bar, so the second row finds it in the hash and reuses
        // the decoded picture. A failed decode is cached too and is not retried within the pass.
        if (it == decoded.end())
            it = decoded.insert(name, DesignPicture(store, name));
        put(f, own, *it);
    }
}

} // namespace

void PutDesignPictures(const PictureStore& store, MainForm& f)
{
    putAll(store, f, false);
    // The goods button's own picture is its normal face, the numbered 450.
    LoadResPic(store, 450, kPictureType, f.Bank);
}

void PutSmallTableCloth(const PictureStore& store, MainForm& f)
{
    // Pic2 has no row in the table, so the full-screen pass never touches it.
    put(f, {"Pic2", -1, "table-small", false}, DesignPicture(store, QStringLiteral("table-small")));
}

void PutSmallScreenPictures(const PictureStore& store, MainForm& f)
{
    putAll(store, f, true);
}

} // namespace torvelle::view
