#pragma once
// The screen the table window is fitted to.
namespace torvelle {

class Screen {
public:
    virtual ~Screen() = default;
    virtual int widthPx() const = 0;
    virtual int heightPx() const = 0;
    // Twips per pixel (15 at 96 dpi).
    virtual int twipsPerPixelX() const { return 15; }
    virtual int twipsPerPixelY() const { return 15; }
};

} // namespace torvelle
