#pragma once
// The compartments of one symbol brought in line with its element's compartments.
#include <cstdint>

namespace host {

class TMyMDIForm;

// Gives the symbol one compartment per compartment of the element, in link order, showing its
// input and the look of its style; true when anything changed.
bool SynchronizeCompartments(TMyMDIForm& window, int32_t symbol, int32_t element);
// The same, giving every compartment its style's look again even where the style is the same.
void RestyleCompartments(TMyMDIForm& window, int32_t symbol, int32_t element);

}  // namespace host
