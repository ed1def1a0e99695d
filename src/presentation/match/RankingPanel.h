#pragma once
// The ranking panel: the ranking button of the match strip opens it for the
// match the strip names and closes it again; a page of ten ranking rows is
// drawn on it, with the refresh button and its cooldown, dragging and Esc.
#include "match/MatchState.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace torvelle {
struct Client;
namespace ui {
class PictureBox;
}

namespace match {

// One text of a drawn ranking page, at its place in the panel.
struct SortPageText {
    double x = 0;
    double y = 0;
    QString text;
    int32_t color = 0;
    double fontSize = 0;
    friend bool operator==(const SortPageText&, const SortPageText&) = default;
};

// The texts of the page that begins at place `first` (the header, then up
// to ten rows) in the ranking's look.
std::vector<SortPageText> SortPageTexts(const MatchState& m, const std::vector<SortItem>& rows, int first);

// Draws the page of `rows` (row p is place p; element 0 is none) that holds
// place `first`, correcting `first` to the start of that page (a place past
// the end gives the last page). Returns true when the ranking has more than
// one page, with the page number, the number of pages and "page/pages". No
// rows: the panel is cleared and the texts and `first` stay untouched.
bool DrawSortPage(Client& c, ui::PictureBox& pic, const std::vector<SortItem>& rows, QString& page,
                  QString& pages, QString& pageText, int16_t& first);

// Shows or hides the ranking's pager after DrawSortPage, and keeps the page
// shown and the number of pages in their Tags.
void ShowSortPager(Client& c, bool pager, const QString& page, const QString& pages, const QString& pageText);

// The schedule entry of the ranking (the match id in ListSort's Tag), or 0.
int16_t SortedMatch(const Client& c);

void ImgShowSort_MouseDown(Client& c);
void ImgRefresh_Click(Client& c);
void ImgRefresh_MouseMove(Client& c);
void Pic_sortDetail_MouseDown(Client& c, int button, double x, double y);
void Pic_sortDetail_MouseMove(Client& c, int button, double x, double y);
void Pic_sortDetail_MouseUp(Client& c, int button, double x, double y);
void Pic_sortDetail_KeyDown(Client& c, int keyCode);

// Connects the panel's controls to the handlers above.
void WireRankingPanel(Client& c);

} // namespace match
} // namespace torvelle
