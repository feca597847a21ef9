/*
 * Gives named entities, packages and views their shared behaviour: joining and leaving the model,
 * renaming, qualified names and the checks made before deletion. A constructor that gets an
 * identifier registers the entity, which puts it in the model's tables and then in the name index;
 * destructors undo this unless the whole model is being torn down. Questions about enclosing
 * packages climb the chain of package pointers. CanDelete has to be asked before a delete, since
 * the destructors refuse nothing and just cut pointers that lead to the dying entity.
 */
#include "repository/my_entity.h"

#include <algorithm>

#include "chain_walk.h"
#include "member_names.h"
#include "model_text.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_index.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"


namespace {

MyPackage* EnclosingPackage(const MyNamedEntity* entity) { return entity->package(); }

// Upper bound for a climb through packages: a chain without repeats cannot hold more packages than
// the model lists. Without a model, 64 is used.
size_t PackageLimit(const MyNamedEntity* entity) {
  return entity->model() ? entity->model()->packages().size() + 1 : 64;
}

// The first entity of `list` (in list order) that lies directly in `package`.
template <typename T>
const T* FirstDirectlyIn(const std::vector<T*>& list, const MyPackage* package) {
  for (const T* entity : list) {
    if (entity->package() == package && entity != static_cast<const MyNamedEntity*>(package)) return entity;
  }
  return nullptr;
}

}  // namespace

MyEntity::MyEntity(MyModel* model) : model_(model) {}

MyEntity::~MyEntity() = default;

MyNamedEntity::MyNamedEntity(MyModel* model, WideString name) : MyEntity(model), name_(std::move(name)) {}

MyNamedEntity::MyNamedEntity(MyModel* model, int8_t category, WideString name)
    : MyEntity(model, category), name_(std::move(name)) {}

MyNamedEntity::~MyNamedEntity() { LeaveModel(); }

void MyNamedEntity::LeaveModel() {
  if (model() != nullptr && !model()->IsDestroying()) model()->DeRegisterIfRegistered(this);
}

bool MyNamedEntity::IsRegistered() const {
  // The pointer is compared because id() can be set while another entity holds that identifier:
  // RegisterEntity stores the id before it tries to file.
  return model() != nullptr && id() != 0 && model()->GetEntityById(myCat_None, id()) == this;
}

void MyNamedEntity::RegisterWithModel(int32_t id) {
  if (model() == nullptr) return;
  model()->RegisterEntity(this, id);
  // Filing can be refused, and then the name must not lead to an identifier that belongs to
  // another entity.
  if (IsRegistered()) model_detail::FileInNameIndex(model()->nameIndex(), name_, this->id());
}

bool MyNamedEntity::CanDelete(bool report) {
  if (!IsReadOnly()) return true;
  if (report) MXXW(MessageText(13072), FullName());
  return false;
}

bool MyNamedEntity::UsesPropertyType(int32_t) { return false; }
bool MyNamedEntity::UsesObjectType(int32_t) { return false; }
bool MyNamedEntity::UsesLinkType(int32_t) { return false; }

void MyNamedEntity::Rename(const WideString& newName) {
  if (newName == name_) return;
  const int32_t keptId = id();
  if (!IsRegistered()) {
    if (model() != nullptr) model()->NoteMetamodelChange();
    name_ = newName;
    return;
  }
  // Deregistering comes before the new name is stored, because the model takes the entity out of
  // the name index by its current name. Registering again appends it to its category list, so its
  // place there can change, and the name index has to be filled separately.
  model()->DeRegisterEntity(keptId);
  name_ = newName;
  model()->RegisterEntity(this, keptId);
  model_detail::FileInNameIndex(model()->nameIndex(), name_, keptId);
}

void MyNamedEntity::SetPackage(MyPackage* package) {
  if (model() != nullptr) model()->NoteMetamodelChange();
  package_ = package;
}

WideString MyNamedEntity::FullName() const {
  WideString full = name_;
  model_detail::WalkUp<MyNamedEntity>(this, EnclosingPackage, PackageLimit(this), [&](const MyNamedEntity* outer) {
    // Prefixes are added from the inside out: C in package B in package A becomes B::C, then
    // A::B::C.
    full = outer->Name() + u"::" + full;
    return false;
  });
  return full;
}

const WideString& MyNamedEntity::GetVisibleName() const { return VisibleName.empty() ? name_ : VisibleName; }

bool MyNamedEntity::BelongsBelongsTo(int32_t packageId) const {
  return model_detail::WalkUp<MyNamedEntity>(this, EnclosingPackage, PackageLimit(this),
                                             [&](const MyNamedEntity* outer) { return outer->id() == packageId; });
}

bool MyNamedEntity::BelongsToView(int32_t viewId, int32_t* position) const {
  // An entity without a package, or in one that lists no views, counts as part of every view;
  // position is left unwritten then.
  if (package_ == nullptr || package_->views.empty()) return true;
  const auto& views = package_->views;
  const auto found = std::find_if(views.begin(), views.end(), [&](const MyView* view) { return view->id() == viewId; });
  if (found == views.end()) return false;
  if (position != nullptr) *position = static_cast<int32_t>(found - views.begin());
  return true;
}

bool MyNamedEntity::IsReadOnly() const {
  // The climb starts at the enclosing package, so a package's own flag has to be tested here.
  if (category() == myCat_Package && static_cast<const MyPackage*>(this)->readOnly) return true;
  return model_detail::WalkUp<MyNamedEntity>(this, EnclosingPackage, PackageLimit(this), [](const MyNamedEntity* outer) {
    return static_cast<const MyPackage*>(outer)->readOnly;
  });
}

MyPackage::MyPackage() : MyNamedEntity(myCat_Package) {}

MyPackage::MyPackage(MyModel* model, int32_t id, WideString name)
    : MyNamedEntity(model, myCat_Package, std::move(name)) {
  RegisterWithModel(id);
}

MyPackage::~MyPackage() {
  if (model() == nullptr || model()->IsDestroying()) return;
  // Whatever still lies in the package moves to the top level rather than keep a dead owner.
  auto detach = [this](const auto& list) {
    for (MyNamedEntity* entity : list) {
      if (entity->package() == this) entity->SetPackage(nullptr);
    }
  };
  detach(model()->packages());
  detach(model()->propTypes());
  detach(model()->objTypes());
  detach(model()->linkTypes());
  detach(model()->views());
  LeaveModel();
}

bool MyPackage::CanDelete(bool report) {
  if (!MyNamedEntity::CanDelete(report)) return false;
  struct Rule {
    int message;
    const MyNamedEntity* found;
  };
  const Rule rules[] = {
      {13071, FirstDirectlyIn(model()->packages(), this)},
      {13068, FirstDirectlyIn(model()->propTypes(), this)},
      {13069, FirstDirectlyIn(model()->objTypes(), this)},
      {13070, FirstDirectlyIn(model()->linkTypes(), this)},
  };
  // The first hit in table order is the one reported: with both a subpackage and an object type
  // inside, message 13071 names the subpackage. Views inside do not block deletion; the destructor
  // moves them to the top level.
  for (const Rule& rule : rules) {
    if (rule.found == nullptr) continue;
    if (report) MXXW(MessageText(rule.message), FullName(), rule.found->FullName());
    return false;
  }
  return true;
}

MyView::MyView() : MyNamedEntity(myCat_View) {}

MyView::MyView(MyModel* model, int32_t id, WideString name) : MyNamedEntity(model, myCat_View, std::move(name)) {
  RegisterWithModel(id);
}

MyView::~MyView() {
  if (model() == nullptr || model()->IsDestroying()) return;
  for (MyPackage* package : model()->packages()) {
    auto& views = package->views;
    // Packages hold plain pointers to their views, so each must drop this one before it dies.
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
  }
  LeaveModel();
}

bool MyView::CanDelete(bool report) {
  if (!MyNamedEntity::CanDelete(report)) return false;
  for (const MyPackage* package : model()->packages()) {
    if (std::find(package->views.begin(), package->views.end(), this) == package->views.end()) continue;
    if (report) MXXW(u"Can't delete view \"%s\". It is used in package \"%s\".", FullName(), package->FullName());
    return false;
  }
  return true;
}
