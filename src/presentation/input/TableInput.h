#pragma once
// Hooks the table window's tile and claim input handlers onto its controls.
namespace torvelle {
struct Client;
}

namespace torvelle::view {
void WireTableInput(Client& c);
}
