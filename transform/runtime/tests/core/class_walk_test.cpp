// Walking the objects of a class and its subclasses.
#include <vector>

#include "runtime_fixture.h"
#include "t7/var.h"

using t7::T7_Var_2;

namespace {

class ClassWalk : public RuntimeFixture {
 protected:
  // The objects a fresh walk of the class visits, in order.
  static std::vector<int32_t> walk(const std::string& className) {
    std::vector<int32_t> visited;
    T7_Var_2 cursor(className);
    for (bool found = cursor.setFirstToRoot(className); found; found = cursor.next()) {
      visited.push_back(cursor.getCurrentObjID());
    }
    return visited;
  }
};

TEST_F(ClassWalk, VisitsEachSubclassListBeforeTheClassItself) {
  const int32_t c = newObject(classC);
  const int32_t d = newObject(classD);
  const int32_t a = newObject(classA);
  const int32_t b = newObject(classB);
  EXPECT_EQ(walk("C"), (std::vector<int32_t>{a, b, d, c}));
  EXPECT_EQ(walk("B"), (std::vector<int32_t>{a, b}));
}

}  // namespace
