// Stand-in for the parts of storage and consolidation that the bridge calls: nothing is pasted,
// a box keeps its shape on a change of parent, and compartment texts carry no address links.
#include "window/compartment_links.h"
#include "window/diagram_storage.h"

namespace host {

bool PasteFromRepository(TMyMDIForm&, int32_t) { return false; }
int32_t BoxPrototypeOf(TMyMDIForm&, int32_t) { return 0; }
void SynchronizeCompartments(TMyMDIForm&, int32_t, int32_t) {}
std::optional<WideString> AddressLinkTarget(const WideString&, int32_t) { return std::nullopt; }

}  // namespace host
