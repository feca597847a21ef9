#pragma once
// A project made from the default tool folder, created through the head library with the test
// build of main, its project diagram open. The tool's own palette boxes and pop-up items draw
// and open diagrams as the editor host would report them.
#include <cstdint>
#include <string>
#include <vector>

#include "support/main_project.h"

namespace main_testing {

class DefaultToolTest : public MainProjectTest {
 protected:
  void makeToolFolder(const std::filesystem::path& folder) const override;
  void SetUp() override;
  void TearDown() override;

  // The diagram the editor host reports the user acting in.
  static void makeCurrent(int32_t diagram);
  // The selection of the diagram, as the editor host keeps it, becomes exactly these elements.
  static void select(int32_t diagram, const std::vector<int32_t>& elements);
  // The specification diagram, opened through the project diagram's pop-up item.
  int32_t openSpecificationDiagram();
  // A box drawn with the palette box on the diagram; 0 when none was made.
  int32_t drawBox(int32_t diagram, int32_t paletteBox);
  // A "Diagram Type" box drawn on the specification diagram.
  int32_t drawDiagramTypeBox();
  // A seed drawn on the project diagram with the palette box; its type's property form is
  // queued to be shown, and closed at once when the chain is walked.
  int32_t placeSeed(int32_t paletteBox);
  // Hands the queued commands to the stand-in engines, and forgets what they recorded.
  static void walkChain();

  // The diagrams of the queued commands of the class, in chain order.
  static std::vector<int32_t> queuedFor(const std::string& className);
  static void expectGone(const std::vector<int32_t>& objects);
  static void expectKept(const std::vector<int32_t>& objects);

  static int32_t firstPartner(int32_t object, const std::string& role);
  static int32_t typeById(const std::string& className, const std::string& id);
  // The elements of the diagram in link order.
  static std::vector<int32_t> elementsIn(int32_t diagram);
  // The compartment of the element whose type has the id; 0 when none.
  static int32_t compartmentOf(int32_t element, const std::string& compartTypeId);

  int32_t project = 0;
  int32_t specification = 0;
};

}  // namespace main_testing
