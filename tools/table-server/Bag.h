#pragma once
// The player's bag (--bag ID:COUNT,...): sent whole (type 85) after the
// login, and after each settled hand the first item grows by one (type 86).
#include "Frames.h"

#include <QString>

#include <optional>
#include <vector>

class QCommandLineParser;

namespace tableserver {

struct Bag {
    struct Item {
        int id = 0;
        int count = 0;
    };
    std::vector<Item> items;   // empty: no bag is sent

    // "3:10,9:2" → items; false for a malformed list (ids 1..65535, counts
    // 0..2147483647, at most 40 items).
    static std::optional<Bag> parse(const QString& spec);

    std::optional<Frame> afterLogin() const;
    std::optional<Frame> afterHand();

    // How many of the item the bag holds (0: none).
    int count(int id) const;
    // Sets the item's count (0 takes it out; a new item is added at the
    // end): its change for the client (type 86).
    Frame set(int id, int count);
};

class AdServer;

// Adds --bag and --goods-dir to the parser; reads the bag back (false, with
// a message, when it is malformed) and gives the web server its folder.
void addBagOption(QCommandLineParser& parser);
bool readBagOption(const QCommandLineParser& parser, Bag& bag);
void readGoodsDirOption(const QCommandLineParser& parser, AdServer& ads);

} // namespace tableserver
