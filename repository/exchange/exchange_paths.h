#pragma once
// Folder checks of the import and export of project data.
#include <string_view>

namespace exchange {

// Both name the same folder (resolved when they exist, else compared as written).
bool SamePath(std::u16string_view a, std::u16string_view b);
// A folder files may be exported to or imported from: not the root alone (or no folder) and
// not a path beginning with ".".
bool IsUsableFolder(std::u16string_view folder);
// The folder of an import file, whose sub-folders are copied into the project: usable, and
// neither the user's home folder nor the project folder or one that holds it.
bool IsImportSourceFolder(std::u16string_view folder, std::u16string_view projectFolder);
// Copies the sub-folders of `from`, with their content, into the project folder `to`, except
// the first-level ones named in `skip`. Symbolic links are not followed, and nothing is written
// to a place that resolves outside `to`. 1 done, 0 refused or failed (shown).
int CopyIntoProject(std::u16string_view from, std::u16string_view to, std::u16string_view skip1 = {},
                    std::u16string_view skip2 = {});

}  // namespace exchange
