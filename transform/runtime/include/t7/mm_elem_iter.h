#pragma once
// The walks of generated "first.../next..." statement pairs over the metamodel, and the
// one-shot existence tests. Names in and out are 8-bit texts; out values are written only
// when an element is delivered.
//
// The walk state is global on purpose: one position per element kind and class name (one for
// the class walk), shared by every caller, so starting a walk restarts the walk of the same
// kind and class that is in progress, an enclosing loop's included. Each walk reads its list
// once when it starts and re-checks every element when it reaches it, so elements deleted
// meanwhile are passed over. Walks outlive runtime sessions.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace t7 {

class IsSuitable;

class MMElemIter {
 public:
  static MMElemIter& instance();

  // Every class of the metamodel.
  bool firstClass(std::string& className);
  bool nextClass(std::string& className);
  // Link types whose side 1 is the class or one of its superclasses.
  bool firstAssoc(const std::string& className, std::string& role, std::string& inverseRole, std::string& partnerClass);
  bool nextAssoc(const std::string& className, std::string& role, std::string& inverseRole, std::string& partnerClass);
  // Link types of the class that its direct superclass does not have.
  bool firstDirectAssoc(const std::string& className, std::string& role, std::string& inverseRole,
                        std::string& partnerClass);
  bool nextDirectAssoc(const std::string& className, std::string& role, std::string& inverseRole,
                       std::string& partnerClass);
  // Attributes of the class, own first, then inherited. Type names: "String", "Integer",
  // "Real", "Boolean", "Enum", or empty for any other type.
  bool firstAttr(const std::string& className, std::string& attrName, std::string& typeName);
  bool nextAttr(const std::string& className, std::string& attrName, std::string& typeName);
  // Attributes of the class that its direct superclass does not have.
  bool firstDirectAttr(const std::string& className, std::string& attrName, std::string& typeName);
  bool nextDirectAttr(const std::string& className, std::string& attrName, std::string& typeName);
  // Direct subclasses.
  bool firstSubClass(const std::string& className, std::string& subClassName);
  bool nextSubClass(const std::string& className, std::string& subClassName);

 private:
  struct Walk {
    std::vector<int32_t> ids;
    int32_t position = -1;
  };
  using WalkTable = std::map<std::string, Walk>;

  static Walk* walkOf(WalkTable& table, const std::string& className);
  // Replaces the class name's walk by a new one over the ids, before the first element.
  static void beginList(WalkTable& table, const std::string& className, std::vector<int32_t> ids);
  // The next element of the walk that the filter accepts, or 0 when the walk has ended.
  static int32_t advance(Walk* walk, const IsSuitable& filter);
  static bool nextAssocOf(WalkTable& table, const IsSuitable& filter, const std::string& className,
                          std::string& role, std::string& inverseRole, std::string& partnerClass);
  static bool nextAttrOf(WalkTable& table, const IsSuitable& filter, const std::string& className,
                         std::string& attrName, std::string& typeName);

  std::optional<Walk> classWalk;
  WalkTable assocWalks;
  WalkTable attrWalks;
  WalkTable subClassWalks;
  WalkTable directAttrWalks;
  WalkTable directAssocWalks;
};

bool MM_existsClass(const std::string& className);
// The class (or a superclass) has the attribute with that type name; an enumeration is
// compared by its type's name.
bool MM_existsAttr(const std::string& className, const std::string& attrName, const std::string& typeName);
// The class, own or inherited, has a link type of that role; the partner class plays no part.
bool MM_existsAssoc(const std::string& className, const std::string& role, const std::string& partnerClassName);
// That link type exists and is the whole side of a composition; the partner plays no part.
bool MM_existsCompos(const std::string& className, const std::string& role, const std::string& partnerClassName);
// A is a subclass of B at any depth, and not B itself.
bool MM_isSubClassOf(const std::string& classNameA, const std::string& classNameB);

}  // namespace t7
