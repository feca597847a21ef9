#pragma once
// Stand-ins for the editor host's opening of a diagram window and the print library's two
// entries. The test program exports them, so they take the place of the linked engines'
// entries for the head library: each records its call here.
#include <string>
#include <vector>

namespace vltree::testing {

// "VL_Trovi_OpenEditor <diagram>", "VL_Pexo_PrintDiagram <diagram>",
// "VL_Pexo_ExportProjectToHTML", in the order called.
std::vector<std::string>& engineCalls();

}  // namespace vltree::testing
