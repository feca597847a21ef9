#pragma once
// What a project holds beyond one diagram's symbols, read through the repository's interface,
// one text a fact, sorted: the tool's metamodel, the looks its styles keep, what its files hold
// against what saving would write now and the event objects among it, and on a tool's type
// diagram the lines that stand for metamodel links against those links.
#include <cstdint>
#include <string>
#include <vector>

#include "support/model_and_window.h"

namespace host {
class TMyMDIForm;
}

namespace host_testing {

// Every class of the metamodel with its superclass, the attributes it declares itself with their
// base types, and the link types it declares itself with their inverse role and its class.
DiagramTexts metamodelHeld();

// Every style object (of an element or a compartment) with the values it holds.
DiagramTexts stylesHeld();

// The differences between what the project's files hold and what saving would write now, the
// files' time stamps aside: the metamodel file and the data file, each named when it differs.
DiagramTexts filesBehindTheProject();

// The objects of the class Event and of the classes below it that the project's files hold, read
// back into a model of their own as opening the project reads them: "<class> <id>" each, or what
// kept the files from being read.
DiagramTexts eventObjectsInTheFiles();

// The names of the attributes the class declares itself, in its order, also one its superclass
// declares too.
std::vector<std::string> declaredAttributeNames(int32_t cls);

// The metamodel class that the class box on a tool's type diagram is named after; 0 while it
// has no name or no class has it.
int32_t metamodelClassOf(int32_t classBox);

// On a tool's type diagram, every line that stands for a metamodel link whose link is not
// there, and every such link between two types the diagram shows that has no line: "SubType"
// lines between box types stand for a supertype of the type at their start, "Domain SubclassOf"
// lines between classes for the superclass of the class at their start.
DiagramTexts typeLinkRuleBreaches(host::TMyMDIForm* window);

// On a tool's type diagram, every class box, the only one of its class there, whose attributes
// are not those its class declares itself, in the class's order: a box shows what its class
// holds, not what it inherits.
DiagramTexts classBoxAttributeBreaches(host::TMyMDIForm* window);

}  // namespace host_testing
