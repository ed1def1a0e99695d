#pragma once
// The pictures of the framed window's close and minimise buttons, kept with
// the window in the hidden elements 1-3 of each (normal, hover, pressed).
namespace torvelle {
class PictureStore;
}

namespace torvelle::view {

class MainForm;

// Puts the three pictures of each frame button, from the store's design
// pictures, into its elements 1-3, and the normal one into element 0.
void PutFrameButtonPictures(const PictureStore& store, MainForm& f);

} // namespace torvelle::view
