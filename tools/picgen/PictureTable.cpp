/*
 * Builds the single picture table once and writes every picture it lists into a folder. buildTable
 * calls each adder to append PictureSpec entries, sorts the numbered ones by id, then appends the
 * design pictures (id 0) in the order they are added. pictureTable keeps the result in a
 * function-local static built on its first call. writePictures draws each entry to "<name>.png",
 * then the animated, goods and window pictures, and returns the sum of their counts.
 */
#include "PictureTable.h"

#include "AnimatedPictures.h"
#include "GoodsPictures.h"
#include "PictureDrawing.h"
#include "WindowPictures.h"

#include <QDir>

#include <algorithm>

namespace picgen {
namespace {

using Table = std::vector<PictureSpec>;

// The file name is the id in decimal, and draw stays null, so the kind alone chooses the look.
void add(Table& t, int id, Kind kind, QSize size, const QString& caption = {}, int arg = 0)
{
    t.push_back({id, QString::number(id), kind, size, caption, arg});
}

void placeholders(Table& t, int first, int last, QSize size, const QString& label)
{
    for (int id = first; id <= last; ++id)
        add(t, id, Kind::Placeholder, size, label);
}

// The button bar: pairs (normal, pointer over), large set 101..120 and the
// small-screen set 381..398 for the pairs after 发送.
void addButtonBar(Table& t)
{
    static const char* captions[] = {"发送", "聊天", "开始", "继续", "设置",
                                     "隐藏", "战绩", "历史", "规则", "退出"};
    // i / 2 picks the caption and i % 2 the face. For example, i = 5 gives 开始 pointer-over as 106
    // and its small copy as 384 (379 + 5). Only 发送 (i < 2) has no small copy and is 48x30.
    for (int i = 0; i < 20; ++i) {
        const QString caption = QString::fromUtf8(captions[i / 2]);
        add(t, 101 + i, Kind::Button, i < 2 ? QSize(48, 30) : QSize(55, 31), caption, i % 2);
        if (i >= 2)
            add(t, 379 + i, Kind::Button, QSize(43, 24), caption, i % 2);
    }
}

// Sound-settings and dialog buttons 130..137.
void addSettingButtons(Table& t)
{
    static const char* captions[] = {"确定", "确定", "取消", "取消", "关闭", "开启", "方言", "普通话"};
    // Only the two 确定 and the two 取消 entries get a pointer-over face; the other four buttons have
    // a normal face only.
    static const int states[] = {0, 1, 0, 1, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        add(t, 130 + i, Kind::Button, QSize(67, 27), QString::fromUtf8(captions[i]), states[i]);
}

// Claim buttons 144..158: per claim disabled, normal, pointer over. The set
// holds nothing for 吃 (141..143).
void addClaimButtons(Table& t)
{
    static const char* captions[] = {"碰", "杠", "亮倒", "胡", "过"};
    for (int k = 1; k <= 5; ++k) {
        for (int state = 0; state < 3; ++state) {
            // k starts at 1, so ids begin at 144: 碰 takes 144..146 and 过 takes 156..158.
            const int id = 141 + 3 * k + state;
            const bool tall = id == 146 || id == 149 || id == 155 || id == 158;
            // State 0 becomes arg 2 (disabled), and states 1 and 2 become 0 and 1. So 144 is
            // disabled, 145 normal and 146 pointer-over.
            const int look = state == 0 ? 2 : state - 1;
            add(t, id, Kind::Button, QSize(50, tall ? 71 : 69), QString::fromUtf8(captions[k - 1]), look);
        }
    }
}

void addDice(Table& t)
{
    for (int pips = 1; pips <= 6; ++pips)
        add(t, 160 + pips, Kind::Die, QSize(50, 56), {}, pips);
    for (int f = 0; f < 10; ++f)
        add(t, 167 + f, Kind::TumblingDie, QSize(45 + (f * 13) % 14, 44 + (f * 7) % 13), {}, f);
    for (int pips = 1; pips <= 6; ++pips)
        add(t, 415 + pips, Kind::SmallDie, QSize(24, 24), {}, pips);
}

void addAvatars(Table& t)
{
    // Faces 0..9 go to 191..200, and faces 10..19 go to 401..410.
    for (int face = 0; face < 20; ++face)
        add(t, face < 10 ? 191 + face : 391 + face, Kind::Avatar, QSize(85, 90), {}, face);
}

void addTiles(Table& t)
{
    for (int entry = 0; entry < 180; ++entry)
        add(t, 201 + entry, Kind::Tile, tileSize(entry), {}, entry);
}

void addBubbles(Table& t)
{
    static const char* captions[] = {"碰", "杠", "暗杠", "开杠", "胡"};
    // i / 5 picks the tail side: 940..944 point left and 945..949 point right, each cycling
    // through the five captions.
    for (int i = 0; i < 10; ++i)
        add(t, 940 + i, Kind::Bubble, QSize(135, 81), QString::fromUtf8(captions[i % 5]), i / 5);
    add(t, 411, Kind::Bubble, QSize(115, 83), QString::fromUtf8("亮倒"), 0);
    add(t, 412, Kind::Bubble, QSize(135, 81), QString::fromUtf8("亮倒"), 0);
    add(t, 413, Kind::Bubble, QSize(135, 81), QString::fromUtf8("亮倒"), 1);
    add(t, 414, Kind::Bubble, QSize(135, 81), QString::fromUtf8("弃胡"), 0);
    add(t, 415, Kind::Bubble, QSize(135, 81), QString::fromUtf8("弃胡"), 1);
}

void addStamps(Table& t)
{
    for (int n = 1; n <= 10; ++n)
        add(t, 460 + n, Kind::Stamp, QSize(90, 70), QString::fromUtf8("%1倍").arg(n));
    for (int grade = 1; grade <= 6; ++grade)
        for (int phase = 1; phase <= 4; ++phase)
            add(t, 906 + 4 * grade + phase, Kind::Badge, QSize(30, 30),
                QStringLiteral("V%1").arg(grade), phase);
}

// Pictures the windows load by a fixed number whose look no table gives.
void addLabelled(Table& t)
{
    for (int id : {661, 663, 665})
        placeholders(t, id, id, {29, 27}, QStringLiteral("chat"));
    placeholders(t, 778, 779, {80, 30}, QStringLiteral("order"));
    // Ids of the match set that no panel loads.
    for (int id : {1516, 1517, 1518, 1519, 1524, 1525, 1541})
        placeholders(t, id, id, {80, 30}, QStringLiteral("match"));
    placeholders(t, 1555, 1559, {93, 29}, QStringLiteral("jade"));
}

void addDesignPictures(Table& t)
{
    t.push_back({0, QStringLiteral("table"), Kind::Background, {1024, 768}, {}, 0});
    t.push_back({0, QStringLiteral("table-small"), Kind::Background, {800, 600}, {}, 0});
    t.push_back({0, QStringLiteral("skin"), Kind::Skin, {46, 220}, {}, 0});
}

Table buildTable()
{
    Table t;
    addButtonBar(t);
    addSettingButtons(t);
    addClaimButtons(t);
    addDice(t);
    addAvatars(t);
    addTiles(t);
    addBubbles(t);
    addStamps(t);
    addLabelled(t);
    addMatchPictures(t);
    addStakePictures(t);
    addSettingsButtons(t);
    addChatPictures(t);
    addShopPictures(t);
    addPrizeListPictures(t);
    // The sort compares ids only. The design pictures are appended after it, so they stay at the
    // end, as pictureTable's header promises.
    std::sort(t.begin(), t.end(), [](const PictureSpec& a, const PictureSpec& b) { return a.id < b.id; });
    addDesignPictures(t);
    addTableMarks(t);
    addStakeBackgrounds(t);
    addSettingsBackgrounds(t);
    addChatDesignPictures(t);
    addShopBackgrounds(t);
    addPrizeListBackground(t);
    addMatchBackgrounds(t);
    return t;
}

} // namespace

const std::vector<PictureSpec>& pictureTable()
{
    // The table is built on the first call, and every later call returns the same vector.
    static const Table table = buildTable();
    return table;
}

int writePictures(const QString& folder)
{
    QDir dir(folder);
    // mkpath creates the folder and any missing parents. On failure the function returns -1 before
    // drawing anything.
    if (!dir.mkpath(QStringLiteral(".")))
        return -1;
    int written = 0;
    for (const PictureSpec& spec : pictureTable()) {
        // The first failed save returns -1 at once; the files already written stay in the folder.
        if (!drawPicture(spec).save(dir.filePath(spec.name + QStringLiteral(".png")), "PNG"))
            return -1;
        ++written;
    }
    if (!writeAnimatedPictures(folder) || !writeGoodsPictures(folder))
        return -1;
    const int windows = writeWindowPictures(dir);
    if (windows < 0)
        return -1;
    // The emoticon, sheet and goods counts come from their constants, not from the writers'
    // results. Only the window count is what its writer returned.
    return written + (LastEmoticon - FirstEmoticon + 1) + (LastSheet - FirstSheet + 1) + GoodsPictureCount + windows;
}

} // namespace picgen
