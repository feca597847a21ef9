/*
 * Stores graphs as one growable array of vertices, each with its own growable array of numbers,
 * all from malloc. Undirected and directed graphs run through the same helpers and differ in their
 * messages and in whether an edge is entered at both ends. A failure writes to one process-wide
 * text, which then blocks later graph operations until it is cleared; release and allocation still
 * run. Walking a vertex's entries takes a first call that sets its cursor and then repeated next
 * calls.
 */
#include "graphs/graph_library.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int growthStep = 10;
char errorText[1000] = "";

// Replaces whatever message was there, so callers test for a pending error first; text beyond the
// buffer is cut off.
void fail(const char* message) { std::snprintf(errorText, sizeof errorText, "%s", message); }

bool knownVertex(int v, const GraphRecord* g) { return v >= 0 && v < g->count; }

// Messages of the two kinds differ only in their operation names.
struct Texts {
  // In order: no memory for the graph record, none for its vertex list, a requested total below
  // the present one, no memory for a larger vertex list, none for a new vertex's entries.
  const char* record;
  const char* list;
  const char* refused;
  const char* vertexArray;
  const char* entryArray;
};
constexpr Texts undirected{"EmptyAGraph : trukst atminas - ag", "EmptyAGraph : trukst atminas - ag->list",
                           "AddAVertex : tada virsotne jau ir!", "AddAVertex : trukst atminas - al",
                           "AddAVertex : trukst atminas - g->list[v]"};
constexpr Texts directed{"EmptyDGraph : trukst atminas - ag", "EmptyDGraph : trukst atminas - ag->list",
                         "AddDVertex : tada virsotne jau ir!", "AddDVertex : trukst atminas - al",
                         "AddDVertex : trukst atminas - g->list[v]"};

// `n` is the wanted total, not the number to add: with 5 vertices, 8 adds three. Asking for the
// present total changes nothing and returns it.
int addVertices(int n, GraphRecord* g, const Texts& texts) {
  if (GraphErrorPending()) return 0;
  if (n < g->count) {
    fail(texts.refused);
    return 0;
  }
  if (n > g->capacity) {
    // Some spare room is added to save later copies: a total of 8 with a step of 10 reserves 18.
    // The old list stays in use until the new one exists, so a failure here loses nothing.
    auto* grown = static_cast<GraphVertex*>(std::malloc(sizeof(GraphVertex) * (n + g->step)));
    if (grown == nullptr) {
      fail(texts.vertexArray);
      return 0;
    }
    if (g->count > 0) std::memcpy(grown, g->list, sizeof(GraphVertex) * g->count);
    std::free(g->list);
    g->list = grown;
    g->capacity = n + g->step;
  }
  for (int v = g->count; v < n; ++v) {
    auto* entries = static_cast<int*>(std::malloc(sizeof(int) * growthStep));
    if (entries == nullptr) {
      fail(texts.entryArray);
      return 0;
    }
    g->list[v] = GraphVertex{0, growthStep, 0, entries};
    // The count rises one vertex at a time, so after a failed allocation it covers only vertices
    // with an entry array, which is what release walks over.
    g->count = v + 1;
  }
  return n;
}

template <typename Graph>
Graph* emptyGraph(int n, const Texts& texts) {
  if (GraphErrorPending()) return nullptr;
  auto* g = static_cast<Graph*>(std::malloc(sizeof(Graph)));
  if (g == nullptr) {
    fail(texts.record);
    return nullptr;
  }
  const int capacity = n > 0 ? n : 0;
  g->count = 0;
  g->capacity = capacity;
  g->step = growthStep;
  // Asks for at least one element, since malloc may return null for a size of zero and that would
  // look like a failure.
  g->list = static_cast<GraphVertex*>(std::malloc(sizeof(GraphVertex) * (capacity > 0 ? capacity : 1)));
  if (g->list == nullptr) {
    fail(texts.list);
    std::free(g);
    return nullptr;
  }
  // The graph is returned even if this fails, for instance for a negative n; the pending message
  // tells, and the graph must still be released.
  addVertices(n, g, texts);
  return g;
}

bool appendEntry(GraphVertex& vertex, int x, const char* message) {
  if (vertex.degree == vertex.capacity) {
    auto* grown = static_cast<int*>(std::malloc(sizeof(int) * (vertex.capacity + growthStep)));
    if (grown == nullptr) {
      fail(message);
      return false;
    }
    std::memcpy(grown, vertex.entries, sizeof(int) * vertex.degree);
    std::free(vertex.entries);
    vertex.entries = grown;
    vertex.capacity += growthStep;
  }
  vertex.entries[vertex.degree++] = x;
  return true;
}

// Removal moves the last entry into the freed place.
bool removeEntry(GraphVertex& vertex, int x) {
  for (int i = 0; i < vertex.degree; ++i) {
    if (vertex.entries[i] == x) {
      // Only the first match goes, so a parallel edge survives. Removing 4 from 4, 7, 9 leaves 9,
      // 7. The cursor is not adjusted.
      vertex.entries[i] = vertex.entries[--vertex.degree];
      return true;
    }
  }
  return false;
}

int degreeOf(int v, const GraphRecord* g, const char* message) {
  if (GraphErrorPending()) return 0;
  if (!knownVertex(v, g)) {
    // An unknown vertex gives -1 and a message, whereas an error already pending gives 0.
    fail(message);
    return -1;
  }
  return g->list[v].degree;
}

// Sets the cursor past the last entry and returns the degree, not an entry; nextEntry then steps
// down from there. An unknown vertex gives 0 without a message.
int firstEntry(int v, GraphRecord* g) {
  if (GraphErrorPending() || !knownVertex(v, g)) return 0;
  g->list[v].cursor = g->list[v].degree;
  return g->list[v].degree;
}

// Leaves `x` untouched when it returns 0. Each vertex has a single cursor, so two nested walks
// over the same vertex disturb each other.
int nextEntry(int v, GraphRecord* g, int* x) {
  if (GraphErrorPending() || !knownVertex(v, g) || g->list[v].cursor <= 0) return 0;
  GraphVertex& vertex = g->list[v];
  *x = vertex.entries[--vertex.cursor];
  return 1;
}

void release(GraphRecord* g) {
  if (g == nullptr) return;
  for (int v = 0; v < g->count; ++v) std::free(g->list[v].entries);
  std::free(g->list);
  std::free(g);
}

void* allocate(int n, size_t itemSize, const char* name) {
  // Zero items still request one byte, so null always means failure; a negative count is refused.
  // An earlier message is kept.
  void* p = n < 0 ? nullptr : std::malloc(n > 0 ? itemSize * n : 1);
  if (p == nullptr && !GraphErrorPending()) {
    std::snprintf(errorText, sizeof errorText, "GetMemory : trukst atminas - %s", name);
  }
  return p;
}

}  // namespace

const char* GraphErrorText() { return errorText; }
bool GraphErrorPending() { return errorText[0] != '\0'; }
void ClearGraphError() { errorText[0] = '\0'; }
void GraphFail(const char* message) { fail(message); }

AGraph* EmptyAGraph(int n) { return emptyGraph<AGraph>(n, undirected); }
int AddAVertex(int n, AGraph* g) { return addVertices(n, g, undirected); }

void AddAEdge(int u, int v, AGraph* g) {
  if (GraphErrorPending()) return;
  if (!knownVertex(u, g) || !knownVertex(v, g)) {
    fail("AddAEdge : nav defineta virsotne");
    return;
  }
  // Each edge is entered in both lists, which the degree sum and the neighbour walks rely on. A
  // loop puts two entries in one list, and parallel edges are not refused.
  if (appendEntry(g->list[u], v, "AddAEdge : trukst atminas - a")) {
    appendEntry(g->list[v], u, "AddAEdge : trukst atminas - a");
  }
}

void DelAEdge(int u, int v, AGraph* g) {
  if (GraphErrorPending()) return;
  if (!knownVertex(u, g) || !knownVertex(v, g)) {
    fail("DelAEdge : nav defineta virsotne");
    return;
  }
  if (g->list[u].degree == 0 || g->list[v].degree == 0) {
    fail("DelAEdge : izoleta virsotne");
    return;
  }
  if (!removeEntry(g->list[u], v) || !removeEntry(g->list[v], u)) fail("DelAEdge : nav tadas skautnes");
}

void DelAVertex(int v, AGraph* g) {
  if (GraphErrorPending()) return;
  if (!knownVertex(v, g)) {
    fail("DelAVertex : nav defineta virsotne");
    return;
  }
  // Removes the edges from the newest on; the vertex itself stays, with degree 0, so the other
  // vertices keep their numbers. The error test ends the loop when an edge cannot be removed.
  while (g->list[v].degree > 0 && !GraphErrorPending()) {
    DelAEdge(v, g->list[v].entries[g->list[v].degree - 1], g);
  }
}

int AVertexDegree(int v, AGraph* g) { return degreeOf(v, g, "AVertexDegree : nav defineta virsotne"); }
int AVertexNumb(AGraph* g) { return GraphErrorPending() ? 0 : g->count; }

int AEdgeNumb(AGraph* g) {
  if (GraphErrorPending()) return 0;
  long sum = 0;
  for (int v = 0; v < g->count; ++v) sum += g->list[v].degree;
  // Each edge counts in two degrees, so 3 edges sum to 6; an odd sum means the lists do not match.
  if (sum % 2 != 0) {
    fail("AEdgeNumb : pakapju summa nepara");
    return 0;
  }
  return static_cast<int>(sum / 2);
}

int FirstANeighbour(int v, AGraph* g) { return firstEntry(v, g); }
int NextANeighbour(int v, AGraph* g, int* w) { return nextEntry(v, g, w); }

// Looking through u's list is enough because AddAEdge enters both directions. Unknown vertices
// give 0 without a message.
int IsAEdge(int u, int v, AGraph* g) {
  if (GraphErrorPending() || !knownVertex(u, g) || !knownVertex(v, g)) return 0;
  const GraphVertex& vertex = g->list[u];
  for (int i = 0; i < vertex.degree; ++i) {
    if (vertex.entries[i] == v) return 1;
  }
  return 0;
}

int AConnected(AGraph* g) {
  if (GraphErrorPending()) return -1;
  if (g->count == 0) return 0;
  auto* queue = static_cast<int*>(std::malloc(sizeof(int) * g->count));
  auto* visited = static_cast<char*>(std::calloc(g->count, 1));
  int taken = 0;
  if (queue != nullptr && visited != nullptr) {
    int added = 1;
    queue[0] = 0;
    visited[0] = 1;
    while (taken < added) {
      const GraphVertex& vertex = g->list[queue[taken++]];
      for (int i = 0; i < vertex.degree; ++i) {
        const int w = vertex.entries[i];
        if (!visited[w]) {
          // Marked when queued rather than when taken, so a vertex enters once and the queue never
          // needs more than `count` places.
          visited[w] = 1;
          queue[added++] = w;
        }
      }
    }
  }
  std::free(queue);
  std::free(visited);
  return taken == g->count ? 1 : 0;
}

void DelAGraph(AGraph* g) { release(g); }

DGraph* EmptyDGraph(int n) { return emptyGraph<DGraph>(n, directed); }
int AddDVertex(int n, DGraph* g) { return addVertices(n, g, directed); }

void AddDArc(int u, int x, DGraph* g) {
  if (GraphErrorPending()) return;
  if (!knownVertex(u, g)) {
    fail("AddDArc : nav defineta virsotne");
    return;
  }
  appendEntry(g->list[u], x, "AddDArc : trukst atminas - a");
}

int DVertexDegree(int v, DGraph* g) { return degreeOf(v, g, "DVertexDegree : nav defineta virsotne"); }
int FirstDArc(int v, DGraph* g) { return firstEntry(v, g); }
int NextDArc(int v, DGraph* g, int* x) { return nextEntry(v, g, x); }
void DelDGraph(DGraph* g) { release(g); }

// The contents are not initialised, and the array must go back through FreeMemory because it comes
// from malloc.
int* GetMemory(int n, const char* name) { return static_cast<int*>(allocate(n, sizeof(int), name)); }
double* GetRealMemory(int n, const char* name) {
  return static_cast<double*>(allocate(n, sizeof(double), name));
}
void FreeMemory(void* p) { std::free(p); }
