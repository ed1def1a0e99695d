// Windows loaded on first use, shown modeless, hidden and unloaded.
#include "ui/Form.h"
#include "support/TestPrinters.h"

#include <gtest/gtest.h>

using namespace torvelle::ui;

namespace {

// Design values are set in the constructor and onLoad overwrites them. onUnload refuses while
// refuse is true, and Cancel unloads its own window and then reads from it.
struct Dialog : Form {
    explicit Dialog(QStringList& log) : Form("frmExit")
    {
        Label1.setCaption("design");
        onLoad = [this, &log] {
            log << "load";
            Width = 4800;
            Height = 2730;
            Label1.setCaption("loaded");
        };
        onUnload = [this, &log](int& cancel) {
            log << "unload";
            // A nonzero cancel keeps the form loaded, and LazyForm::Unload then returns false.
            cancel = refuse ? 1 : 0;
        };
        // A button that unloads its own window and goes on using it.
        Cancel.onClick = [this, &log] {
            // After Unload the handler still reads Label1. The log's "after unload loaded" shows
            // the old instance stays readable until the handler returns.
            Unload();
            log << "after unload " + Label1.caption();
        };
    }
    Label Label1{*this, "Label1"};
    Image Cancel{*this, "Cancel"};
    bool refuse = false;
};

} // namespace

TEST(UiForm, AFormLoadsOnFirstUseAndAfreshAfterUnload)
{
    QStringList log;
    int built = 0;
    // The factory runs only when the form is first used while unloaded. built counts how many
    // instances were made.
    LazyForm<Dialog> frmExit([&] { ++built; return std::make_unique<Dialog>(log); });
    EXPECT_FALSE(frmExit.isLoaded());
    EXPECT_EQ(frmExit.peek(), nullptr);

    // The first use builds the form and runs onLoad before the caption is read.
    EXPECT_EQ(frmExit->Label1.caption(), "loaded");   // any use loads it
    EXPECT_EQ(frmExit->ScaleWidth(), 4800);
    frmExit->Label1.setCaption("changed");
    EXPECT_EQ(log, QStringList({"load"}));
    EXPECT_FALSE(frmExit->Visible);

    Form owner("MainForm");
    frmExit->Show(0, &owner);
    EXPECT_TRUE(frmExit->Visible);
    EXPECT_EQ(frmExit->owner(), &owner);
    frmExit->Hide();
    EXPECT_TRUE(frmExit.isLoaded());
    // Show with 1 on this form throws logic_error, and the form stays loaded.
    EXPECT_THROW(frmExit->Show(1), std::logic_error);

    frmExit->refuse = true;
    EXPECT_FALSE(frmExit.Unload());
    EXPECT_TRUE(frmExit.isLoaded());
    frmExit->refuse = false;
    EXPECT_TRUE(frmExit.Unload());
    EXPECT_FALSE(frmExit.isLoaded());
    EXPECT_EQ(built, 1);

    EXPECT_EQ(frmExit->Label1.caption(), "loaded");   // design values again
    EXPECT_EQ(built, 2);
    // The log reads load, the refused unload, the accepted unload, and the load of the second
    // instance.
    EXPECT_EQ(log, QStringList({"load", "unload", "unload", "load"}));
}

TEST(UiForm, AWindowMayUnloadItselfFromItsOwnHandler)
{
    QStringList log;
    LazyForm<Dialog> frmExit([&] { return std::make_unique<Dialog>(log); });
    frmExit->Show();
    // The handler is called directly. The next -> builds and loads a fresh instance, as the second
    // "load" in the log shows.
    frmExit->Cancel.onClick();
    EXPECT_FALSE(frmExit.isLoaded());
    frmExit->Show();
    frmExit->Cancel.onClick();
    EXPECT_EQ(log, QStringList({"load", "unload", "after unload loaded", "load", "unload", "after unload loaded"}));
}

TEST(UiForm, FormsAreListedWhileTheyExist)
{
    auto f = std::make_unique<Form>("Talk");
    Form* raw = f.get();
    // Form::all lists every form that currently exists, so the count drops to 0 once the form is
    // destroyed.
    auto listed = [raw] { return std::count(Form::all().begin(), Form::all().end(), raw); };
    EXPECT_EQ(listed(), 1);
    f.reset();
    EXPECT_EQ(listed(), 0);
}
