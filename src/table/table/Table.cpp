#include "table/Table.h"

namespace torvelle {

Table::Table(Platform& p) : Session(p), view{p}
{
    play::WireScoreWindow(*this);
}

Table::~Table() = default;

} // namespace torvelle
