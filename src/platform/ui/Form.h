#pragma once
// A window of the program, and the slot that loads it on first use.
//
// A form is "loaded" once its onLoad (Form_Load) has run. Unload runs onUnload
// (Form_Unload; setting cancel keeps it loaded), hides it and returns it to
// the unloaded state. A form held in a LazyForm is then built afresh, with
// its design values, at its next use, and its onLoad runs again.
#include "ui/Backdrop.h"
#include "ui/Controls.h"

#include <QRegion>
#include <cstdint>

#include <memory>

namespace torvelle::ui {

enum WindowStates { StateNormal = 0, StateMinimized = 1, StateMaximized = 2 };

class Form;

// Told when forms come and go (the widgets keep one view per form).
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void formDestroyed(Form& form) = 0;
    // The program moved a window to the front (0) or back (1) of the windows.
    virtual void formZOrder(Form& form, int position) = 0;
    // The form's look changed since its dirty mark was last taken (told
    // once until the mark is taken).
    virtual void formChanged(Form& form) = 0;
    // The program asked the window system to move the form's window with
    // the pointer until the button is released.
    virtual void formSystemMove(Form&) {}
};

class Form : public Container, public MouseEvents, public KeyEvents, public ShownOwner {
public:
    explicit Form(QString name);
    ~Form() override;
    Form* asForm() override { return this; }

    const QString& name() const { return name_; }
    Shown<QString> Caption{this};
    // Place on the screen and client size, in twips.
    Shown<double> Left{this}, Top{this}, Width{this}, Height{this};
    Shown<int> WindowState{this, StateNormal};
    // Sets WindowState; a change raises Resize.
    void setWindowState(int state);
    std::function<void()> onResize;
    Shown<bool> Visible{this, false};
    bool KeyPreview = false;   // the form's key handlers see keys first
    QString Tag;
    Shown<ui::Picture> Picture{this};
    // Drawn over the back colour and under the picture.
    Shown<ui::Backdrop> Backdrop{this};
    Shown<qint32> BackColor{this, kDefaultBackColor};
    // The window's outline in its pixels; empty: the whole rectangle. Points
    // outside it are not the window's: they show and take what lies below.
    Shown<QRegion> Shape{this};
    // 0 transparent .. 255 opaque.
    Shown<int> Opacity{this, 255};
    // Kept above every other window of the screen.
    Shown<bool> TopMost{this, false};
    // A window of no owner that only shows something (a speech bubble, a
    // card): it never takes the keyboard, the window manager leaves it
    // alone and no taskbar lists it. Set before it is first shown.
    bool Passive = false;
    // The control that receives keys (set by SetFocus and by clicks on
    // windowed controls); nullptr when none.
    Control* ActiveControl = nullptr;

    std::function<void()> onLoad;
    std::function<void(int& cancel)> onUnload;

    double ScaleWidth() const { return Width / 15.0 * unitsPerPixel(); }
    double ScaleHeight() const { return Height / 15.0 * unitsPerPixel(); }
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    bool isLoaded() const { return loaded_; }
    // Which load of the form this is. A wait that lets events run may unload
    // the form, or unload and load it again: a handler that started from it
    // keeps this number and after the wait asks stillLoaded(number).
    uint64_t loadNumber() const { return loads_; }
    bool stillLoaded(uint64_t number) const { return loaded_ && loads_ == number; }
    // Runs onLoad unless the form is loaded already.
    void load();
    // Loads if needed and shows the form. Only modeless showing exists here:
    // a modal request is a programming error.
    void Show(int modal = 0, Form* owner = nullptr);
    void Hide() { Visible = false; }
    // Returns false when onUnload cancelled.
    bool Unload();
    Form* owner() const { return owner_; }
    void ZOrder(int position = 0);
    // The window follows the pointer until the button is released, as from
    // a caption bar.
    void StartSystemMove();

    // The dirty mark: set when anything the window shows changes (a shown
    // property of the form or of a control on it, a control made, removed
    // or moved in the z-order); the window repaints when it takes the mark,
    // where it changed. A change of the form itself covers the whole
    // window; a control's, where it was and where it is now.
    void markDirty();
    // Marks a part of the window, in its pixels; an empty one marks nothing.
    void markDirty(const QRegion& area);
    bool dirty() const { return dirty_; }
    // What is to be repainted, in the window's pixels.
    QRegion dirtyRegion() const;
    // Returns the mark and clears it.
    bool takeDirty();
    void shownChanged() override;
    // Whether the controls of the window can be seen: it is shown and not
    // minimised.
    bool showsControls() const override { return seen_; }

    // Every form that exists, in the order made; the widgets watch them.
    static const std::vector<Form*>& all();
    static void setObserver(FormObserver* observer);

private:
    friend class Control;
    void forgetControl(Control* c);
    QString name_;
    bool loaded_ = false;
    uint64_t loads_ = 0;
    bool dirty_ = false;
    bool wholeDirty_ = false;
    QRegion dirtyArea_;
    bool seen_ = false;
    Form* owner_ = nullptr;
};

// The slot of a window that exists once for the run but is built on first
// use: any access through it loads the form (runs its onLoad).
template <class T>
class LazyForm {
public:
    using Factory = std::function<std::unique_ptr<T>()>;
    explicit LazyForm(Factory make) : make_(std::move(make)) {}

    T& get()
    {
        if (!form_ || !form_->isLoaded()) {
            // An unloaded form may still be running the handler that unloaded
            // it: keep it alive until the next reload.
            retired_ = std::move(form_);
            form_ = make_();
            form_->load();
        }
        return *form_;
    }
    T* operator->() { return &get(); }
    T& operator*() { return get(); }

    bool isLoaded() const { return form_ && form_->isLoaded(); }
    // The form without loading it: nullptr when not loaded.
    T* peek() const { return isLoaded() ? form_.get() : nullptr; }
    // Unloads the form when loaded; false when its onUnload cancelled.
    bool Unload() { return !isLoaded() || form_->Unload(); }

private:
    Factory make_;
    std::unique_ptr<T> form_;
    std::unique_ptr<T> retired_;
};

} // namespace torvelle::ui
