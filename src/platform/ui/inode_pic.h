#pragma once
// The picture button: up to four pictures (normal, hover, selected,
// disabled), a caption centred on the picture and a shape that follows the
// picture last drawn (its white pixels are see-through and take no mouse
// input). A move over it enters the hover look, a press selects it and
// raises Click; the pointer leaving is the container's to report (MouseOut).
#include "ui/Picture.h"
#include "ui/UserControl.h"

namespace torvelle::ui {

class inode_pic : public UserControl {
public:
    inode_pic(Container& parent, QString name, int index = -1);

    // Stored only: drawing does not use it.
    int32_t Alignment = 0;

    uint8_t iState() const { return state_; }
    void setIState(uint8_t t);
    bool enabled() const { return Enabled; }
    void setEnabled(bool flg);
    const QString& iCaption() const { return caption_; }
    void setICaption(const QString& text);
    const QString& iFont() const { return fontName_; }
    void setIFontName(const QString& font);
    int16_t iFontSize() const { return fontSize_; }
    void setIFontSize(int16_t size);
    qint32 iColor() const { return color_; }
    void setIColor(qint32 color);

    const Picture& MouseInPic() const { return hover_; }
    void setMouseInPic(const Picture& p) { hover_ = p; }
    const Picture& MouseIcon() const { return icon_; }
    void setMouseIcon(const Picture& p) { icon_ = p; }
    const Picture& MouseOriPic() const { return normal_; }
    // Let: paints the picture; Set (resize) also sizes the control to it.
    void setMouseOriPic(const Picture& p, bool resize = false);
    const Picture& iSelectPic() const { return selected_; }
    void setISelectPic(const Picture& p) { selected_ = p; }
    const Picture& iNotPic() const { return disabled_; }
    void setINotPic(const Picture& p) { disabled_ = p; }

    void init();
    void MouseIn();
    void SelectItem();
    void MouseOut();
    void Refresh(bool flg = false);

    // The surface's own mouse: a move enters the hover look, a press
    // selects (and raises Click); a release raises no Click.
    void afterMouseMove(int, int, double, double) override { MouseIn(); }
    void afterMouseDown(int, int, double, double) override { SelectItem(); }
    bool clickOnRelease() const override { return false; }
    // How often the control has drawn itself.
    int redraws() const { return redraws_; }

    void copyFrom(const inode_pic& o);

private:
    void paintPicture(const Picture& p);
    void drawCaption();

    uint8_t state_ = 0;
    QString caption_;
    QString fontName_;
    int16_t fontSize_ = 0;
    qint32 color_ = 0;
    Picture normal_, hover_, selected_, disabled_, icon_;
    int redraws_ = 0;
};

// The captioned picture: a picture at its natural size with a short white
// bold caption in its bottom-right corner; red pixels are see-through.
class iPic : public UserControl {
public:
    iPic(Container& parent, QString name, int index = -1);

    int fontSize() const;
    // 13 or more becomes 12, 8 or less becomes 8; redraws.
    void setFontSize(int val);
    const QString& text() const { return caption_; }
    void setText(const QString& text);
    const Picture& BackPic() const { return back_; }
    void setBackPic(const Picture& p);
    void Refresh();

    void copyFrom(const iPic& o);

private:
    QString caption_;
    Picture back_;
};

} // namespace torvelle::ui
