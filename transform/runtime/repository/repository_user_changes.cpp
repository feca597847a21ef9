// Changes of repository data. Each is announced to the change listener once the repository
// reported success; a refused change is answered false and announced to no one.
#include "repository/oxu_rep.h"
#include "repository/repository_calls.h"
#include "t7/linked_partners_cache.h"
#include "t7/object_list_cache.h"
#include "t7/repository_change_listener.h"
#include "t7/repository_user.h"
#include "t7/runtime_errors.h"

namespace t7::RepositoryUser {

namespace {

RepositoryChangeListener& listener() { return RepositoryChangeListener::instance(); }

}  // namespace

// The object is made through the shared T7_ObjectIDListS instance, not by a direct repository
// call. An answer of 0 means nothing was created, and the listener is then not called.
int32_t createObject(int32_t classID) {
  const int32_t objID = T7_ObjectIDListS::instance().createObject(classID);
  if (objID != 0) listener().objectCreated(objID);
  return objID;
}

bool deleteObject(int32_t objID) {
  // The class must be read before the deletion, while the id still belongs to an object; the
  // listener is handed both.
  const int32_t classID = getObjectTypeID(objID);
  if (DeleteObjectHard(objID) == 0) return false;
  listener().objectDeleted(objID, classID);
  return true;
}

// Calls the repository and the listener directly, whereas createLink hands the whole task to the
// LinkedPartnersIDListS instance and announces nothing itself.
bool createLinkPlain(int32_t linkTypeID, int32_t fromID, int32_t toID) {
  if (CreateLink(linkTypeID, fromID, toID) == 0) return false;
  listener().linkCreated(linkTypeID, fromID, toID);
  return true;
}

bool createLink(int32_t linkTypeID, int32_t fromID, int32_t toID) {
  return LinkedPartnersIDListS::instance().createLink(linkTypeID, fromID, toID);
}

bool deleteLink(int32_t linkTypeID, int32_t fromID, int32_t toID) {
  T7_assert(linkTypeID != 0 && fromID != 0 && toID != 0, "linkTypeID && fromID && toID");
  if (DeleteLink(linkTypeID, fromID, toID) == 0) return false;
  listener().linkDeleted(linkTypeID, fromID, toID);
  return true;
}

bool setAttrValue(int32_t objID, int32_t attrID, const std::string& value) {
  // One converted text serves both the check and the store, so the value stored is exactly the
  // value checked. The listener learns which object changed, but not which attribute.
  const WideString text = repository_calls::wide(value);
  if (CheckPropertyValue(attrID, text.c_str()) == 0) return false;
  if (AddProperty(objID, attrID, text.c_str()) == 0) return false;
  listener().attributeChanged(objID);
  return true;
}

}  // namespace t7::RepositoryUser
