// The diagram-type diagram: the diagram type in which a tool builder defines one of the tool's
// diagram types. Its kinds are created in a fixed order, since a pair names only element types
// already tied to the diagram type and the palette must exist before the first kind.
#include <vector>

#include "const/main_procedures.h"
#include "const/procedures.h"
#include "diagram_type/kinds.h"
#include "root/diagram_types.h"
#include "root/elem_types.h"

using namespace t7const;
using t7::T7_Var_2;

namespace {

void addPopUpMenu(const T7_Var_2& diagramType, const std::string& id, const toolmm::Name& toDiagramType,
                  std::initializer_list<PopUpItem> items) {
  T7_Var_2 popUp = newObject(cls::PopUpDiagram);
  popUp.setAttr(nm(attr::PopUpDiagram_id), id);
  popUp.addLink(diagramType, nm(toDiagramType));
  addPopUpItems(popUp, items);
}

void addKind(const T7_Var_2& diagramType, const T7_Var_2& palette, const DiagramTypeKind& kind) {
  T7_Var_2 elemType = kind.type(T7_Var_2(diagramType), T7_Var_2(palette));
  for (const KindPair& pair : kind.pairs) {
    T7_Func_add_pair(T7_Var_2(elemType), pair.start, pair.end, pair.id);
  }
  T7_Var_2 elemStyle = kind.style();
  elemType.addLink(elemStyle, nm(role::ElemType_elemStyle));
}

}  // namespace

extern "C" void T7_Func_diagramType_const() {
  T7_Var_2 diagramType = newGraphDiagramType("diagramTypeDiagram", "diagramTypeDiagram");
  // Items with an empty procedure name run nothing when picked.
  addPopUpMenu(diagramType, "diagramType_void", role::PopUpDiagram_eType,
               {{"Paste", ""},
                {"Add ToolBar", proc::add_toolbar},
                {"Add PopUp", proc::add_popUp},
                {"Diagram Style", proc::diagram_style}});
  addPopUpMenu(diagramType, "diagramType_collection", role::PopUpDiagram_cType,
               {{"Delete", proc::delete_}, {"Cut", ""}, {"Copy", ""}});
  T7_Var_2 palette = T7_Func_create_diagramType_palette(T7_Var_2(diagramType));
  for (const DiagramTypeKind& kind : diagramTypeKinds()) addKind(diagramType, palette, kind);
  T7_Func_add_parent_child();
}
