// Universal mappings as tool data holds them: each line of the input is one mapping item, its
// fields separated by tabs — "o", class and role of an object to make; "l", the paths to the
// start and the end object and the end's role of a link to make; "a", the path to an object and
// the attribute that takes the compartment's input. The mapping is given to the node type and to
// the compartment type of a small class diagram and carried out for its node and compartment,
// each as one transformation.
#include <sstream>
#include <string>
#include <vector>

#include "default_answers.h"
#include "paths/mappings.h"
#include "reader_entries.h"
#include "tool_project.h"

namespace fuzzentry {

namespace {

std::vector<std::string> FieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  fields.resize(4);
  return fields;
}

void AddItem(t7::T7_Var_2& mapping, const std::string& line) {
  const std::vector<std::string> f = FieldsOf(line);
  if (f[0] == "o") {
    T7_Func_add_mapping_to_object(t7::T7_Var_2(mapping), f[1], f[2]);
  } else if (f[0] == "l") {
    T7_Func_add_mapping_to_link(t7::T7_Var_2(mapping), f[1], f[2], f[3]);
  } else if (f[0] == "a") {
    T7_Func_add_mapping_to_attribute(t7::T7_Var_2(mapping), f[1], f[2]);
  }
}

// The type's first mapping, made with the input's items.
void GiveMapping(const t7::T7_Var_2& type, const std::string& input) {
  T7_Func_add_mapping(t7::T7_Var_2(type));
  t7::T7_Var_2 mapping;
  if (!mapping.setFirstByRelation(type, "mapping")) return;
  std::istringstream lines(input);
  for (std::string line; std::getline(lines, line);) AddItem(mapping, line);
}

}  // namespace

int FeedUniversalMappings(const uint8_t* data, size_t size) {
  const DefaultAnswers answers;
  if (!ConnectToolProject()) return 0;
  const ClassDiagram& diagram = FreshClassDiagram();
  const std::string input(reinterpret_cast<const char*>(data), size);
  GiveMapping(diagram.nodeType, input);
  GiveMapping(diagram.compartType, input);
  RunAsTransformation([&diagram] {
    t7::T7_Var_2 node(diagram.node);
    T7_Func_element_domain_init_using_mappings(node);
  });
  RunAsTransformation([&diagram] {
    t7::T7_Var_2 compartment(diagram.compartment);
    T7_Func_compartment_domain_init_using_mappings(compartment);
  });
  ReleaseChangedClassDiagram();
  return 0;
}

}  // namespace fuzzentry
