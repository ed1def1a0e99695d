#pragma once
// The tournament state: the match definitions of the match-information
// file, the schedule of match runs the server announces, the rows of the
// match list, the server clock and the ready flags. Emptied by
// InitMatchData at start-up and at every accepted login.
#include "platform/Clock.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace torvelle::match {

// One row of a prize table: the place label ("第1名"), the prize text, and
// the jade share as written in the file ("" when the place has none).
struct PrizeRow {
    QString place;
    QString prize;
    QString share;
    friend bool operator==(const PrizeRow&, const PrizeRow&) = default;
};
using PrizeTable = std::vector<PrizeRow>;

// One match definition of the match-information file.
struct MatchDef {
    int32_t MId = 0;
    QString MName;
    QString MEx;       // entry fee as written ("g:1000;25:2")
    QString MExText;   // the fee as read by the player ("1000金币+2N")
    int32_t MUtl = 0;  // lower player limit
    int32_t MUt = 0;   // upper player limit
    QString MDes;      // description
    QString MRl;       // rules text
    QString MPz;       // prizes by place as written
    PrizeTable MPrize; // one row per place entry of MPz
    int16_t MType = 0;
    QString MRm;       // remark
};

// One ranking row.
struct SortItem {
    QString SortName;
    int32_t SortScore = 0;
    friend bool operator==(const SortItem&, const SortItem&) = default;
};

// One match of the schedule (CurMatch) or one row of the match list
// (CurMatchShow). A run is named by its match id and its start text; an
// empty start text means there is no such run.
struct MatchItem {
    int32_t CId = 0;
    int32_t DefJadePool = 0;    // the schedule's jade pool, used when a pool is 0
    // Schedule: -1 once the champion of the last finished run is known.
    // List: -1 marks the row of that finished run.
    int16_t CLastFlg = 0;
    QString EndStratTime;       // start text of the run that ended last
    PrizeTable EndPrize;        // its prize table, kept when it ended
    int32_t EndSignNum = 0;     // its sign-up count, kept when it ended
    QString LStratTime;         // start text of the run whose champion is known
    QString LFirstPri;          // that champion's prize text
    QString LFirstName;         // that champion's nickname
    QString StratTime;          // start text of the current run
    int32_t StartSecs = 0;      // its start in the server clock's seconds
    int32_t Duration = 0;       // seconds
    QString StrDuration;
    uint8_t CSigned = 0;        // 1: the player is signed up for the current run
    int32_t CSignNum = 0;
    PrizeTable CPrize;          // the current run's prizes, jade shares counted
    QString NextTime;           // start text of the next run
    int32_t NextStartSecs = 0;  // its start in the server clock's seconds
    int32_t NextDuration = 0;
    QString NextStrDuration;
    int32_t NextSignNum = 0;
    int16_t DefIndex = 0;       // the definition in AllMatch, 0 while not linked
    uint8_t CPstate = 0;        // 0 open for sign-up, 1 under way, 2 ended
    int32_t CLeftSecs = 0;      // the row's countdown in seconds
    double MyScore = 0;
    int16_t MyPlace = 0;
    std::vector<SortItem> SortList{SortItem{}};
    TickStamp AutoSignTick;     // the last sign-up event of the run, if any
};

// One standing of the in-room match standings (message 47).
struct TableMatchUser {
    QString username;
    int32_t match_score = 0;
    int32_t match_sort = 0;
    friend bool operator==(const TableMatchUser&, const TableMatchUser&) = default;
};

// Flags hold -1 for true and 0 for false, as the rest of the table does.
// Tick stamps are moments of the platform's wrapping millisecond clock; one
// never set stands for "none", whatever the clock reads.
struct MatchState {
    // The definitions 1..AllMatchNum; element 0 is never used.
    int16_t AllMatchNum = 0;
    std::vector<MatchDef> AllMatch{MatchDef{}};
    // The schedule 1..CurMatchNum; element 0 stays empty.
    int16_t CurMatchNum = 0;
    std::vector<MatchItem> CurMatch{MatchItem{}};
    // The rows of the match list 1..CurMatchShowNum.
    int16_t CurMatchShowNum = 0;
    std::vector<MatchItem> CurMatchShow{MatchItem{}};

    // The match-information file as message 80 names it.
    QString MatchFileUrl;
    QString MatchFileName;   // the local name: the URL's last path segment
    QString Md5_Server;      // its digest as the server gives it
    int16_t MatchFileLoading = 0;
    int16_t MatchDataReady = 0;   // the file matched its digest and was parsed
    int16_t MatchFileParsed = 0;
    int16_t MatchUIReady = 0;     // the panels are built and the list shows a row
    int16_t MySignsGot = 0;       // message 74 came since the last message 80
    // The state byte of the last message 75 that matched a current run.
    int16_t getCmd75_3 = 0;

    // The server's clock in seconds since 1970-01-01, and its ticks.
    int32_t ServerTime = 0;
    TickStamp ServerTimeSyncTick;      // when message 81 last set it
    TickStamp ServerTimeTick;          // the last whole-second advance
    TickStamp TimeReqTick;             // the unanswered time request, if any
    TickStamp SortReqTick;             // the last ranking request, if any
    TickStamp CaptionTick;             // the last change of the strip caption
    int32_t AutoSignSecs = 0;          // automatic sign-up window in seconds

    // The lines of the rotating strip caption, and the match name in it.
    std::vector<QString> ShowMatchTexts{QString()};
    QString ShowMatchName;              // not reset
    // Guards against a second press of the two strip buttons: the time of
    // the press while its handler runs, else none (not reset).
    TickStamp MatchPanelBusy;
    TickStamp SortPanelBusy;
    // Where the left button went down on a match panel being dragged, in
    // the panel's own coordinates.
    double DragStartX = 0;
    double DragStartY = 0;

    // The ranking's look. Colours hold red in the lowest byte.
    int32_t SortHeadColor = 0xFFFE00;
    std::array<int32_t, 4> SortColors{0xE5FF, 0xFF03, 0xFFFE00, 0xFFFFFF};
    int16_t SortRowHeight = 28;
    std::array<int16_t, 3> SortColWidth{55, 160, 90};
    float SortLeft = 25.0F;
    float SortTop = 68.0F;

    // The room id given to the room's match type, and the standings of the
    // last message 47.
    int32_t RoomId = 0;
    std::array<TableMatchUser, 3> TableMatchUsers{};

    // The download of the match-information file: its request (0 none) and
    // a count of messages 80, so that a completion overtaken by a newer
    // message 80 while it pumps events gives up.
    int DownloadRequest = 0;
    uint32_t DownloadRound = 0;
};

} // namespace torvelle::match
