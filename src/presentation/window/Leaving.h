#pragma once
// Leaving the table without ending the program: the stand-up frame, the
// return to the quiet hall state, the quit confirmation (frmExit) and the
// notice that the table ended (frmOtherExit). After leaving, the table window
// is minimised and the client waits for the hall to ask it to connect again.
namespace torvelle {
struct Client;
}
namespace torvelle::dispatch {
struct UserInfo;
}

namespace torvelle::connection {

// The full reset into the hall state: every job and timer off, the socket
// closed, the seats, boards, ticker and chat history cleared, the history
// and download files deleted, the dialogs unloaded, the table window
// minimised. The hand's tiles and layout are left to the caller.
void BackToHall(Client& c);

// The table reset for the hall, then back to the hall window (the table
// window minimised); the program ends when there is no hall window.
void ReturnToHall(Client& c);

// Clears the parts of a user record that belong to the table; the account
// name, user id, tag and voice fields stay.
void ClearUserRecord(dispatch::UserInfo& u);

// frmExit: load, "确定" (leave) and "取消" (stay).
void frmExit_Load(Client& c);
void frmExit_pbCloseMe_Click(Client& c);
void frmExit_pbCancel_Click(Client& c);

// frmOtherExit: load, "返回大厅" and "查看牌局".
void frmOtherExit_Load(Client& c);
void frmOtherExit_imgOK_Click(Client& c);
void frmOtherExit_imgCancel_Click(Client& c);

// Connects both dialogs' events to their handlers.
void WireLeaving(Client& c);

} // namespace torvelle::connection
