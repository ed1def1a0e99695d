/*
 * Connects the table window's tile images, claim buttons, kong and chow choices and the table
 * picture to their handlers. Each lambda passes on the client plus the control's index or the
 * mouse button, and drops the other event arguments.
 */
#include "input/TableInput.h"

#include "client/Client.h"
#include "input/ClaimBar.h"
#include "input/HandInput.h"

namespace torvelle::view {

void WireTableInput(Client& c)
{
    auto& f = c.view.MainForm;
    // The lambdas keep this raw pointer, so the client must outlive the form's handlers.
    Client* cl = &c;
    f.MJ_Image.onMouseMove = [cl](int i, int, int, double, double) { MJ_Image_MouseMove(*cl, i); };
    f.MJ_Image.onMouseDown = [cl](int i, int button, int, double, double) { MJ_Image_MouseDown(*cl, i, button); };
    f.Operation.onClick = [cl](int i) { Operation_Click(*cl, i); };
    f.Operation.onMouseMove = [cl](int i, int, int, double, double) { Operation_MouseMove(*cl, i); };
    f.Gang.onClick = [cl](int i) { Gang_Click(*cl, i); };
    f.Chi.onClick = [cl](int i) { Chi_Click(*cl, i); };
    f.Pic1.onMouseUp = [cl](int button, int, double, double) { Pic1_MouseUp(*cl, button); };
}

} // namespace torvelle::view
