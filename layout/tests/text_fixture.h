/*
 * Builds a diagram from text held in memory in the layout mode a test asks for, and fetches parsed
 * objects by identifier.
 */
#pragma once
// Test diagrams written in the library's own text format.
#include <string>

#include "diagram_fixture.h"

inline DiagramPtr loadDiagram(layoutMode mode, std::string text) {
  DiagramPtr d(CreDiagram(10, 100, 2));
  EXPECT_TRUE(d->Load(text.data(), static_cast<int32_t>(text.size()))) << text;
  d->SetLayoutStyle_noUpdate(mode);
  return d;
}

template <typename Object = GNode>
Object* objectOf(const GDiagram& d, const char* id) {
  // The cast is unchecked, so Object must match the kind the text gives this identifier.
  auto* object = static_cast<Object*>(d.GetObjectFromID(id));
  EXPECT_NE(object, nullptr) << "no object " << id;
  return object;
}
