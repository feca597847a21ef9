// The property dialog's entry before the dialog form exists: the command is taken and deleted,
// as the walk of the command chain expects, and no dialog is shown.
#include "property/property_dialog.h"

#include "repository/oxu_rep.h"

extern "C" {

void ShowPropertyDialog() noexcept {
  const int32_t command = GetObjectIdByIndex(GetObjectTypeIdByName(u"PropertyDgrCmd"), 0);
  if (command != 0) DeleteObjectHard(command);
}

}  // extern "C"
