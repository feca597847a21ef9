// Stand-in of the dialog closing that the palette, toolbar and pop-up editors supply: the
// "Close" command for the first form of the repository, nothing when there is none.
#include "editors/close_form.h"

#include "elements/commands.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

void T7_Func_close_form() {
  T7_Var_2 form(nm(cls::D_Form));
  if (form.setFirstToRoot(nm(cls::D_Form))) T7_Func_d_cmd(T7_Var_2(form), "Close");
}

}  // extern "C"
