#pragma once
// Folder operations of the import and export of project data. Listings leave out every name
// that begins with "."; a file listing leaves out folders and a folder listing files.
#include <string_view>

#include "platform/wide_string.h"
#include "repository/export.h"

// 1 when the folder lists neither files nor folders, else 0.
OXU_REP_API int IsFolderEmpty(std::u16string_view folder);
// folder/<prefix><n> for the smallest n from 1 for which no such folder exists.
OXU_REP_API WideString NewNumberedFolderName(std::u16string_view folder, std::u16string_view prefix);
// Deletes the files (not the sub-folders) of the folder: 1 cleared or nothing to clear,
// 0 refused (a root or a path beginning with ".", or the user declined).
OXU_REP_API int ClearFolder(std::u16string_view folder);
// Copies the files of `from` into `to`, made when missing: 1 done or nothing to copy, 0 refused.
OXU_REP_API int CopyFolderFiles(std::u16string_view from, std::u16string_view to);
// Copies every sub-folder of `from` with its content below `to` (not the files of `from`).
OXU_REP_API int CopyFolderTree(std::u16string_view from, std::u16string_view to);
// As CopyFolderTree, leaving out the first-level sub-folders named by a nonempty skip name.
OXU_REP_API int CopySubFolders(std::u16string_view from, std::u16string_view to, std::u16string_view skip1,
                               std::u16string_view skip2, std::u16string_view skip3, std::u16string_view skip4);
