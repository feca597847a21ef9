#pragma once
// Diagram types and diagrams made in the connected project, whose metamodel holds the tool
// metamodel's classes.
#include <cstdint>
#include <string_view>

namespace vltree::testing {

// The repository identifier of a class of the connected project.
int32_t classId(std::u16string_view name);

// An empty caption leaves the object without one.
int32_t addDiagramType(std::u16string_view caption);
// A type of 0 leaves the diagram without a diagram type.
int32_t addDiagram(int32_t diagramType, std::u16string_view caption);

}  // namespace vltree::testing
