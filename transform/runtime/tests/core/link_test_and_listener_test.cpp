// The link test answers the repository's current state; the change listener keeps the objects
// the runtime deleted.
#include "repository/oxu_rep.h"
#include "runtime_fixture.h"
#include "t7/links.h"
#include "t7/repository_change_listener.h"
#include "t7/repository_user.h"
#include "t7/var.h"

using t7::Links;
using t7::RepositoryChangeListener;

namespace {

using LinkTestAndListener = RuntimeFixture;

TEST_F(LinkTestAndListener, LinkTestIsNeverCached) {
  const int32_t from = newObject(classC);
  const int32_t to = newObject(classC);
  // Asked before the link exists, so a remembered "not connected" would make the next check fail;
  // the last check does the same for a remembered "connected" after the deletion.
  EXPECT_FALSE(Links::instance().areConnected(partner, from, to));
  link(partner, from, to);
  EXPECT_TRUE(Links::instance().areConnected(partner, from, to)) << "made outside the runtime";
  EXPECT_TRUE(t7::RepositoryUser::deleteLink(partner, from, to));
  EXPECT_FALSE(Links::instance().areConnected(partner, from, to));
}

TEST_F(LinkTestAndListener, DeletedObjectsAreRecordedInOrderAndRefusalsNot) {
  const int32_t first = newObject(classC);
  const int32_t second = newObject(classD);
  // The listener may already hold ids recorded earlier, so the test compares against this copy
  // plus its own deletions.
  const std::vector<int32_t> before = RepositoryChangeListener::instance().deletedObjects();
  EXPECT_TRUE(t7::RepositoryUser::deleteObject(second));
  EXPECT_TRUE(t7::RepositoryUser::deleteObject(first));
  // The object is already gone, so the call answers false and must not record the id a second
  // time.
  EXPECT_FALSE(t7::RepositoryUser::deleteObject(first));
  std::vector<int32_t> expected = before;
  // Second comes before first because the record follows the order of deletion, not of creation.
  expected.insert(expected.end(), {second, first});
  EXPECT_EQ(RepositoryChangeListener::instance().deletedObjects(), expected);
}

TEST_F(LinkTestAndListener, RefusedLinkDeletionAnswersFalse) {
  const int32_t from = newObject(classC);
  ui().answerMessage(platform::ButtonOk);  // the repository's own warning
  // The target id names no object; the refusal comes back as false after the warning box, not as
  // an exception.
  EXPECT_FALSE(t7::RepositoryUser::deleteLink(partner, from, 2099999999));
}

}  // namespace
