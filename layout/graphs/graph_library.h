#pragma once
// Growable adjacency-list graphs for the block-tree circle drawing: undirected graphs (AGraph)
// and directed ones (DGraph, also used as a map from vertices to lists of numbers). All
// operations share one error text; while it holds a message every operation but GetMemory and
// the releases returns at once without effect, so a caller tests it after a whole sequence.
#include <cstdint>

struct GraphVertex {
  int degree;
  int capacity;
  int cursor;
  int* entries;
};

struct GraphRecord {
  int count;
  int capacity;
  int step;
  GraphVertex* list;
};

struct AGraph : GraphRecord {};
struct DGraph : GraphRecord {};

// The pending message, empty when none.
const char* GraphErrorText();
bool GraphErrorPending();
void ClearGraphError();
// Writes a message of a user of the library.
void GraphFail(const char* message);

AGraph* EmptyAGraph(int n);
int AddAVertex(int n, AGraph* g);
void AddAEdge(int u, int v, AGraph* g);
void DelAEdge(int u, int v, AGraph* g);
void DelAVertex(int v, AGraph* g);
int AVertexDegree(int v, AGraph* g);
int AVertexNumb(AGraph* g);
int AEdgeNumb(AGraph* g);
// Neighbours come from the newest entry to the oldest; the cursor belongs to the vertex.
int FirstANeighbour(int v, AGraph* g);
int NextANeighbour(int v, AGraph* g, int* w);
int IsAEdge(int u, int v, AGraph* g);
// 1 when breadth-first search from vertex 0 reaches every vertex; -1 while an error is pending.
int AConnected(AGraph* g);
void DelAGraph(AGraph* g);

DGraph* EmptyDGraph(int n);
int AddDVertex(int n, DGraph* g);
// x is any number; it is never compared with the vertex count.
void AddDArc(int u, int x, DGraph* g);
int DVertexDegree(int v, DGraph* g);
int FirstDArc(int v, DGraph* g);
int NextDArc(int v, DGraph* g, int* x);
void DelDGraph(DGraph* g);

// Work arrays of the drawing; null, with a message naming the array, when memory runs out.
int* GetMemory(int n, const char* name);
double* GetRealMemory(int n, const char* name);
void FreeMemory(void* p);
