// The generated picture set beside the client: every id the tables name is
// there, decodes, and the tiles have their view's sizes.
#include "PictureTable.h"
#include "WindowPictures.h"
#include "platform/FilePictureStore.h"
#include "view/ControlPictures.h"
#include "view/ExitForm.h"
#include "view/OtherExitForm.h"
#include "view/Pictures.h"

#include <gtest/gtest.h>

#include "support/TestOutput.h"
#include "support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <set>

namespace torvelle::view {
namespace {

// Empty when the build has no picture generator. SetUp then skips every test of the fixture.
const QString kPicturesDir = test::picturesDir();

class PictureSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (kPicturesDir.isEmpty())
            GTEST_SKIP() << "built without the picture generator";
        InitResIds(large, 1.0);
        InitResIds(small, 0.78125);
    }
    // Size of the decoded picture for an id. A missing or undecodable id gives the null image's
    // size, so any size check made with it fails.
    QSize sizeOf(int id) const { return GetResPic(store, id, "GIF").image.size(); }

    FilePictureStore store{kPicturesDir};
    PictureIds large, small;
};

// Adds the integer value of each entry to the set. The set drops ids shared between tables or
// scales, so each id is loaded once.
template <std::size_t N>
void collect(std::set<int>& ids, const std::array<QString, N>& table)
{
    for (const QString& id : table)
        ids.insert(id.toInt());
}

TEST_F(PictureSet, EveryTableIdDecodesExceptTheChowButton)
{
    std::set<int> ids;
    // Both scales are gathered because the small bar uses ids 381 to 398, which the large table
    // lacks.
    for (const PictureIds* t : {&large, &small}) {
        collect(ids, t->AnNiuResId);
        collect(ids, t->MJResId);
        collect(ids, t->OperationResId);
        collect(ids, t->SZResId);
        collect(ids, t->SpeakResId);
        collect(ids, t->TsSpeakResId);
        collect(ids, t->TouResId);
        collect(ids, t->VosSetResId);
        collect(ids, t->SeziResId);
    }
    for (int id : ids) {
        // For ids 141 to 143 the test expects LoadResPic to return 0; for every other collected id
        // it expects 1.
        const bool chow = id >= 141 && id <= 143;
        ui::Picture target;
        EXPECT_EQ(LoadResPic(store, id, "GIF", target), chow ? 0 : 1) << id;
    }
}

TEST_F(PictureSet, EveryDrawnPictureIsInTheFolder)
{
    // Every spec in the generator's table except id 0 must come back from the folder at its spec
    // size.
    for (const picgen::PictureSpec& spec : picgen::pictureTable()) {
        if (spec.id == 0)
            continue;
        EXPECT_EQ(sizeOf(spec.id), spec.size) << spec.id;
    }
}

TEST_F(PictureSet, PicturesHaveTheirSizes)
{
    struct Case { int id; QSize size; };
    const Case cases[] = {
        // tiles: face, standing back (entry 7), lying back (entry 8) per view
        {201, {50, 58}}, {208, {50, 77}}, {209, {38, 55}}, {236, {50, 58}},
        {237, {59, 46}}, {244, {33, 66}}, {245, {50, 44}}, {272, {59, 46}},
        {273, {34, 37}}, {280, {34, 49}}, {281, {33, 36}},
        {309, {59, 46}}, {316, {34, 66}}, {317, {50, 44}},
        {345, {50, 77}}, {352, {50, 77}}, {353, {38, 55}}, {380, {50, 77}},
        // button bar, claim buttons, dice, avatars, bubbles
        {101, {48, 30}}, {103, {55, 31}}, {120, {55, 31}}, {381, {43, 24}}, {398, {43, 24}},
        {144, {50, 69}}, {146, {50, 71}}, {152, {50, 69}}, {158, {50, 71}},
        {161, {50, 56}}, {166, {50, 56}}, {416, {24, 24}}, {421, {24, 24}},
        {191, {85, 90}}, {410, {85, 90}}, {130, {67, 27}},
        {411, {115, 83}}, {412, {135, 81}}, {415, {135, 81}},
        // the match panels and the match room's cloth
        {777, {1024, 768}}, {1510, {94, 36}}, {1511, {94, 36}}, {1512, {93, 29}}, {1514, {25, 25}},
        {1520, {85, 32}}, {1522, {324, 52}}, {1529, {13, 13}}, {1532, {13, 13}}, {1537, {46, 24}},
        {1540, {46, 24}}, {1554, {47, 23}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sizeOf(c.id), c.size) << c.id;
    // Ids 167 to 176 only need to fall within 45 to 58 pixels wide and 44 to 56 high, not match an
    // exact size.
    for (int id = 167; id <= 176; ++id) {
        const QSize s = sizeOf(id);
        EXPECT_TRUE(s.width() >= 45 && s.width() <= 58 && s.height() >= 44 && s.height() <= 56) << id;
    }
}

TEST_F(PictureSet, WindowPicturesLoadByNameAtTheirSizes)
{
    // Each named window picture must load through DesignPicture at the size the generator drew it.
    for (const picgen::WindowPicture& w : picgen::windowPictures())
        EXPECT_EQ(DesignPicture(store, w.name).image.size(), w.image.size()) << w.name.toStdString();
    struct Case { const char* name; QSize size; };
    const Case cases[] = {
        {"information", {238, 341}},
        {"frame-close-normal", {16, 16}}, {"frame-close-hover", {16, 16}}, {"frame-close-pressed", {16, 16}},
        {"frame-min-normal", {16, 16}}, {"frame-min-hover", {16, 16}}, {"frame-min-pressed", {16, 16}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesignPicture(store, QString::fromLatin1(c.name)).image.size(), c.size) << c.name;
}

// The quit confirmation's and the table-ended notice's pictures fill their
// windows and controls exactly.
TEST_F(PictureSet, ExitWindowPicturesHaveTheirControlsSizes)
{
    const ExitForm quit;
    const OtherExitForm notice;
    // Form and control sizes are divided by 15 and rounded. For example, a control 1050 by 450
    // gives 70 by 30.
    const auto px = [](double twips, double other) { return QSize(qRound(twips / 15), qRound(other / 15)); };
    const auto sizeOfControl = [&](const ui::Control& c) { return px(c.Width, c.Height); };
    const struct {
        const char* name;
        QSize size;
    } cases[] = {
        {"exit-panel", px(quit.Width, quit.Height)},
        {"exit-panel", px(notice.Width, notice.Height)},
        {"exit-ask", sizeOfControl(quit.Label1)},
        {"exit-in-hand", sizeOfControl(quit.Label2)},
        {"exit-starting", sizeOfControl(quit.Label3)},
        {"exit-ok", sizeOfControl(quit.pbCloseMe)},
        {"exit-cancel", sizeOfControl(quit.pbCancel)},
        {"otherexit-ok", {70, 30}},
        {"otherexit-cancel", {70, 30}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(DesignPicture(store, QString::fromLatin1(k.name)).image.size(), k.size) << k.name;
}

TEST_F(PictureSet, LoadingLeavesNoFileBehind)
{
    const QStringList folder = QDir(kPicturesDir).entryList(QDir::Files);
    const QString appPath = QCoreApplication::applicationDirPath();
    const QStringList app = QDir(appPath).entryList(QDir::Files);
    // target starts as picture 202, so the failed load of 141 can be seen to leave it unchanged.
    ui::Picture target = GetResPic(store, 202, "GIF");
    const ui::Picture before = target;
    EXPECT_EQ(LoadResPic(store, 141, "GIF", target), 0);
    EXPECT_EQ(target, before);
    EXPECT_EQ(LoadResPic(store, 201, "gif", target), 1);
    EXPECT_EQ(target, GetResPic(store, 201, "GIF"));
    EXPECT_EQ(target.type, "GIF");
    // No picture is expected for id 1900, so GetResPic must return a null picture.
    EXPECT_TRUE(GetResPic(store, 1900, "GIF").isNull());
    EXPECT_EQ(QDir(kPicturesDir).entryList(QDir::Files), folder);
    EXPECT_EQ(QDir(appPath).entryList(QDir::Files), app);
}

// Not a check: a sheet of the numbered pictures up to 1000, for people to look at.
TEST_F(PictureSet, WritesAContactSheet)
{
    // Pictures are laid left to right with 4-pixel gaps. When the next picture would pass the
    // 1600-pixel edge, a new row starts 4 pixels below the tallest picture of the current row.
    QImage sheet(1600, 1500, QImage::Format_ARGB32);
    sheet.fill(QColor(0, 128, 0));
    QPainter p(&sheet);
    int x = 4, y = 4, rowHeight = 0;
    for (const picgen::PictureSpec& spec : picgen::pictureTable()) {
        // Skips id 0, ids above 1000 and pictures wider than 320 pixels.
        if (spec.id == 0 || spec.id > 1000 || spec.size.width() > 320)
            continue;
        const QImage img = GetResPic(store, spec.id, "GIF").image;
        if (x + img.width() > sheet.width()) {
            x = 4;
            y += rowHeight + 4;
            rowHeight = 0;
        }
        p.drawImage(x, y, img);
        x += img.width() + 4;
        rowHeight = std::max(rowHeight, img.height());
    }
    p.end();
    EXPECT_TRUE(sheet.save(QDir(test::outputDir()).filePath("pictures.png")));
}

} // namespace
} // namespace torvelle::view
