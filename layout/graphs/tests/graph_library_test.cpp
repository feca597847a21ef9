/*
 * Checks the graph functions through their return values, a few fields and the shared error text.
 * The fixture records the graphs made through agraph and dgraph and deletes them after each test.
 * The first failure leaves a message, and while it is pending further calls change nothing and
 * return neutral values, so a test that goes on after a failure has to call ClearGraphError first.
 */
#include "graphs/graph_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The error text is shared; each test starts and ends without a pending message.
class GraphLibrary : public ::testing::Test {
 protected:
  void SetUp() override { ClearGraphError(); }
  void TearDown() override {
    for (AGraph* g : undirected) DelAGraph(g);
    for (DGraph* g : directed) DelDGraph(g);
    ClearGraphError();
  }
  AGraph* agraph(int n) { return undirected.emplace_back(EmptyAGraph(n)); }
  DGraph* dgraph(int n) { return directed.emplace_back(EmptyDGraph(n)); }
  std::vector<AGraph*> undirected;
  std::vector<DGraph*> directed;
};

// FirstANeighbour starts the walk, and NextANeighbour stores one neighbour per call until it
// returns 0. The result keeps the library's order, newest edge first.
std::vector<int> neighbours(int v, AGraph* g) {
  std::vector<int> result;
  FirstANeighbour(v, g);
  int w = 0;
  while (NextANeighbour(v, g, &w)) result.push_back(w);
  return result;
}

TEST_F(GraphLibrary, EmptyGraphHasNoVerticesAndIsNotConnected) {
  AGraph* g = agraph(0);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(AVertexNumb(g), 0);
  EXPECT_EQ(AEdgeNumb(g), 0);
  // 0 means not connected; the -1 expected further down is the answer while an error is pending.
  EXPECT_EQ(AConnected(g), 0);
  EXPECT_FALSE(GraphErrorPending());
}

TEST_F(GraphLibrary, ConnectivityFromVertexZero) {
  AGraph* g = agraph(2);
  EXPECT_EQ(AConnected(g), 0);
  AddAEdge(0, 1, g);
  EXPECT_EQ(AConnected(g), 1);
  // The argument is the wanted total, not the number to add: 2 vertices become 3, and the new one
  // has no edge.
  EXPECT_EQ(AddAVertex(3, g), 3);
  EXPECT_EQ(AConnected(g), 0);
}

TEST_F(GraphLibrary, EntryArrayGrowsFromTenToTwenty) {
  AGraph* g = agraph(12);
  for (int v = 1; v <= 10; ++v) AddAEdge(0, v, g);
  // Ten entries fill the array exactly; it grows only when the eleventh arrives.
  EXPECT_EQ(g->list[0].capacity, 10);
  AddAEdge(0, 11, g);
  EXPECT_EQ(g->list[0].capacity, 20);
  EXPECT_EQ(AVertexDegree(0, g), 11);
  EXPECT_EQ(AEdgeNumb(g), 11);
  EXPECT_EQ(neighbours(0, g), (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(GraphLibrary, VertexCountGrowsAndRefusesToShrink) {
  AGraph* g = agraph(3);
  EXPECT_EQ(AddAVertex(3, g), 3);
  EXPECT_FALSE(GraphErrorPending());
  EXPECT_EQ(AddAVertex(15, g), 15);
  EXPECT_EQ(AVertexNumb(g), 15);
  EXPECT_EQ(g->capacity, 25);
  EXPECT_EQ(AddAVertex(2, g), 0);
  EXPECT_STREQ(GraphErrorText(), "AddAVertex : tada virsotne jau ir!");
}

TEST_F(GraphLibrary, LoopsAndRemovals) {
  AGraph* g = agraph(3);
  AddAEdge(1, 1, g);
  // A loop counts twice towards the degree.
  EXPECT_EQ(AVertexDegree(1, g), 2);
  AddAEdge(0, 1, g);
  AddAEdge(0, 2, g);
  EXPECT_EQ(IsAEdge(1, 0, g), 1);
  DelAEdge(1, 0, g);
  EXPECT_EQ(IsAEdge(0, 1, g), 0);
  EXPECT_EQ(neighbours(0, g), (std::vector<int>{2}));
  DelAVertex(0, g);
  // The vertex keeps its number after removal and only loses its edges, so asking for its degree
  // is no error.
  EXPECT_EQ(AVertexDegree(0, g), 0);
  EXPECT_EQ(AVertexDegree(2, g), 0);
  EXPECT_FALSE(GraphErrorPending());
}

struct FailureCase {
  const char* name;
  void (*act)(AGraph*);
  const char* message;
};

// The loops give vertices 0 and 1 an entry each and leave 2 isolated. Deleting 0-2 therefore meets
// an isolated end, while deleting 0-1 finds entries at both ends but no such edge.
TEST_F(GraphLibrary, FailuresWriteTheirMessages) {
  const FailureCase cases[] = {
      {"edge to unknown vertex", [](AGraph* g) { AddAEdge(0, 5, g); }, "AddAEdge : nav defineta virsotne"},
      {"delete at unknown vertex", [](AGraph* g) { DelAEdge(7, 0, g); }, "DelAEdge : nav defineta virsotne"},
      {"delete at isolated vertex", [](AGraph* g) { DelAEdge(0, 2, g); }, "DelAEdge : izoleta virsotne"},
      {"delete missing edge", [](AGraph* g) { DelAEdge(0, 1, g); }, "DelAEdge : nav tadas skautnes"},
      {"unknown vertex removed", [](AGraph* g) { DelAVertex(-1, g); }, "DelAVertex : nav defineta virsotne"},
      {"degree of unknown vertex", [](AGraph* g) { AVertexDegree(3, g); }, "AVertexDegree : nav defineta virsotne"},
  };
  for (const FailureCase& c : cases) {
    // Has to precede agraph, since a pending message makes EmptyAGraph return null.
    ClearGraphError();
    AGraph* g = agraph(3);
    AddAEdge(0, 0, g);
    AddAEdge(1, 1, g);
    c.act(g);
    EXPECT_STREQ(GraphErrorText(), c.message) << c.name;
  }
}

TEST_F(GraphLibrary, EveryOperationIdleAfterFailure) {
  AGraph* g = agraph(3);
  AddAEdge(0, 1, g);
  AddAEdge(0, 9, g);
  // A copy, so that the later comparison would notice a change to the shared text.
  const std::string message = GraphErrorText();
  EXPECT_EQ(EmptyAGraph(2), nullptr);
  EXPECT_EQ(EmptyDGraph(2), nullptr);
  AddAEdge(1, 2, g);
  DelAEdge(0, 1, g);
  DelAVertex(0, g);
  EXPECT_EQ(AddAVertex(5, g), 0);
  EXPECT_EQ(AVertexDegree(0, g), 0);
  EXPECT_EQ(AVertexNumb(g), 0);
  EXPECT_EQ(AEdgeNumb(g), 0);
  EXPECT_EQ(FirstANeighbour(0, g), 0);
  EXPECT_EQ(IsAEdge(0, 1, g), 0);
  EXPECT_EQ(AConnected(g), -1);
  EXPECT_EQ(GraphErrorText(), message);
  ClearGraphError();
  // Three vertices, degree 1 at 0 and degree 0 at 2 show that the calls in between neither added
  // nor removed anything.
  EXPECT_EQ(g->count, 3);
  EXPECT_EQ(AVertexDegree(0, g), 1);
  EXPECT_EQ(AVertexDegree(2, g), 0);
}

// Only the tail must be a vertex: with vertices 0 and 1, the arc 0 -> 100 is accepted and 2 -> 1
// fails.
TEST_F(GraphLibrary, DirectedArcsMapToAnyNumber) {
  DGraph* g = dgraph(2);
  AddDArc(0, 100, g);
  AddDArc(0, 7, g);
  EXPECT_FALSE(GraphErrorPending());
  EXPECT_EQ(DVertexDegree(0, g), 2);
  EXPECT_EQ(FirstDArc(0, g), 2);
  int x = 0;
  ASSERT_EQ(NextDArc(0, g, &x), 1);
  EXPECT_EQ(x, 7);
  ASSERT_EQ(NextDArc(0, g, &x), 1);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(NextDArc(0, g, &x), 0);
  AddDArc(2, 1, g);
  EXPECT_STREQ(GraphErrorText(), "AddDArc : nav defineta virsotne");
  ClearGraphError();
  EXPECT_EQ(AddDVertex(1, g), 0);
  EXPECT_STREQ(GraphErrorText(), "AddDVertex : tada virsotne jau ir!");
}

TEST_F(GraphLibrary, GetMemoryNamesTheArrayAndKeepsAPendingMessage) {
  int* ok = GetMemory(4, "num");
  ASSERT_NE(ok, nullptr);
  FreeMemory(ok);
  EXPECT_EQ(GetMemory(-1, "lowpt"), nullptr);
  EXPECT_STREQ(GraphErrorText(), "GetMemory : trukst atminas - lowpt");
  // The second failure names another array, yet the first message stays.
  EXPECT_EQ(GetRealMemory(-1, "x"), nullptr);
  EXPECT_STREQ(GraphErrorText(), "GetMemory : trukst atminas - lowpt");
}

}  // namespace
