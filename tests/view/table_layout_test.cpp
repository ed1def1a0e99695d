// The start-up layout of the table window on both screens.
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace torvelle::view {
namespace {

using test::LaidOutTable;

// Compares a control's place with exact double comparison and tags each failure with the control's
// name and index. A negative width skips the size check altogether, so callers pass -1, -1 to test
// only Left and Top.
void expectPlace(const ui::Control& c, double left, double top, double width, double height)
{
    const std::string what = c.name().toStdString() + "(" + std::to_string(c.index()) + ")";
    EXPECT_DOUBLE_EQ(c.Left, left) << what;
    EXPECT_DOUBLE_EQ(c.Top, top) << what;
    if (width >= 0) {
        EXPECT_DOUBLE_EQ(c.Width, width) << what;
        EXPECT_DOUBLE_EQ(c.Height, height) << what;
    }
}

// At scale 1.0 button 0 stands alone at 573, 730, and buttons 1 to 8 form two rows of four, 70
// pixels apart. For example, i = 6 gives (6 - 1) % 4 = 1, so left is 718, and since i > 4 the top
// is 731.
TEST(SeatLayout, LargeScreenButtonGrid)
{
    LaidOutTable t(1.0);
    auto& bar = t.f().AnNiu;
    expectPlace(bar(0), 573, 730, 50, 30);
    EXPECT_EQ(bar(0).picture().resourceId, 101);
    const int pictures[] = {103, 105, 109, 111, 113, 115, 117, 119};
    for (int i = 1; i <= 8; ++i) {
        expectPlace(bar(i), 648 + 70 * ((i - 1) % 4), i <= 4 ? 699 : 731, 60, 30);
        EXPECT_EQ(bar(i).picture().resourceId, pictures[i - 1]) << i;
        EXPECT_TRUE(bar(i).Visible);
    }
    // Of the nine AnNiuOn flags, only index 2 starts True.
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(t.c.view.AnNiuOn[std::size_t(i)], i == 2 ? True : False) << i;
}

// At scale 0.78125 the grid is the large one scaled: 648 becomes 506.25, the 70-pixel step becomes
// 54.6875, top 699 becomes 546.09375 and the 32-pixel row gap becomes 25.
TEST(SeatLayout, SmallScreenPlacesAndFonts)
{
    LaidOutTable t(0.78125);
    MainForm& f = t.f();
    for (int i = 1; i <= 8; ++i)
        expectPlace(f.AnNiu(i), 506.25 + 54.6875 * ((i - 1) % 4), 546.09375 + (i <= 4 ? 0 : 25), -1, -1);
    EXPECT_EQ(f.AnNiu(3).picture().resourceId, 387);   // the small button set
    EXPECT_DOUBLE_EQ(f.img_zhuang.Left, 640.625);
    EXPECT_DOUBLE_EQ(f.lbZhuang.Top - f.img_zhuang.Top, 46.875);
    // Each figure is the large-screen Bank place 699, 658, 54, 31 multiplied by 0.78125.
    expectPlace(f.Bank, 546.09375, 514.0625, 42.1875, 24.21875);
    expectPlace(f.Nid(0), 141.40625, 546.875, -1, -1);
    // The seat labels shrink with their places: the right seat's end inside
    // the 800-pixel table.
    for (auto* labels : {&f.Nid, &f.Cash, &f.Level, &f.lbl_score, &f.lbl_sort})
        for (int i : {0, 1, 2}) {
            // 125.78125 is 161, the large-screen width of Nid(2) and Cash(2), multiplied by
            // 0.78125.
            EXPECT_DOUBLE_EQ((*labels)(i).Width, 125.78125) << (*labels)(i).name().toStdString() << i;
            EXPECT_LE((*labels)(i).Left + (*labels)(i).Width, 800) << (*labels)(i).name().toStdString() << i;
        }
    EXPECT_DOUBLE_EQ(f.imgLocation.Width, 307.8125);
    EXPECT_DOUBLE_EQ(f.imgLocation.Height, 30.46875);
    for (int i : {0, 1, 2})
        EXPECT_DOUBLE_EQ(f.lbfont(i).Left, 321.25);
    // The dice are not scaled as a pair. Both share top 125 and keep the unscaled 24-pixel gap,
    // while the large screen sets the second die 24 right and 24 up.
    expectPlace(f.imgsezi(0), 381.25, 125, -1, -1);
    expectPlace(f.imgsezi(1), 405.25, 125, -1, -1);
    EXPECT_EQ(f.Number.FontSize, 12);
    EXPECT_EQ(f.lblDifen.FontSize, 16);
    EXPECT_EQ(f.lbwealth.FontSize, 16);
    // Cash(0) keeps 9 points while the other cash and level labels drop to 8.
    for (ui::Label* l : {&f.Cash(1), &f.Cash(2), &f.Level(0), &f.Level(1), &f.Level(2)})
        EXPECT_EQ(l->FontSize, 8);
    EXPECT_EQ(f.Cash(0).FontSize, 9);
}

TEST(SeatLayout, LargeScreenKeepsDesignFontsAndDicePlaces)
{
    LaidOutTable t(1.0);
    MainForm& f = t.f();
    EXPECT_EQ(f.Number.FontSize, 18);
    EXPECT_EQ(f.lblDifen.FontSize, 18);
    // The exact 10.5 can only match if FontSize keeps fractional sizes.
    EXPECT_EQ(f.Level(1).FontSize, 10.5);
    expectPlace(f.imgsezi(0), 488, 160, -1, -1);
    expectPlace(f.imgsezi(1), 512, 136, -1, -1);
    expectPlace(f.Bank, 699, 658, 54, 31);
    expectPlace(f.img_tip, 345, 283, 333, 201);
    EXPECT_FALSE(f.img_tip.Visible);
    // Cash(2) starts at 40, exactly where the 25-pixel-high Nid(2) ends (15 + 25).
    expectPlace(f.Nid(2), 852, 15, 161, 25);
    expectPlace(f.Cash(2), 852, 40, 161, 17);
}

// The left-to-right order is not the index order: the 50-pixel steps from 358 go 0, 3, 1, 2, 4, 5.
// Every button starts hidden and disabled. Button 0 has no picture (id 0), and button i has 141 +
// 3i, e.g. 150 for button 3.
TEST(TableLayout, ClaimButtonsLeftToRight)
{
    LaidOutTable t(1.0);
    auto& op = t.f().Operation;
    const std::pair<int, double> order[] = {{0, 358}, {3, 408}, {1, 458}, {2, 508}, {4, 558}, {5, 608}};
    for (auto [i, left] : order) {
        expectPlace(op(i), left, 461, 50, 71);
        EXPECT_FALSE(op(i).Enabled);
        EXPECT_FALSE(op(i).Visible);
        EXPECT_EQ(op(i).picture().resourceId, i == 0 ? 0 : 141 + 3 * i) << i;
    }
}

// On each screen the second line starts one line height below the first, e.g. 541.75 + 12.15625 =
// 553.90625. Left and width scale from 312 and 281.
TEST(TableLayout, MessageLinesOnBothScreens)
{
    struct Case { double scale, height, top0, top1; };
    for (Case k : {Case{1.0, 13, 696, 709}, Case{0.78125, 12.15625, 541.75, 553.90625}}) {
        LaidOutTable t(k.scale, false);
        for (int i : {0, 1}) {
            expectPlace(t.f().Sysmsg(i), 312 * k.scale, i == 0 ? k.top0 : k.top1, 281 * k.scale, k.height);
            EXPECT_TRUE(t.f().Sysmsg(i).Visible);
        }
    }
}

TEST(TableLayout, SeatMarksBubblesAndLabels)
{
    for (double s : {1.0, 0.78125}) {
        LaidOutTable t(s, false);
        MainForm& f = t.f();
        // Asserted first because the ok table below is indexed by seats 0 to 2.
        ASSERT_EQ(f.OK.count(), 3);
        const double ok[3][2] = {{460, 580}, {60, 280}, {900, 280}};
        for (int i : {0, 1, 2}) {
            expectPlace(f.OK(i), ok[i][0] * s, ok[i][1] * s, -1, -1);
            EXPECT_FALSE(f.OK(i).Visible);
        }
        expectPlace(f.Tou(1), 7 * s, 15 * s, 70 * s, 62 * s);
        expectPlace(f.Tou(2), 693 * s, 15 * s, 70 * s, 62 * s);
        for (auto* arr : {&f.Speak, &f.tsSpeak}) {
            expectPlace((*arr)(0), 130 * s, 300 * s, 135 * s, 81 * s);
            expectPlace((*arr)(1), 760 * s, 300 * s, 135 * s, 81 * s);
        }
        // Unlike the scaled side-seat bubbles above, these two places are the same figures at both
        // scales.
        expectPlace(f.Speak(2), 528, 128, -1, -1);
        expectPlace(f.tsSpeak(2), 282, 526, -1, -1);
        EXPECT_DOUBLE_EQ(f.lbl_score(2).Left, 509 * s);
        EXPECT_DOUBLE_EQ(f.Cash(2).Left, 852 * s);
        EXPECT_DOUBLE_EQ(f.Cash(2).Top, 40 * s);
        // Every Img_An image is hidden after layout, though the design test finds them visible
        // before it.
        for (ui::Image& an : f.Img_An)
            EXPECT_FALSE(an.Visible);
    }
}

// The last windowless children of Pic1 must be exactly these controls in this order, that is, the
// top of the stacking order. Windowed controls are left out of the comparison.
TEST(TableLayout, RaisedControlsLieInOrderAboveTheRest)
{
    LaidOutTable t(1.0, false);
    MainForm& f = t.f();
    std::vector<const ui::Control*> expected;
    auto add = [&](auto& arr, int from, int to) {
        for (int i = from; i <= to; ++i)
            expected.push_back(&arr(i));
    };
    add(f.Picture_ani, 0, 2);
    add(f.Tou, 0, 2);
    add(f.img_vip, 0, 2);
    expected.push_back(&f.ImgJadeTask);
    add(f.AnNiu, 1, 8);
    for (int i : {1, 2})
        for (auto* arr : {&f.Nid, &f.Cash, &f.Level})
            expected.push_back(&(*arr)(i));
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&f.lbZhuang, &f.Bank, &f.bt_prizesort})
        expected.push_back(c);
    // MJ_Image(0) follows images 1 to 83, so it lies above all of them.
    add(f.MJ_Image, 1, 83);
    add(f.MJ_Image, 0, 0);
    expected.push_back(&f.Bird);
    expected.push_back(&f.imgAd2);
    add(f.imgsezi, 0, 1);

    std::vector<const ui::Control*> windowless;
    for (const ui::Control* c : f.Pic1.controls())
        if (!c->windowed())
            windowless.push_back(c);
    // Guards the iterator subtraction below, which would step before begin() on a shorter list.
    ASSERT_GE(windowless.size(), expected.size());
    const std::vector<const ui::Control*> top(windowless.end() - long(expected.size()), windowless.end());
    EXPECT_EQ(top, expected);
}

// WebBrowser1 starts hidden at 938, 682. Both word images start with their picture loaded and the
// Tag text "0".
TEST(TableLayout, WebPanelsAndWordButtons)
{
    LaidOutTable t(1.0);
    MainForm& f = t.f();
    expectPlace(f.WebBrowser1, 938, 682, 82, 80);
    EXPECT_FALSE(f.WebBrowser1.Visible);
    expectPlace(f.WebBrowser2, 360, 8, 300, 75);
    for (auto [img, id] : {std::pair{&f.imgword1, 660}, std::pair{&f.imgword2, 664}}) {
        EXPECT_EQ(img->picture().resourceId, id);
        EXPECT_EQ(img->Tag, "0");
    }
}

} // namespace
} // namespace torvelle::view
