#pragma once
// The table window's own pictures: the cloth of both screens, the frame
// skin, and the marks, frames and bars its design carries, kept by name in
// the picture store beside the numbered pictures.
namespace torvelle {
class PictureStore;
}

namespace torvelle::view {

class MainForm;

// Gives each of those controls its picture at the full-screen size. A
// picture missing from the store leaves its control as it was.
void PutDesignPictures(const PictureStore& store, MainForm& f);

// The small screen's cloth (Pic2), decoded only for the small screen that
// shows it: the full screen never does.
void PutSmallTableCloth(const PictureStore& store, MainForm& f);

// The marks whose controls are not stretched and shrink on the small screen
// take their small pictures (before the layout sizes them).
void PutSmallScreenPictures(const PictureStore& store, MainForm& f);

} // namespace torvelle::view
