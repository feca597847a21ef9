#pragma once
// The pieces out of which the view dialogs are built. Each makes one dialog object with just the
// values given; the caller links it where the dialog's order asks.
#include <string>

#include "t7/var.h"

namespace t7main {

// A handler of the source's event that runs the procedure of main.
t7::T7_Var_2 newEventHandler(t7::T7_Var_2& source, const std::string& eventName, const std::string& procedure);
t7::T7_Var_2 newLabel(const std::string& caption);
// A button whose click runs the procedure, last in the container.
t7::T7_Var_2 newHandledButton(t7::T7_Var_2& container, const std::string& caption, const std::string& procedure);
// A button that closes and deletes its form after its click.
t7::T7_Var_2 newClosingButton(const std::string& caption, const std::string& id);

}  // namespace t7main
