#pragma once
// What a profile file may hold beyond a sound script: objects of the profile's classes only
// (element styles of any kind, ChoiceItem, CompartType, CompartStyle), and no statement that
// changes the metamodel but for attributes of those classes.
#include <string>

namespace t7main::profiles {

// The empty text for a file fit to import, else the message naming the file and the line.
std::string profileFileFault(const std::string& fileName);
// The file's full name as messages name it.
std::string shownPath(const std::string& fileName);

}  // namespace t7main::profiles
