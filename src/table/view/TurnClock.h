#pragma once
// The clock of the table window: its picture with the seconds left laid
// over it.
namespace torvelle::view {

class MainForm;

// Shows the clock with `seconds` on it, both in front of the table.
void ShowClockSeconds(MainForm& f, int seconds);

} // namespace torvelle::view
