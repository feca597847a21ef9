// The metamodel window's diagram: a box per class, inside the boxes of its package chain or of
// its name prefix, with generalizations and associations as lines.
#include <algorithm>
#include <map>

#include "control/editor_control.h"
#include "repository/oxu_rep.h"
#include "views/diagram_symbols.h"
#include "views/repository_reading.h"
#include "window/diagram_window.h"
#include "window/special_diagrams.h"

namespace host {
namespace {

constexpr BoxLook kClassLook{2, 0xD4D4D4, 80, 20};
// The zero width and height leave the size to the editor.
constexpr BoxLook kPackageLook{1, 0xE4E4E4, 0, 0};
constexpr LineLook kGeneralization{0, 11, 1, false};
constexpr int32_t kStartShape = 3;
constexpr int32_t kCompositionOwner = 2;
constexpr int32_t kRoleFontHeight = 8;

// Holds the editor boxes already made, keyed by class, package and name prefix, so that later
// steps can nest them and join them with lines.
class MetamodelDiagram {
 public:
  explicit MetamodelDiagram(TMyMDIForm& window)
      : window_(window), symbols_(window.Control(), window.EditorDiagram) {}

  // The passes must stay in this order. Nesting and lines look boxes up with classBoxes_[...],
  // which would quietly insert 0 for a class whose box is not made yet, and a line may lead to any
  // class in the list.
  void build() {
    const std::vector<int32_t> classes = takeIds(GetObjectTypeIdList());
    for (int32_t cls : classes) classBox(cls);
    for (int32_t cls : classes) placeInPackage(cls);
    for (int32_t cls : classes) generalizations(cls);
    for (int32_t cls : classes) associations(cls);
  }

 private:
  // The title goes in before the count so that it is compartment 0, the text by which the class
  // chooser lists a box.
  void classBox(int32_t cls) {
    const int32_t box = symbols_.box(kClassLook, cls);
    symbols_.title(box, shortTypeName(cls));
    symbols_.instanceCount(box, GetObjectNum(cls));
    symbols_.control().GESymbolRearrangeCompartments(box);
    classBoxes_[cls] = box;
  }

  // Used for packages and for name prefixes; a prefix is no repository entity, so its box shows
  // identifier 0.
  int32_t textBox(const WideString& text, int32_t shown) {
    const int32_t box = symbols_.box(kPackageLook, shown);
    symbols_.compartment(box, WideString(), text, 1);
    symbols_.control().GESymbolRearrangeCompartments(box);
    return box;
  }

  // A class without a package whose name has a prefix before a "#" joins its prefix's box.
  void placeInPackage(int32_t cls) {
    EditorControl& control = symbols_.control();
    // A package takes precedence over a prefix in the name; a result below 1 means the class has
    // none.
    const int32_t package = GetEntityPackageId(cls);
    if (package >= 1) {
      control.GESymbolSetFather(classBoxes_[cls], packageBox(package));
      return;
    }
    const WideString name = shortTypeName(cls);
    const size_t mark = name.find(u'#');
    // "Core#Node" goes into the box "Core", while "Node" and "#Node" stay outside any prefix box.
    if (mark == WideString::npos || mark == 0) return;
    const WideString prefix = name.substr(0, mark);
    auto found = prefixBoxes_.find(prefix);
    // The first class with a prefix creates the box, and later ones share it.
    if (found == prefixBoxes_.end()) found = prefixBoxes_.emplace(prefix, textBox(prefix, 0)).first;
    control.GESymbolSetFather(classBoxes_[cls], found->second);
  }

  // The package's box, made with the boxes of its owners up the chain that have none yet.
  int32_t packageBox(int32_t package) {
    if (const auto found = packageBoxes_.find(package); found != packageBoxes_.end()) return found->second;
    const int32_t box = textBox(packageFullName(package), package);
    // Recorded before the owner is looked up, so a chain of owners that loops back finds this box
    // and the recursion ends.
    packageBoxes_[package] = box;
    const int32_t owner = GetEntityPackageId(package);
    if (owner >= 1 && owner != package) symbols_.control().GESymbolSetFather(box, packageBox(owner));
    return box;
  }

  // The line starts at the super class and ends at the subclass, so the start shape of the look
  // belongs to the super class.
  void generalizations(int32_t cls) {
    for (int32_t subclass : takeIds(GetExtensionIdList(cls))) {
      const int32_t line = symbols_.line(classBoxes_[cls], classBoxes_[subclass], kGeneralization);
      symbols_.control().GESymbolSetDashBreak(line, kStartShape, 3, 4);
    }
  }

  // Each pair once, from the side whose identifier is the smaller; an inherited one only at
  // the super class that has it.
  void associations(int32_t cls) {
    std::vector<int32_t> inherited;
    // A class without a super class leaves the list empty, so none of its link types is skipped as
    // inherited.
    if (const int32_t super = GetExtendsId(cls); super > 0) inherited = takeIds(GetLinkTypeIdList(super));
    for (int32_t linkType : takeIds(GetLinkTypeIdList(cls))) {
      if (std::find(inherited.begin(), inherited.end(), linkType) != inherited.end()) continue;
      const LinkTypeEnds ends = linkTypeEnds(linkType);
      // With link type 40 and inverse 41, the line is drawn at 40 and skipped at 41. A link type
      // that is its own inverse passes the test and is drawn once.
      if (ends.inverse < linkType) continue;
      association(cls, linkType, ends);
    }
  }

  void association(int32_t cls, int32_t linkType, const LinkTypeEnds& ends) {
    EditorControl& control = symbols_.control();
    // Each end gets its code from its own role: 10 where the role is the composition owner, 1
    // otherwise.
    const LineLook look{0, ends.role1 == kCompositionOwner ? 10 : 1, ends.role2 == kCompositionOwner ? 10 : 1, true};
    const int32_t line = symbols_.line(classBoxes_[cls], classBoxes_[ends.class2], look);
    // The line carries the identifier of the link type it was drawn from; the inverse appears just
    // as text.
    control.GESymbolSetExtId(line, linkType, 0);
    roleText(line, shortTypeName(linkType) + u">", 9);
    roleText(line, shortTypeName(ends.inverse) + u">", 6);
    control.GESymbolRearrangeCompartments(line);
  }

  // Builds the compartment directly because DiagramSymbols sets neither a font nor an adjustment;
  // the character set and font name come from the window.
  void roleText(int32_t line, const WideString& text, int32_t adjustment) {
    EditorControl& control = symbols_.control();
    const int32_t compartment = control.GESymbolCreateCompartment(line, 0);
    control.GECompartmentSetFont(compartment, kRoleFontHeight, 0, window_.FontCharset, 0, window_.FontName);
    control.GECompartmentSetText(compartment, text);
    control.GECompartmentSetAdjustment(compartment, adjustment);
  }

  TMyMDIForm& window_;
  DiagramSymbols symbols_;
  std::map<int32_t, int32_t> classBoxes_;
  std::map<int32_t, int32_t> packageBoxes_;
  std::map<WideString, int32_t> prefixBoxes_;
};

}  // namespace

void BuildMetamodelDiagram(TMyMDIForm& window) { MetamodelDiagram(window).build(); }

}  // namespace host
