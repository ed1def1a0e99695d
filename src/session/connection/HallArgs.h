#pragma once
// The hall's command line: seventeen fields, each closed by "$". Fields 1-15
// are read from the front; the site number and the hall directory are the
// third- and second-to-last pieces of the line cut at every "$".
#include <QString>
#include <cstdint>
#include <optional>

namespace torvelle::connection {

struct HallArgs {
    QString UserName;
    QString UserPass;      // kept only until the login frame is built
    QString ServerHost;
    int16_t ServerPort = 0;
    QString RoomName;
    int16_t ProxyType = 0;
    QString ProxyHost;
    int16_t ProxyPort = 0;
    QString ProxyUser;
    uint8_t ProxyUserLen = 0;
    QString ProxyPass;
    uint8_t ProxyPassLen = 0;
    bool RobotFlag = false;
    QString HallTitle;
    QString RobotCaption;
    int16_t Prop_swicth = 0;
    int16_t PropArg = 0;
    int16_t SiteNo = 0;
    QString HallDir;

    bool WatchMode = false;    // the line does not end with "$"
    int64_t WatchUserId = 0;   // spectator mode: the number after the last "$"
};

// A start-up failure with the run-time error number it stands for (13 type
// mismatch, 6 overflow, 5 invalid argument).
struct StartupError {
    int number = 5;
};

// Reads fields 1 to 15 and the spectator flag; throws StartupError on a
// missing "$", a field that is no number or out of range.
HallArgs ReadHallFields(const QString& line);
// Sets SiteNo and HallDir from the end of the line; throws StartupError.
void ReadSiteFields(const QString& line, HallArgs& args);

// The 16-bit integer of an integer field; throws StartupError.
int16_t IntegerField(const QString& field);

} // namespace torvelle::connection
