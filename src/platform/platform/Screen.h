#pragma once
// The screen the table window is fitted to, and the system's own moving of
// a window with the mouse.
namespace torvelle {

namespace ui {
class Form;
}

class Screen {
public:
    virtual ~Screen() = default;
    virtual int widthPx() const = 0;
    virtual int heightPx() const = 0;
    // Twips per pixel (15 at 96 dpi).
    virtual int twipsPerPixelX() const { return 15; }
    virtual int twipsPerPixelY() const { return 15; }
    // The system moves the form's window with the mouse from the press that
    // is under way, as if its title bar were dragged.
    virtual void startSystemMove(ui::Form& form) { (void)form; }
};

} // namespace torvelle
