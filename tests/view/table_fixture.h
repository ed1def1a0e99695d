#pragma once
// A client whose table window has been laid out as at start-up, at a scale.
#include "fake/FakeWorld.h"
#include "props/TablePanels.h"
#include "client/Client.h"
#include "view/DesignPictures.h"
#include "view/TableControls.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>

namespace torvelle::test {

// Copies the generated pictures into the test world's picture store.
inline void loadGeneratedPictures(fake::FakePictureStore& store)
{
#ifdef TORVELLE_TEST_PICTURES
    const QDir dir(picturesDir());
    for (const QString& file : dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.gif")})) {
        bool numbered = false;
        const int id = QFileInfo(file).baseName().toInt(&numbered);
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        if (numbered)
            store.put(id, f.readAll());
        else
            store.putDesign(QFileInfo(file).baseName(), f.readAll());
    }
#else
    (void)store;
#endif
}

struct LaidOutTable {
    explicit LaidOutTable(double scale, bool pictures = true)
    {
        if (pictures) {
            loadGeneratedPictures(w.pictures());
            view::PutDesignPictures(w.pictures(), c.view.MainForm);
        }
        c.view.XScale = c.view.YScale = scale;
        view::InitResIds(c.view.Ids, scale);
        view::InitSeatControls(c);
        rewards::InitPrizeChipUI(c);
        view::InitTableControls(c);
    }
    view::MainForm& f() { return c.view.MainForm; }
    // The table fills the window at the layout's scale (no frame).
    void tableFillsWindow()
    {
        const double scale = c.view.XScale;
        f().Pic1.Move(0, 0, 1024 * 15 * scale, 768 * 15 * scale);
        f().Width = f().Pic1.Width;
        f().Height = f().Pic1.Height;
    }
    fake::FakeWorld w;
    Client c{w.platform()};
};

} // namespace torvelle::test
