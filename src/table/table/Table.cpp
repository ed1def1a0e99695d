/*
 * Builds the table, then wires its score window and stake strip handlers.
 */
#include "table/Table.h"

#include "props/StakeStripInput.h"

namespace torvelle {

Table::Table(Platform& p) : Session(p), view{p}
{
    play::WireScoreWindow(*this);
    rewards::WireStakeStrip(*this);
}

Table::~Table() = default;

} // namespace torvelle
