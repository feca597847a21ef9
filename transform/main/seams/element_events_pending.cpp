// Stand-ins: the handlers that create and delete elements come later.
#include "seams/pending.h"

extern "C" {

void T7_Func_NewBox() {}
void T7_Func_NewLine() {}
void T7_Func_ChangeParent() {}
void T7_Func_MoveLineStartPoint() {}
void T7_Func_MoveLineEndPoint() {}
void T7_Func_DeleteCollection() {}

}  // extern "C"
