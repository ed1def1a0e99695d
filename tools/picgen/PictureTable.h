#pragma once
// The one table of the client's pictures: every numbered picture (and the
// few design pictures of the table window) with its kind, size and look.
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace picgen {

enum class Kind {
    Tile,        // arg: tile-picture entry 0..179
    Button,      // caption; arg: 0 normal, 1 pointer over, 2 disabled, 3 pressed
    Avatar,      // arg: face number
    Die,         // arg: pips 1..6
    TumblingDie, // arg: frame 0..9
    SmallDie,    // arg: pips 1..6
    Bubble,      // caption; arg: 0 tail left, 1 tail right
    Stamp,       // caption
    Badge,       // caption; arg: colour step
    Background,  // the green table cloth
    Skin,        // the window frame skin
    Placeholder, // caption: what the picture is for
};

struct PictureSpec {
    int id = 0;           // the picture's number; 0 for a design picture
    QString name;         // file name without ".png"
    Kind kind = Kind::Placeholder;
    QSize size;
    QString caption;
    int arg = 0;
    // Draws a picture that none of the kinds covers; the kind is then ignored.
    QImage (*draw)(const PictureSpec&) = nullptr;
};

// The table chat's buttons, tabs and page buttons (numbered), its balloons
// and window backgrounds (design pictures).
void addChatPictures(std::vector<PictureSpec>& t);
void addChatDesignPictures(std::vector<PictureSpec>& t);

// The match panels' pictures and the match room's cloth (MatchPictures.cpp).
void addMatchPictures(std::vector<PictureSpec>& t);
// The backgrounds of the list, ranking and finished-run panels (design
// pictures).
void addMatchBackgrounds(std::vector<PictureSpec>& t);

// The prize winners list's button (numbered) and panel (design picture).
void addPrizeListPictures(std::vector<PictureSpec>& t);
void addPrizeListBackground(std::vector<PictureSpec>& t);

// The stake strip's and the order panel's buttons (numbered) and the faces
// of the strip, the order panel and the help panel (design pictures).
void addStakePictures(std::vector<PictureSpec>& t);
void addStakeBackgrounds(std::vector<PictureSpec>& t);

// The table window's own marks, frames and bars (design pictures).
void addTableMarks(std::vector<PictureSpec>& t);

// Every picture, ids ascending, design pictures last.
const std::vector<PictureSpec>& pictureTable();

// The sound settings and rules windows: their close-button faces (numbered)
// and their backgrounds (design pictures).
void addSettingsButtons(std::vector<PictureSpec>& t);
void addSettingsBackgrounds(std::vector<PictureSpec>& t);

// The shop's buttons, prizes and grade pictures (numbered), and the goods
// and exchange windows' faces (design pictures).
void addShopPictures(std::vector<PictureSpec>& t);
void addShopBackgrounds(std::vector<PictureSpec>& t);
// A round close button with a cross; arg 1 is the pointer-over face.
QImage drawCloseFace(const PictureSpec& s);

// Draws all pictures into folder (created when missing). Returns the number
// written, or -1 when a file cannot be written.
int writePictures(const QString& folder);

} // namespace picgen
