// The jade tasks of jadetask.xml beside the program, and the hidden task
// panel and jade banner that reading them lays out.
#include "play/play_fixture.h"

#include "props/JadeTasks.h"
#include "rewards/JadeBanner.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

using rewards::JadeLevel;
using rewards::JadeTables;
using rewards::JadeTask;

// Writes jadetask.xml beside the program and reads it either through load(), which returns
// LoadJadeTaskXml's result, or through startWith(), which runs the start-up InitJadeTask that also
// lays out the hidden task panel and jade banner. Both tables keep an empty entry 0, and the rank
// and task elements size their tables from their n attribute. A failed read stops where it failed
// and keeps what it had already read, which the tests see through the second task that oneTask()
// adds after the one under test.
class JadeTasks : public PlayTest {
protected:
    JadeTables& jade = c.rewards.Jade;

    // The file beside the program, then the start-up's reading of it.
    void startWith(const QByteArray& xml)
    {
        w.process().writeFile(QStringLiteral("jadetask.xml"), xml);
        rewards::InitJadeTask(c);
    }
    bool load(const QByteArray& xml)
    {
        // writeFile returns the path it wrote, which LoadJadeTaskXml then reads.
        return rewards::LoadJadeTaskXml(jade, w.process().writeFile(QStringLiteral("jadetask.xml"), xml));
    }
    static QByteArray oneTask(const char* attributes)
    {
        return QByteArray("<r><task n=\"2\"><task_1 ") + attributes + "/><task_2 id=\"2\" des=\"\" des2=\"\" prize=\"\"/></task></r>";
    }
};

TEST_F(JadeTasks, LevelsAndTasksAreReadFromTheFile)
{
    startWith("<any><rank n=\"3\"><lvl1 color=\"255\" mutiple=\"2.5\"/><lvl3 color=\"1\" mutiple=\"3.5\"/></rank>"
              "<task n=\"1\"><task_1 id=\"9\" des=\"a\" des2=\"b\" prize=\"1001:2;1002:5\"/></task></any>");
    // n=3 gives entries 1 to 3 beside entry 0; the missing lvl2 stays all zero, and the
    // multipliers round half to even, 2.5 to 2 and 3.5 to 4.
    EXPECT_EQ(jade.JadeLevels,
              (std::vector<JadeLevel>{{}, {1, 255, 2}, {0, 0, 0}, {3, 1, 4}}));
    ASSERT_EQ(jade.JadeTasks.size(), 2u);
    // Each id:count pair split by ';' gives one prize id and count, two here, and PrizeCount
    // counts the pairs.
    EXPECT_EQ(jade.JadeTasks[1], (JadeTask{9, "a", "b", {1001, 1002}, {2, 5}, 2}));
}

TEST_F(JadeTasks, PrizeListsAndMissingParts)
{
    struct Case { const char* xml; std::size_t levels; std::size_t tasks; };
    const Case cases[] = {
        {"<r><task n=\"1\"><task_1 id=\"9\" des=\"\" des2=\"\" prize=\"1001:2:9\"/></task></r>", 1, 2},
        {"<r><x><rank n=\"2\"><lvl1 color=\"1\" mutiple=\"1\"/></rank></x></r>", 1, 1},   // not under the root
        {"<r><rank n=\"2\"/><rank n=\"5\"/></r>", 3, 1},                                   // the first only
        {"", 1, 1},
        {"<r><rank n=\"2\">", 1, 1},   // not well formed
    };
    // Each of these reads returns true even when it takes nothing: only a rank that is the root's
    // child is read, only the first of two, and an empty or badly formed file leaves just entry 0.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.xml);
        EXPECT_TRUE(load(k.xml));
        EXPECT_EQ(jade.JadeLevels.size(), k.levels);
        EXPECT_EQ(jade.JadeTasks.size(), k.tasks);
    }
    load(cases[0].xml);
    // In 1001:2:9 the part after the second colon is ignored.
    EXPECT_EQ(jade.JadeTasks[1], (JadeTask{9, "", "", {1001}, {2}, 1}));
    // An empty prize list is no prize.
    EXPECT_TRUE(load(oneTask("id=\"1\" des=\"a\" des2=\"b\" prize=\"\"")));
    EXPECT_EQ(jade.JadeTasks[1].PrizeCount, 0);
    EXPECT_TRUE(jade.JadeTasks[1].PrizeIds.empty());
    EXPECT_EQ(jade.JadeTasks[2].Id, 2);
    // Nesting beyond 64 elements reads nothing.
    QByteArray deep = "<r><rank n=\"1\"><lvl1 color=\"1\" mutiple=\"1\"/></rank>";
    for (int i = 0; i < 64; ++i)
        deep += "<d>";
    for (int i = 0; i < 64; ++i)
        deep += "</d>";
    // The read still returns true, yet the level before the deep nesting is not kept.
    EXPECT_TRUE(load(deep + "</r>"));
    EXPECT_EQ(jade.JadeLevels.size(), 1u);
    // So does a file over 4 MiB; one just under it is read.
    const QByteArray levels = "<r><rank n=\"1\"><lvl1 color=\"1\" mutiple=\"1\"/></rank>";
    // Builds a file of exactly size bytes, so 4 MiB plus one byte is refused and exactly 4 MiB is
    // read.
    const auto padded = [&levels](qsizetype size) {
        return levels + QByteArray(size - levels.size() - 4, ' ') + "</r>";
    };
    EXPECT_TRUE(load(padded(4 * 1024 * 1024 + 1)));
    EXPECT_EQ(jade.JadeLevels.size(), 1u);
    EXPECT_TRUE(load(padded(4 * 1024 * 1024)));
    EXPECT_EQ(jade.JadeLevels.size(), 2u);
    // No file: both tables hold only entry 0.
    QFile::remove(w.process().writeFile(QStringLiteral("jadetask.xml"), {}));
    startWith({});
    EXPECT_EQ(jade.JadeLevels.size(), 1u);
    EXPECT_EQ(jade.JadeTasks.size(), 1u);
}

TEST_F(JadeTasks, AReadFailureKeepsWhatWasReadAndStartUpGoesOn)
{
    struct Case { const char* xml; JadeLevel level1; JadeTask task1; bool task2Read; };
    const char* goodLevel = "<rank n=\"1\"><lvl1 color=\"7\" mutiple=\"2\"/></rank>";
    // A prize with no colon leaves one zero pair, a non-numeric id leaves the task empty, and a
    // missing des2 keeps the parts read before it.
    const Case cases[] = {
        // A trailing ";" is an empty pair: the pairs before it stay.
        {"id=\"9\" des=\"a\" des2=\"b\" prize=\"1001:2;\"", {1, 7, 2}, {9, "a", "b", {1001, 0}, {2, 0}, 2}, false},
        {"id=\"9\" des=\"a\" des2=\"b\" prize=\"1001\"", {1, 7, 2}, {9, "a", "b", {0}, {0}, 1}, false},
        {"id=\"9x\" des=\"a\" des2=\"b\" prize=\"\"", {1, 7, 2}, {}, false},
        {"id=\"9\" des=\"a\" prize=\"\"", {1, 7, 2}, {9, "a", "", {}, {}, 0}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.xml);
        const QByteArray xml = QByteArray("<r>") + goodLevel + "<task n=\"2\"><task_1 " + k.xml +
                               "/><task_2 id=\"2\" des=\"\" des2=\"\" prize=\"\"/></task></r>";
        // Each case fails inside task_1, after the tables were sized, so task 2 keeps Id 0 and the
        // level read earlier stays.
        EXPECT_FALSE(load(xml));
        EXPECT_EQ(jade.JadeLevels[1], k.level1);
        EXPECT_EQ(jade.JadeTasks[1], k.task1);
        EXPECT_EQ(jade.JadeTasks[2].Id, 0);
    }
    // Levels: "mutiple" 256 and "color" 12abc stop the reading; "mutiple"
    // 12abc reads 12.
    EXPECT_FALSE(load("<r><rank n=\"2\"><lvl1 color=\"3\" mutiple=\"12abc\"/><lvl2 color=\"3\" mutiple=\"256\"/>"
                      "</rank><task n=\"1\"><task_1 id=\"1\" des=\"\" des2=\"\" prize=\"\"/></task></r>"));
    // Level 1's 12abc reads its leading 12; level 2's 256 fails after its index and colour were
    // stored, and the task table is never sized.
    EXPECT_EQ(jade.JadeLevels, (std::vector<JadeLevel>{{}, {1, 3, 12}, {2, 3, 0}}));
    EXPECT_EQ(jade.JadeTasks.size(), 1u);   // never reached
    // A colour is read strictly: 12abc fails and leaves the colour 0.
    EXPECT_FALSE(load("<r><rank n=\"1\"><lvl1 color=\"12abc\" mutiple=\"1\"/></rank></r>"));
    EXPECT_EQ(jade.JadeLevels, (std::vector<JadeLevel>{{}, {1, 0, 0}}));
    EXPECT_FALSE(load("<r><rank/></r>"));   // no "n"
    EXPECT_EQ(jade.JadeLevels.size(), 1u);

    // At start-up the failure is logged and the layout still runs.
    f.Pic_Jadetask.Visible = true;
    f.APNG_Jadefinish.Visible = true;
    startWith(oneTask("id=\"9\" des=\"a\" des2=\"b\" prize=\"1001:2;\""));
    EXPECT_EQ(jade.JadeTasks[1].PrizeIds[0], 1001);
    // The failed read at start-up does not stop the layout, which hides the panel and banner and
    // still places the panel.
    EXPECT_FALSE(f.Pic_Jadetask.Visible);
    EXPECT_FALSE(f.APNG_Jadefinish.Visible);
    EXPECT_EQ(f.Pic_Jadetask.Left, 680);
}

TEST_F(JadeTasks, ThePanelAndTheBannerWaitHiddenInTheirPlaces)
{
    struct Place { ui::Control& k; double left, top, width, height; };
    const auto expectPlaces = [](std::initializer_list<Place> places) {
        for (const Place& p : places) {
            SCOPED_TRACE(p.k.name().toStdString());
            EXPECT_DOUBLE_EQ(p.k.Left, p.left);
            EXPECT_DOUBLE_EQ(p.k.Top, p.top);
            EXPECT_DOUBLE_EQ(p.k.Width, p.width);
            EXPECT_DOUBLE_EQ(p.k.Height, p.height);
            EXPECT_FALSE(p.k.Visible);
        }
    };
    rewards::InitJadeTask(c);
    ui::APNG& jadeAnim = f.APNG_Jadefinish;
    ui::APNG& banner = f.APNG_JadeKuang;
    ui::APNG& digit = f.APNG_JadeNum(0);
    expectPlaces({{f.Pic_Jadetask, 680, 88, 200, 70}, {jadeAnim, 340, 171, 350, 350}, {banner, 310, 471, 418, 86},
                  {digit, 444, 501, 22, 29}});
    // The finish animation is a 4 by 4 sheet and each digit a column of 10 frames.
    EXPECT_EQ(jadeAnim.CountX(), 4);
    EXPECT_EQ(jadeAnim.CountY(), 4);
    EXPECT_EQ(digit.CountY(), 10);
    for (ui::APNG* a : {&jadeAnim, &banner}) {
        // Both animations keep their timers running at 100 while hidden, while the digit's timer
        // stays off.
        EXPECT_TRUE(a->timer()->running());   // animating while hidden
        EXPECT_EQ(a->timer()->interval(), 100);
    }
    EXPECT_FALSE(digit.timer()->enabled());

    // At 0.78125 positions scale, 680 to 531.25 and 444 to 346.875, as does the finish animation's
    // size, 350 to 273.4375; the panel and the digit keep their sizes.
    c.view.XScale = c.view.YScale = 0.78125;
    rewards::InitJadeTask(c);
    expectPlaces({{f.Pic_Jadetask, 531.25, 68.75, 200, 70}, {jadeAnim, 265.625, 133.59375, 273.4375, 273.4375},
                  {digit, 346.875, 391.40625, 22, 29}});
}

} // namespace
} // namespace torvelle::testing
