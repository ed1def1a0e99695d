#pragma once
// The jade tasks of "jadetask.xml" beside the program: a table of levels (a
// colour and a multiple each) and a table of tasks (an id, two descriptions
// and the prize items with their counts).
#include <QString>
#include <cstdint>
#include <vector>

namespace torvelle::rewards {

struct JadeLevel {
    uint8_t Level = 0;       // i of the element "lvl<i>"; 0 when it was missing
    int32_t Color = 0;
    uint8_t Multiple = 0;    // the attribute "mutiple"
    friend bool operator==(const JadeLevel&, const JadeLevel&) = default;
};

struct JadeTask {
    int32_t Id = 0;
    QString Des;
    QString Des2;
    std::vector<int32_t> PrizeIds;      // goods item ids, in file order
    std::vector<int32_t> PrizeCounts;   // the count of each id
    int16_t PrizeCount = 0;
    friend bool operator==(const JadeTask&, const JadeTask&) = default;
};

// Entry 0 of either table is never filled; both hold only it when nothing
// was read.
struct JadeTables {
    std::vector<JadeLevel> JadeLevels{JadeLevel{}};
    std::vector<JadeTask> JadeTasks{JadeTask{}};
};

// Reads the file (a native path) into the tables in one pass. A missing,
// empty, not well-formed, larger than 4 MiB or deeper than 64 elements file
// reads nothing. A read failure (a missing attribute, a number that does not
// fit, a prize pair without ":") stops the reading, keeps what was read and
// gives false; it is logged.
bool LoadJadeTaskXml(JadeTables& tables, const QString& path);

} // namespace torvelle::rewards
