#pragma once
// Walls for the stand-in server (--wall), dealt from the front: four tiles a
// seat three times round from the banker, one more each, then the banker's
// draw; kongs draw from the back. The client in robot mode passes every claim
// and throws the tile it drew, so each hand below plays out the same way.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace torvelle::e2e::walls {

// The client deals. The robot after it holds 条2 four times, 条5 and 条8
// three times, 筒1 twice and 筒9: it draws 筒9, kongs 条2 face down and wins
// on the 筒1 from the back of the wall before the other robot has played.
inline constexpr char kKongWinAtOnce[] =
    "21 21 21 23 22 22 22 22 21 23 24 25 23 23 24 24 25 25 25 28 26 27 27 27 24 26 26 26 28 28 81 81 27 28 29 29 "
    "83 89 29 83 89 29 81 82 82 82 82 83 83 84 84 84 84 85 85 85 85 86 86 86 86 87 87 87 87 88 88 88 88 89 89 15 "
    "15 15 15 16 16 16 16 17 17 17 17 81";

// The same robot wins the same way three draws later: after its kong it
// throws 中 and 发 (kKongWinLaterDiscards), the other robot throws the 白 and
// 筒8 it draws, and the client throws three tiles first.
inline constexpr char kKongWinLater[] =
    "21 21 21 23 22 22 22 22 21 23 24 25 23 23 24 24 25 25 25 28 26 26 27 27 24 81 89 89 28 28 81 81 28 29 29 82 "
    "83 89 82 84 89 17 86 16 88 87 81 26 26 27 27 29 29 82 82 83 83 83 84 84 84 85 85 85 85 86 86 86 87 87 87 88 "
    "88 88 15 15 15 16 16 16 17 17 17 15";
inline constexpr char kKongWinLaterDiscards[][16] = {"1=15,16", "2=17,88"};

// The client deals; its first discard, the last of its sorted hand, is a
// tile nobody can pong, and then it throws each tile it draws. The robot
// after it (on the client's right) holds two 筒2 and only single tiles
// besides: it throws the 条1 it draws first (kPongThenAddedKongDiscards),
// pongs the 筒2 of the client's second draw and, at its next draw, takes
// the fourth 筒2 onto its pong. Nobody can pong anything else before that;
// the hand ends drawn (the tests pass a wall reserve).
inline constexpr char kPongThenAddedKong[] =
    "22 22 23 23 82 82 21 24 22 23 25 26 25 25 26 26 27 29 81 84 28 29 83 85 28 28 81 81 87 89 15 16 86 88 15 16 "
    "83 17 17 83 21 24 82 84 85 82 87 88 89 21 22 23 24 25 26 27 28 29 81 86 84 85 86 87 88 89 15 16 17 21 24 27 "
    "29 83 84 85 86 87 88 89 15 16 17 27";
inline constexpr char kPongThenAddedKongDiscards[] = "1=21";

// After kKongWinAtOnce the robot that won deals. Both robots hold four
// triplets and one 筒9; the client holds the fourth tile of each triplet and
// the other two 筒9, so nobody can pong, kong or win. With each robot
// throwing the tile it draws (kDrawnDiscards), the wall runs out: 黄庄.
inline constexpr char kDrawn[] =
    "15 15 15 16 25 25 25 29 15 16 17 21 16 16 17 17 29 29 81 81 25 29 81 85 17 21 21 21 81 85 85 85 89 89 82 84 "
    "89 89 87 22 22 22 22 23 23 23 23 24 24 24 24 26 26 26 26 27 27 27 27 28 28 28 28 82 82 82 83 83 83 83 84 84 "
    "84 86 86 86 86 87 87 87 88 88 88 88";
inline constexpr char kDrawnDiscards[][48] = {"1=22,22,23,24,26,26,27,28,82,83,83,84,86,87,88",
                                              "2=22,23,23,24,26,27,27,28,82,83,84,86,86,87,88"};

// The ordered wall (four of each kind in turn) with the given tiles swapped.
// Unswapped, the client holds 条1, 条4, 条7 four times and 筒1 twice (tiles
// 36, 39), the robot after it 条2, 条5, 条8 four times and 筒1 (37), the other
// robot 条3, 条6, 条9 four times and 筒1 (38); kongs draw from tile 83 down.
inline QString orderedWall(const QList<std::pair<int, int>>& swaps)
{
    QList<int> kinds;
    for (int suit : {0x20, 0x80})
        for (int r = 1; r <= 9; ++r)
            kinds << (suit | r);
    kinds << 0x15 << 0x16 << 0x17;
    QList<int> wall;
    for (int k : kinds)
        for (int i = 0; i < 4; ++i)
            wall << k;
    for (auto [a, b] : swaps)
        wall.swapItemsAt(a, b);
    QStringList codes;
    for (int t : wall)
        codes << QString::number(t, 16);
    return codes.join(' ');
}

} // namespace torvelle::e2e::walls
