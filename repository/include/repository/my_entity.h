#pragma once
// The common base of everything the model holds, the named metamodel elements, packages and views.
#include <cstdint>
#include <vector>

#include "platform/wide_string.h"
#include "repository/export.h"

class MyModel;
class MyPackage;
class MyView;

// The category byte of every entity; it also selects the identifier counter of the model.
enum MyCategory : int8_t {
  myCat_None = 0,
  myCat_ObjType = 1,
  myCat_LinkType = 2,
  myCat_PropType = 3,
  myCat_Package = 4,
  myCat_View = 5,
  myCat_MaxNamedEntity = 40,
  myCat_Object = 41,
};

class OXU_REP_API MyEntity {
 public:
  MyEntity() = default;
  explicit MyEntity(MyModel* model);
  virtual ~MyEntity();
  MyEntity(const MyEntity&) = delete;
  MyEntity& operator=(const MyEntity&) = delete;

  int8_t category() const { return category_; }
  int32_t id() const { return id_; }
  MyModel* model() const { return model_; }

 protected:
  explicit MyEntity(int8_t category) : category_(category) {}
  MyEntity(MyModel* model, int8_t category) : model_(model), category_(category) {}

 private:
  friend class MyModel;  // only the model hands out identifiers
  // The category last, so that a derived class's first small member fills the bytes after it.
  MyModel* model_ = nullptr;
  int32_t id_ = 0;
  int8_t category_ = myCat_None;
};

class OXU_REP_API MyNamedEntity : public MyEntity {
 public:
  MyNamedEntity() = default;
  MyNamedEntity(MyModel* model, WideString name);
  ~MyNamedEntity() override;

  // Deletion is two-step: callers destroy an entity only after this answered true.
  virtual bool CanDelete(bool report);
  virtual bool UsesPropertyType(int32_t id);
  virtual bool UsesObjectType(int32_t id);
  virtual bool UsesLinkType(int32_t id);

  const WideString& Name() const { return name_; }
  // Moves the entity to the end of its category's list when the name changes.
  void Rename(const WideString& newName);
  WideString FullName() const;
  const WideString& GetVisibleName() const;
  bool BelongsBelongsTo(int32_t packageId) const;
  bool BelongsToView(int32_t viewId, int32_t* position = nullptr) const;
  bool IsReadOnly() const;

  MyPackage* package() const { return package_; }
  void SetPackage(MyPackage* package);

  WideString Description;
  WideString VisibleName;

 protected:
  explicit MyNamedEntity(int8_t category) : MyEntity(category) {}
  MyNamedEntity(MyModel* model, int8_t category, WideString name);
  // Registers under `id` (0: a new identifier) and files the name in the name index.
  void RegisterWithModel(int32_t id);
  bool IsRegistered() const;
  // Deregisters the entity unless the whole model is going; the most derived destructor calls
  // it while the entity is still whole, so the model can take it off its category's list.
  void LeaveModel();
  // Asks the model's property types in list order whether they use this entity; the first
  // that does refuses the deletion with the message, filled with both full names.
  bool RefusedForPropTypeUse(bool report, int32_t message, bool (MyNamedEntity::*uses)(int32_t));

 private:
  WideString name_;
  MyPackage* package_ = nullptr;
};

class OXU_REP_API MyPackage : public MyNamedEntity {
 public:
  MyPackage();
  MyPackage(MyModel* model, int32_t id, WideString name);
  ~MyPackage() override;

  bool CanDelete(bool report) override;

  bool readOnly = false;
  // The views the package belongs to; the views are not owned.
  std::vector<MyView*> views;
};

class OXU_REP_API MyView : public MyNamedEntity {
 public:
  MyView();
  MyView(MyModel* model, int32_t id, WideString name);
  ~MyView() override;

  bool CanDelete(bool report) override;
};
