// The runtime's process-wide services, one set per transformation library. Each is created on
// first use; when the library unloads those that were created go in a fixed order: the change
// listener, the link test, the partners cache, then the object-list cache.
#include <memory>

#include "t7/linked_partners_cache.h"
#include "t7/links.h"
#include "t7/object_list_cache.h"
#include "t7/repository_change_listener.h"

namespace t7 {
namespace {

// Members are destroyed in the reverse order of their declaration.
struct Singletons {
  std::unique_ptr<T7_ObjectIDListS> objectLists;
  std::unique_ptr<LinkedPartnersIDListS> partners;
  std::unique_ptr<Links> links;
  std::unique_ptr<RepositoryChangeListener> listener;
};

constinit Singletons gSingletons;

template <typename T>
T& created(std::unique_ptr<T>& slot) {
  if (!slot) slot = std::make_unique<T>();
  return *slot;
}

}  // namespace

constinit T7_ObjectIDListS* T7_ObjectIDListS::made = nullptr;
constinit LinkedPartnersIDListS* LinkedPartnersIDListS::made = nullptr;

T7_ObjectIDListS& T7_ObjectIDListS::make() { return *(made = &created(gSingletons.objectLists)); }

// Whatever still asks while the library unloads then makes a new cache rather than reading a
// destroyed one.
T7_ObjectIDListS::~T7_ObjectIDListS() {
  if (made == this) made = nullptr;
}

LinkedPartnersIDListS& LinkedPartnersIDListS::make() { return *(made = &created(gSingletons.partners)); }

LinkedPartnersIDListS::~LinkedPartnersIDListS() {
  if (made == this) made = nullptr;
}

Links& Links::instance() { return created(gSingletons.links); }

RepositoryChangeListener& RepositoryChangeListener::instance() { return created(gSingletons.listener); }

}  // namespace t7
