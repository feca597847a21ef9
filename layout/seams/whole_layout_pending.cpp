// Stand-in for the whole-diagram layout until the layout driver joins the library: every object
// stays where it is.
#include "darvik/diagram.h"

void GDiagram::Layout(int32_t) {}
