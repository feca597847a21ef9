/*
 * Lets a test write property descriptions for a type and then turn them into dialog forms. The add
 * helpers create the description, its tabs and its rows bottom up from attribute maps and link
 * each to its owner. generate and populate then hand those objects to the loaded library's
 * procedures, and the remaining helpers turn the resulting components into texts that are easy to
 * compare. A description must be complete before generate is called, since the procedure works
 * from what is linked then.
 */
#include "support/property_form_tool.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

// The object is linked to nothing yet; the caller links it to its owner.
int32_t objectWith(const std::string& className, const Attributes& attributes) {
  const int32_t object = createObject(className);
  for (const auto& [name, value] : attributes) setAttr(object, name, value);
  return object;
}

}  // namespace

int32_t PropertyFormToolTest::addPropertyDiagram(int32_t type, const Attributes& attributes) {
  const int32_t propertyDiagram = objectWith("PropertyDiagram", attributes);
  // The link's class is read from the object, so an ElemType and a CompartType work alike.
  link(main_test_kit::classNameOf(type), "propertyDiagram", type, propertyDiagram);
  return propertyDiagram;
}

int32_t PropertyFormToolTest::addPropertyTab(int32_t propertyDiagram, const std::string& caption,
                                             const Attributes& attributes) {
  const int32_t tab = objectWith("PropertyTab", attributes);
  // Set after the attribute map, so the parameter takes the place of any "caption" entry in it;
  // addRow treats "rowType" the same way.
  setAttr(tab, "caption", caption);
  link("PropertyDiagram", "propertyTab", propertyDiagram, tab);
  return tab;
}

int32_t PropertyFormToolTest::addRow(int32_t owner, int32_t compartType, const std::string& rowType,
                                     const Attributes& attributes) {
  const int32_t row = objectWith("PropertyRow", attributes);
  setAttr(row, "rowType", rowType);
  // The owner's own class selects the link, so one call serves rows placed directly in a
  // description and rows inside a tab.
  link(main_test_kit::classNameOf(owner), "propertyRow", owner, row);
  // With 0 the row has an owner but no compartment type, as for a row not tied to a field.
  if (compartType != 0) link("CompartType", "propertyRow", compartType, row);
  return row;
}

// The procedure returns a cursor; its current object's id is what populate expects as the form.
int32_t PropertyFormToolTest::generate(int32_t type) {
  const auto generator = procedure<T7_Var_2 (*)(T7_Var_2)>("type__generate_property_diagram");
  return generator(cursorOn(main_test_kit::classNameOf(type), type)).getCurrentObjID();
}

// The instance's class is looked up, so the same call can fill a form from an element or from a
// compartment.
void PropertyFormToolTest::populate(int32_t form, int32_t instance) {
  procedure<void (*)(T7_Var_2, T7_Var_2)>("populate_d_form_from_presentationElement")(
      cursorOn("D#Form", form), cursorOn(main_test_kit::classNameOf(instance), instance));
}

std::vector<std::string> PropertyFormToolTest::classesOf(const Ids& objects) {
  std::vector<std::string> classes;
  for (int32_t object : objects) classes.push_back(main_test_kit::classNameOf(object));
  return classes;
}

std::vector<std::string> PropertyFormToolTest::handlersOf(int32_t component) {
  std::vector<std::string> handlers;
  for (int32_t handler : main_test_kit::partnersOf(component, "eventHandler")) {
    handlers.push_back(attrOf(handler, "eventName") + " -> " + attrOf(handler, "procedureName"));
  }
  return handlers;
}

}  // namespace main_testing
