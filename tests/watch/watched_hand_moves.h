#pragma once
// A long hand as a watcher's table shows it, told as moves a test carries
// out its own way (the displays called directly, or frames from the
// server): the deal; the right seat's draw, discard, pong and direct kong;
// the watched seat's two pongs and a kong added to the latest; then late in
// the hand, the watched seat with seventeen tiles in its river and the right
// seat with nine, after the left seat's pong of the right seat's last discard.
// Pictures are asked for at "right-discard", "right-pong", "right-draw",
// "right-kong" and "late".
#include <cstdint>

namespace torvelle::testing {

class WatchedHandMoves {
public:
    // The seats by their bits: the watched seat, the one on its left and
    // the one on its right.
    static constexpr uint8_t Watched = 2, Left = 1, Right = 4;
    static constexpr int Pong = 8, DirectKong = 16, AddedKong = 64;

    virtual ~WatchedHandMoves() = default;

    // Four tiles dealt (n 4) or one drawn (n 1).
    virtual void take(uint8_t bit, int n, int tile = 0x11) = 0;
    virtual void discard(uint8_t bit, int tile) = 0;
    // Claims the last discard; an added kong takes the fourth tile from the
    // claimer's hand instead.
    virtual void claim(uint8_t bit, int action, int tile) = 0;
    virtual void picture(const char* moment) = 0;

    void play()
    {
        deal();
        rightSeatMelds();
        lateInTheHand();
    }

private:
    void turn(uint8_t bit, int tile)
    {
        take(bit, 1);
        discard(bit, tile);
    }

    void deal()
    {
        for (int round = 0; round < 3; ++round)
            for (uint8_t bit : {Watched, Right, Left})
                take(bit, 4);
        for (uint8_t bit : {Watched, Right, Left})
            take(bit, 1);
        take(Watched, 1);
    }

    void rightSeatMelds()
    {
        discard(Watched, 0x21);
        turn(Right, 0x22);
        picture("right-discard");
        turn(Left, 0x23);
        claim(Right, Pong, 0x23);
        picture("right-pong");
        discard(Right, 0x24);
        turn(Left, 0x25);
        claim(Watched, Pong, 0x25);
        discard(Watched, 0x26);
        turn(Right, 0x27);
        turn(Left, 0x28);
        claim(Watched, Pong, 0x28);
        discard(Watched, 0x29);
        turn(Right, 0x41);
        take(Left, 1);
        picture("right-draw");
        discard(Left, 0x42);
        take(Watched, 1);
        claim(Watched, AddedKong, 0x28);
        take(Watched, 1);
        discard(Watched, 0x43);
        claim(Right, DirectKong, 0x43);
        take(Right, 1);
        picture("right-kong");
        discard(Right, 0x44);
    }

    // The watched seat's river fills two rows of eight and starts a third
    // while the right seat's climbs into its second column.
    void lateInTheHand()
    {
        for (int round = 0; round < 14; ++round) {
            turn(Watched, 0x15 + round % 2);
            if (round % 3 == 1) {
                turn(Left, 0x81 + round % 9);
                turn(Right, 0x45 + round % 5);
            }
        }
        claim(Left, Pong, 0x48);
        discard(Left, 0x49);
        picture("late");
    }
};

} // namespace torvelle::testing
