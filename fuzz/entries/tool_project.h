#pragma once
// The entries of the main library's readers work in a project of the tool metamodel: connected
// once per process in the scratch folder, without undo, and kept connected. One small class
// diagram is made in it and kept while no input changes the project's data; after an input that
// did, the data is emptied and the diagram made again. The metamodel stays.
#include <exception>

#include "t7/runtime_errors.h"
#include "t7/var.h"

namespace fuzzentry {

// A diagram type "Class diagram" with the node type "Class" and its compartment type "Name", and
// a diagram of it with one node of that type whose compartment reads "Account". Each cursor is
// of its object's class.
struct ClassDiagram {
  t7::T7_Var_2 diagramType;
  t7::T7_Var_2 nodeType;
  t7::T7_Var_2 compartType;
  t7::T7_Var_2 diagram;
  t7::T7_Var_2 node;
  t7::T7_Var_2 compartment;
};

// Connects the project on first use; false when it cannot be connected.
bool ConnectToolProject();
// The class diagram as it was made: kept when the project's data are as they were left, made
// again in an emptied project otherwise.
const ClassDiagram& FreshClassDiagram();
// Empties the project's data when they changed since the diagram was made, so that an input
// frees what it made: the fuzzer runs an input that leaves more memory taken than it found a
// second time, and then looks for a leak. The next FreshClassDiagram makes the diagram again.
void ReleaseChangedClassDiagram();

// Runs the procedures as the library's entry runs a transformation: what they throw (a null
// object used, say) ends them and is reported, and goes no further.
template <typename Procedures>
void RunAsTransformation(Procedures procedures) {
  try {
    procedures();
  } catch (...) {
    t7::T7_reportEscaped(std::current_exception());
  }
}

}  // namespace fuzzentry
