#pragma once
// The common steps of an element-type procedure: the type with its attributes, tied to its
// diagram type, and its pop-up menu. What a kind adds between them stays in its procedure.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "root/writes.h"

namespace t7const {

struct PopUpItem {
  std::string caption;
  std::string procedure;
};

// A new element type of the class with its attributes written in the order given, linked by
// graphDiagramType to the diagram type.
t7::T7_Var_2 newElemType(const toolmm::Name& typeClass, std::initializer_list<AttrWrite> writes,
                         const t7::T7_Var_2& graphDiagramType);

// The name compartment type "VQ#Name" of a box kind, unnumbered, with a compartment style of
// its own that belongs to no element style.
void addNameCompartType(const t7::T7_Var_2& nodeType);

// A compartment type with its id and caption, numbered one above the element type's largest
// nr, then linked from the element type; the further attributes follow the nr.
t7::T7_Var_2 addNumberedCompartType(const t7::T7_Var_2& elemType, const std::string& id,
                                    std::initializer_list<AttrWrite> furtherWrites = {});

// A pop-up menu with the id linked by elemType to the element type, its
// items added in menu order through add_PopUpElement, or add_PopUpElement2 where the kind uses
// that one.
enum class ItemAdder { First, Second };
void addPopUpMenu(const t7::T7_Var_2& elemType, const std::string& id, std::initializer_list<PopUpItem> items,
                  ItemAdder adder = ItemAdder::First);

// The items of a menu that exists, in order.
void addPopUpItems(const t7::T7_Var_2& popUpDiagram, std::initializer_list<PopUpItem> items,
                   ItemAdder adder = ItemAdder::First);

// A pop-up item written by hand: id, caption, nr, visibility and the procedure name (none when
// absent), linked from the item's side by popUpDiagram; numbered as its writer chose, not by
// add_PopUpElement.
void addHandWrittenItem(const t7::T7_Var_2& popUpDiagram, const std::string& name, int32_t nr,
                        const std::optional<std::string>& procedure);

}  // namespace t7const
