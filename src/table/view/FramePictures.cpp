/*
 * Fills the close and minimise buttons' hidden elements 1-3 with their normal, hover and pressed
 * design pictures, then copies the normal one onto the visible element 0.
 */
#include "view/FramePictures.h"

#include "view/ControlPictures.h"
#include "view/MainForm.h"

namespace torvelle::view {

void PutFrameButtonPictures(const PictureStore& store, MainForm& f)
{
    static const char* const looks[] = {"normal", "hover", "pressed"};
    for (bool close : {true, false}) {
        auto& button = close ? f.Imgclose : f.ImgMin;
        const QString prefix = close ? QStringLiteral("frame-close-") : QStringLiteral("frame-min-");
        // Elements missing from the array are skipped. Look n takes looks[n - 1], so look 2 of the
        // close button is frame-close-hover.
        for (int look = 1; look <= 3; ++look)
            if (button.exists(look))
                button(look).setPicture(DesignPicture(store, prefix + QLatin1String(looks[look - 1])));
        // Runs after the loop, so element 0 copies the picture element 1 has just been given.
        if (button.exists(0) && button.exists(1))
            button(0).setPicture(button(1).picture());
    }
}

} // namespace torvelle::view
