#pragma once
// The pointer variable of compiled transformation procedures: a cursor over the repository's
// objects that belongs to one declared class. It holds identifiers only and walks either the
// objects of a class and its subclasses or the partners of one object along one link type,
// reading the runtime's caches. A variable positioned in an older session reads as null.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "t7/kept_wide_name.h"
#include "t7/linked_partners_cache.h"
#include "t7/runtime_errors.h"

namespace t7 {

inline constexpr int32_t badObjID = 0;
inline constexpr int32_t badInd = -1;

class T7_Var_2 {
 public:
  enum VarKind : int32_t { UnInitializedKind = 0, DirectReferenceToRootKind = 1, ReferenceByRelationKind = 2 };

  class T7_Var_2_State {
   public:
    T7_Var_2_State() = default;
    virtual ~T7_Var_2_State() = default;

    virtual int32_t getCurrObjID() const;
    virtual bool setFirstToRoot(const std::string& requestedClass);
    virtual bool setFirstByRelation(const T7_Var_2& variable, const std::string& role);
    virtual bool setFirstByRelationToObj(int32_t objID, const std::string& role);
    virtual void reset() {}
    virtual bool isNull() const { return true; }
    virtual bool next() { return false; }
    virtual void assign(const T7_Var_2&) {}
    virtual void setToNewObj(int32_t objID, int32_t classID);
    virtual bool isPositionValid() const { return true; }
    virtual int32_t getObjIDAtPosition() const { return badObjID; }
    // The object the state reads as, none when it reads as null; one pass of the null test.
    virtual int32_t existingObjID() const { return badObjID; }

   protected:
    T7_Var_2_State(const T7_Var_2_State&) = default;
    T7_Var_2_State& operator=(const T7_Var_2_State&) = delete;
  };

  class UnInitialized : public T7_Var_2_State {
   public:
    UnInitialized() = default;
    UnInitialized(const UnInitialized&) = default;
  };

  // Walks the objects of a class and its subclasses, class list after class list.
  class DirectReferenceToRoot final : public T7_Var_2_State {
   public:
    DirectReferenceToRoot(std::string declaredClass, bool untyped)
        : className(std::move(declaredClass)), isUntyped(untyped) {}
    DirectReferenceToRoot(const DirectReferenceToRoot&) = default;

    int32_t getCurrObjID() const override { return getObjIDAtPosition(); }
    bool setFirstToRoot(const std::string& requestedClass) override;
    void reset() override;
    bool isNull() const override;
    bool next() override;
    void assign(const T7_Var_2& rhs) override;
    void setToNewObj(int32_t objID, int32_t classID) override;
    bool isPositionValid() const override;
    int32_t getObjIDAtPosition() const override;
    int32_t existingObjID() const override;
    void copyPosition(const T7_Var_2& rhs);

    int32_t currentObjectIndex() const { return currObjInd; }

   private:
    // Every class for an untyped variable, else the declared class's subtree.
    std::vector<int32_t> walkedClasses() const;
    int32_t indexOfClass(int32_t classID) const;
    // The class of subClassesIDs at subClassPos; none when the position lies outside.
    int32_t classAtPosition() const;
    // getObjIDAtPosition, inline in the walk's own questions.
    inline int32_t objIDAtPosition() const;
    void positionAt(int32_t classIndex, int32_t objectIndex);
    bool positionAsClassWalk(const T7_Var_2& rhs);
    bool positionOnObject(int32_t objID);

    // Only this walk needs the declared class: the others are set up without a copy of it.
    std::string className;
    std::optional<std::vector<int32_t>> subClassesIDs;
    int32_t subClassPos = badInd;
    int32_t currObjInd = badInd;
    bool atEnd = false;
    bool isUntyped = false;
  };

  // Walks the partners of one object along one link type, in the partners cache's list.
  class ReferenceByRelation final : public T7_Var_2_State {
   public:
    ReferenceByRelation() = default;
    ReferenceByRelation(const ReferenceByRelation&) = default;

    int32_t getCurrObjID() const override { return getObjIDAtPosition(); }
    bool setFirstByRelation(const T7_Var_2& variable, const std::string& role) override;
    bool setFirstByRelationToObj(int32_t objID, const std::string& role) override;
    void reset() override;
    bool isNull() const override;
    bool next() override;
    void assign(const T7_Var_2& rhs) override;
    bool isPositionValid() const override;
    int32_t getObjIDAtPosition() const override;
    int32_t existingObjID() const override;

   private:
    // The element is not skipped and its link still exists.
    bool isLinkedAt(int32_t index) const;
    // The list of the object's partners along linkTypeID, resolved on the object's class.
    LinkedPartnersIDListS::MyLinkedPartnersList* partnersOf(int32_t classID, int32_t objID) const;

    int32_t currPos = badInd;
    KeptWideName keptRole;
    LinkedPartnersIDListS::MyLinkedPartnersList* currPartnersList = nullptr;
    int32_t sourceObjID = badObjID;
    int32_t linkTypeID = badObjID;
    bool atEnd = false;
  };

  // A variable of a declared class; an unknown class is reported, the variable made all the same.
  explicit T7_Var_2(const std::string& declaredClass);
  // An untyped variable.
  T7_Var_2();
  T7_Var_2(const T7_Var_2& other);
  // Pointer assignment of the language is assign(); a plain copy would re-aim the state.
  T7_Var_2& operator=(const T7_Var_2&) = delete;
  ~T7_Var_2() = default;

  // The state of the variable as a whole.
  void setCurrentState(int32_t newKind);
  int32_t getVarKind() const;
  bool isNull() const;
  // Asked several times on every step of a walk, so inline.
  int32_t getCurrentObjID() const { return isStale() ? badObjID : currentState->existingObjID(); }
  int32_t getCurrObjInd() const { return direct.currentObjectIndex(); }
  bool isPositionValid() const { return currentState->isPositionValid(); }
  void setNull();
  std::string objIDString() const;
  const std::string& declaredClass() const { return className; }

  // Sessions: a variable positioned before the counter last grew reads as null.
  static void beginSession() { ++sessionCounter; }
  static void endSession() {}
  static int32_t currentSession() { return sessionCounter; }

  // Positioning.
  bool setFirstToRoot(const std::string& requestedClass);
  // Made on every step of a relation walk, so inline.
  bool setFirstByRelation(const T7_Var_2& other, const std::string& role) {
    const int32_t sourceID = other.getCurrentObjID();
    stamp();
    currentState = &relation;
    if (sourceID == badObjID) {
      setNull();
      return false;
    }
    return relation.setFirstByRelationToObj(sourceID, role);
  }
  bool next() {
    if (isStale()) setCurrentState(UnInitializedKind);
    return currentState->next();
  }
  void assign(const T7_Var_2& other);

  // Tests.
  bool isEqual(const T7_Var_2& other) const;
  bool notEqual(const T7_Var_2& other) const { return !isEqual(other); }
  bool isTypeOf(const std::string& testedClass) const;
  bool isLinked(const T7_Var_2& other, const std::string& role) const;
  bool notLinked(const T7_Var_2& other, const std::string& role) const { return !isLinked(other, role); }

  // Objects and links.
  void addObj(const std::string& requestedClass);
  bool deleteObj();
  void addLink(const T7_Var_2& other, const std::string& role);
  void deleteLink(const T7_Var_2& other, const std::string& role);

  // Attributes of the current object.
  bool setAttrBool(const std::string& attrName, bool value);
  bool setAttrInt(const std::string& attrName, int32_t value);
  bool setAttrReal(const std::string& attrName, double value);
  bool setAttrString(const std::string& attrName, const std::string& value);
  bool setAttr(const std::string& attrName, const std::string& value);
  bool setAttrById(int32_t attrID, const std::string& value);
  std::string getAttrById(int32_t attrID) const;
  std::string getAttrStringById(int32_t attrID) const { return getAttrById(attrID); }
  bool getAttrBoolById(int32_t attrID) const;
  int32_t getAttrIntById(int32_t attrID) const;
  std::string getAttrString(const std::string& attrName) const { return getAttrStringById(getAttrID(attrName)); }
  bool getAttrBool(const std::string& attrName) const { return getAttrBoolById(getAttrID(attrName)); }
  int32_t getAttrInt(const std::string& attrName) const;
  int32_t getAttrID(const std::string& attrName) const;
  std::string getAttrByObjType(const std::string& attrName) const;

 private:
  bool isStale() const { return sessionStamp < sessionCounter; }
  void stamp() { sessionStamp = sessionCounter; }
  T7_Var_2_State* stateOfKind(int32_t kind);
  // The link type of the role on the class of the object; 0 after reporting an unknown role.
  static int32_t linkTypeOfRole(int32_t objID, const std::string& role);
  // Both variables must have an object; then the role's link between them is changed.
  void changeLink(const T7_Var_2& other, const std::string& role, const char* nullMessage,
                  bool (*change)(int32_t, int32_t, int32_t)) const;
  // The attribute of that name on the class of the current object, reported when unknown.
  int32_t reportedAttrOfObjectClass(const std::string& attrName) const;
  // The current object; none ends the transformation call after reporting it.
  int32_t requiredObjectID() const {
    const int32_t objID = getCurrentObjID();
    if (objID == badObjID) reportNoObject();
    return objID;
  }
  [[noreturn]] static void reportNoObject();
  // requiredObjectID for reading the attribute; an attribute id 0 is reported first.
  int32_t objectToRead(int32_t attrID) const;

  static int32_t sessionCounter;

  DirectReferenceToRoot direct;
  ReferenceByRelation relation;
  UnInitialized uninitialized;
  T7_Var_2_State* currentState;
  std::string className;
  // The declared class's name as the repository is asked it, converted once.
  std::u16string wideClassName;
  // The attribute read last.
  mutable KeptWideName readAttrName;
  int32_t sessionStamp = 0;
  bool isUntyped;
};

}  // namespace t7
