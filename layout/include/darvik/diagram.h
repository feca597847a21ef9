#pragma once
// The layout diagram: it owns every object of one editor diagram, holds the distances and the
// layout mode, and offers the editing operations the editor control calls.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "darvik/collection.h"
#include "darvik/export.h"
#include "darvik/objects.h"
#include "darvik/values.h"

class traserect;  // the routing structure of the orthogonal router
struct pmino;     // a component as packing cells

// Tables the compaction fills while it runs; a node's column pair starts at
// columnCount + 2 * index, a support's single entry is at supportOffset + index.
struct GCompactionWorkspace {
  int32_t vertical = 0;
  int32_t columnCount = 0;
  std::vector<int32_t> coordinates;
  int32_t supportOffset = 0;
};

// Where a flow path passes a row between its end nodes: between the two nodes named (null where
// it passes outside all of the row's nodes), as the index-th of the `count` paths passing there;
// between two nodes, `along` is where the placement put it, as a share of the gap (0 to 1), or
// negative where the paths share the gap evenly.
struct GRowGap {
  const GNode* left;
  const GNode* right;
  int32_t index;
  int32_t count;
  double along = -1;
};

class DARVIK_API GDiagram {
 public:
  static constexpr int32_t kNoQuery = 1071963335;
  static constexpr float kLayoutCoefficient = 1.7879876f;
  static constexpr int32_t kDetourWork = 5;

  GDiagram();
  GDiagram(const GDiagram&) = delete;
  GDiagram& operator=(const GDiagram&) = delete;
  virtual ~GDiagram();
  virtual GNode* newNode();
  virtual GPath* newPath();
  virtual GLabel* newLabel();
  virtual GNodeLabel* newNodeLabel();
  virtual GSupport* newSupport(orientations o, direction in, direction out);
  // Reads the value of one global attribute of the text format; false on a syntax error.
  virtual bool LoadAtr(GTextReader& reader, const std::string& name);

  // Registration and look-up.
  void AddNode(GNode* node);
  void AddSupport(GSupport* support);
  void AddPath(GPath* path);
  GNode* GetNodeXY(int32_t x, int32_t y) const;
  int32_t GetDelta() const { return delta; }
  int32_t GetLabelNodeDelta() const { return labelNodeDelta; }
  void SetDelta(int32_t value);
  void SetLabelNodeDelta(int32_t value);
  void SetIncrementalPacking() { incrementalPacking = 1; }
  void ResetIncrementalPacking() { incrementalPacking = 0; }
  void SetLayoutStyle_noUpdate(layoutMode m) { mode = m; }
  layoutMode GetLayoutMode() const { return mode; }
  bool IsManual() const { return mode == layoutMode::manual; }
  GRectangle BoundingRect(bool withPathsAndLabels);
  void MoveRel(int32_t dx, int32_t dy);

  // Identifiers of the text format.
  char* GetNextID(char* buffer);
  void AddId(const char* text);
  GVisualDiagramObject* GetObjectFromID(const char* text) const;
  GVisualDiagramObject* GetObjectFromType(const char* typeName);
  GVisualDiagramObject* GetObjectA(const char* typeName, const char* id);
  // An object read from text tells the diagram the identifier it has just read.
  void IdentifierRead(GVisualDiagramObject* object);

  // Editing: nodes.
  GNode* AddNodeXY_D(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  GNode* AddNestedNodeXY_D(int32_t x1, int32_t y1, int32_t x2, int32_t y2, GNode* father);
  GNode* AddNodeInsideLabel_D(int32_t w, int32_t h, float px, float py, GNode* father);
  void MoveNode_D(GNode* node, int32_t cx, int32_t cy);
  void LargeMoveNode_D(GNode* node, int32_t cx, int32_t cy);
  void SmallMoveNode_D(GNode* node, int32_t cx, int32_t cy);
  void MoveNodeFather_D(GNode* node, int32_t cx, int32_t cy, GNode* father);
  void ResizeNode_D(GNode* node, GRectangle r);
  void SetMinSize_D(GNode* node, int32_t w, int32_t h);
  void SetNodeMargins(GNode* node, int32_t top, int32_t bottom, int32_t left, int32_t right);
  void SetNodeSwimlane(GNode* node, bool swimlane);
  void SetNodeLane_D(GNode* node, int32_t lane) {}
  void SetNodeInOutDir_D(GBaseNode* object, direction in, direction out);
  void DelNode(GNode* node);

  // Editing: supports.
  GSupport* AddSupportXY_D(int32_t x, int32_t y, orientations o, direction in, direction out);
  void MoveSupport_D(GSupport* support, int32_t x, int32_t y);
  void MoveCommonSupport_D(GSupport* support, int32_t x, int32_t y);
  void SetSupportFather_D(GSupport* support, GNode* father);
  void ChangeSupportOrientation(GSupport* support, orientations o);
  void SupportFather(GSupport* support);
  void DelSupport(GSupport* support);

  // Editing: paths.
  GPath* addPath_D(GVisualDiagramObject* start, GVisualDiagramObject* end);
  void ChangePathEnds_D(GPath* path, GBaseNode* start, GBaseNode* end);
  void SetPathType(GPath* path, pathtype t);
  void SetPathPoint_D(GPath* path, GPoint* pointArray, int32_t n);
  void ReroutePath_D(GPath* path);
  void DelPath(GPath* path);

  // Editing: labels.
  GLabel* AddPathLabel_D(GPath* path, int32_t width, int32_t height, label_adj a);
  GNodeLabel* AddNodeOutsideLabel_D(GNode* node, int32_t width, int32_t height, nodelabel_adj a);
  GNodeLabel* AddConnectorLabel_D(GConnector* c, int32_t width, int32_t height, connectorlabel_adj a);
  void SetLabelRect_D(GBaseLabel* label, GRectangle r);
  void DelLabel(GBaseLabel* label);

  // Editing: connectors.
  GConnector* addConnector_D(GNode* node);
  void setConnectorAlignment_D(GConnector* c, ConnectorAlignment a);
  void setConnectorOffsets_D(GConnector* c, float px, float py);
  void setConnectorPosition_D(GConnector* c, int32_t x, int32_t y);
  void setConnectorSize_D(GConnector* c, int32_t w, int32_t h);
  void setPathBeginConnector_D(GPath* path, GConnector* c);
  void setPathEndConnector_D(GPath* path, GConnector* c);
  void delConnector_D(GConnector* c);

  // Editing and finishing: the whole diagram.
  void Finish();
  // Finish after a batch whose only edits added these nodes to a finished diagram. Where each
  // stands apart, the passes over the whole diagram would hand every object back where it
  // stands, so none is run.
  void FinishAdded(GNode* const* added, int32_t count);
  // The rectangle the normalisation would give a node that has no path, label, connector,
  // father or son; false unless it is exact and keeps the distance from every other object.
  bool NormalRectApart(const GNode* node, GRectangle& normal) const;
  void SetLayoutStyle(layoutMode m);
  void PositionNew(GBaseNode** objects, int32_t n);
  void ReroutePaths();
  void CompressDiagram(int32_t kind, float factor);
  void MakeDiagramCorrect();
  void MakeNodesCorrect();
  bool Oneconnl(int32_t variant);
  GPoint MoveOutPoint(GPoint p, GBaseNode* moving);
  void make2connect();
  void ConnectPathEnds();
  void StraightenPaths();
  bool isFreeSegment(GPath* path, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

  // The editing operations followed by Finish.
  GNode* AddNodeXY(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  GSupport* AddSupportXY(int32_t x, int32_t y, orientations o, direction in, direction out);
  void MoveNode(GNode* node, int32_t cx, int32_t cy);
  void MoveSupport(GSupport* support, int32_t x, int32_t y);
  void ResizeNode(GNode* node, GRectangle r);
  void SetPathPoint(GPath* path, GPoint* pointArray, int32_t n);
  GPath* addPath(GVisualDiagramObject* start, GVisualDiagramObject* end);

  // Path finishing after an edit, and the drawing of non-rectilinear paths of one object.
  void FinishPath_i();
  void NodeReroute(GBaseNode* object);
  void AdjustAssociatedSupports();

  // Supplied by automatic layout and compaction.
  // Lays the whole diagram out with the given style: each connected component alone, then
  // packed side by side (or kept in place with incremental packing). On a failure every object
  // is back in the diagram, as it was, and the error goes to the caller.
  void Layout(int32_t algorithm);
  // Lays the diagram out as one piece, then reroutes and places the labels.
  void simpleLayout(int32_t style);
  // Moves the component of a node or support (fathers, sons and layout paths with it, labels
  // included) into a new sub-diagram that the caller hands back with AddSubDiagram.
  GDiagram* GetConnectedComponent(GBaseNode* start);
  GDiagram* GetSubDiagram(GVisualDiagramObject** objects, int32_t count);
  // Moves sub by dx, dy, takes its objects back and destroys it.
  void AddSubDiagram(GDiagram* sub, int32_t dx, int32_t dy);
  void clearMatrixInfo();
  // Compaction and overlap removal of nodes and labels after the universal style.
  void RemoveLabelIntersections();
  void Normalize_i();
  void Compress(int32_t kind, float factor);
  void AdjustSupport(int32_t supportIndex);
  void Normalize_internal(bool withLabels, bool adjustSupports);
  // The cells of this laid-out component (bounds up to date) for packing, holes filled.
  void PolyMinoRepresentation(pmino* p, int32_t cellWidth, int32_t cellHeight);
  // Compaction and normalisation keep a solver failure instead of throwing it: the positions
  // stay and the text waits here until it is read.
  std::string TakeLastLayoutError();
  // Matrix rows and columns of automatic mode, for the pass in the workspace.
  void DetectColumns();
  void MakeMatrix();
  int32_t ColN() const;
  void CalcColumnX(int32_t count, int32_t* positions) const;

  // The orthogonal router; while a routing structure exists every length is doubled.
  void InitRouteStructSpec_s();
  traserect* InitRouteStruct();
  bool RoutePath(traserect* structure, int32_t pathIndex);
  void OptimizePaths();
  void DoneRouteStruct(traserect* structure);
  void Reroute();
  // Supplied by the path-label placement.
  void AdjustPathLabels();

  // The text format.
  int Save();
  bool LoadFromFile(const char* fileName);
  bool Load(char* text, int32_t length);
  bool Load1(char* text, int32_t length, bool firstPass);
  void PostLoad();

  // Object collections: `all` owns, the typed lists only list.
  TmyCollection* clusters;
  TmyCollection* nodes;
  TmyCollection* pathList;
  TmyCollection* labelList;
  TmyCollection* supports;
  TmyCollection* all;
  GRectangle boundingRect;
  int32_t delta = 10;
  int32_t labelNodeDelta = 2;
  int32_t smallMoveDist = 100;
  int32_t minPathBend = 3;
  int32_t nicePathCount = 4;
  layoutMode mode = layoutMode::automatic;  // the diagram's `layoutMode`
  uint8_t incrementalPacking = 0;
  int32_t lastId = 0;
  GCompactionWorkspace workspace;
  int32_t keepPlacement = 0;
  int32_t compactionSwitch = 1;
  int32_t currentLayoutStyle = 3;
  // Set while the flow style lays the diagram out: a path between nodes of different rows leaves
  // the lower side of the upper node and enters the upper side of the lower one.
  bool layeredRoutes = false;
  // Filled by the flow placement while the flow style lays the diagram out: per path between two
  // nodes, the rows it passes from its upper end down (none between neighbouring rows).
  std::unordered_map<const GPath*, std::vector<GRowGap>> rowGaps;
  // Set while a layout routes the paths before the nodes settle (the universal style before it
  // compresses the drawing, the placed styles before they spread it for the tracks): they are
  // routed again once the nodes have settled, so none of them looks for a detour.
  bool draftRoutes = false;
  // Set while a style that places the boxes in rows and columns, or the cluster style, lays the
  // diagram out: a gap that a line crosses straight from box to box keeps two spacings, as one it
  // crossed with a bend.
  // The matrix mode keeps them so in every normalisation.
  bool crossedGapsWidened = false;
  // Grid states the detour searches of a rerouting may take per entry that its plain routing took
  // from its search queues (the laying out of a search's grid counts as well): the detours add
  // about a third to the plain routing's time at any size; 0 takes no detour.
  int32_t detourWork = kDetourWork;
  int32_t lastQueryX = kNoQuery;
  int32_t lastQueryY = kNoQuery;
  int32_t lastAnswerX = 0;
  int32_t lastAnswerY = 0;
  float layoutCoefficients[2] = {kLayoutCoefficient, kLayoutCoefficient};
  std::string lastLayoutError;

 private:
  void PlaceNewNode(GNode* node, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void RegisterLabel(GBaseLabel* label, GVisualDiagramObject* owner, int32_t width, int32_t height);
  void ForgetObject(GVisualDiagramObject* object);
  void ChangeFather(GBaseNode* object, GNode* father);
  void MoveNodeBy(GNode* node, int32_t cx, int32_t cy, bool large);
  void FinishOnePath(GPath* path, traserect* structure, int32_t pathIndex);
  bool EveryPathHasEnds() const;
  bool ReadTwice(char* text, int32_t length);

  // Nodes first, then supports, each by position in its collection.
  int32_t ObjectNumber(const GBaseNode* object) const;
  // Opens (or closes again) the walls a route between the two objects may cross: their
  // ancestors below the lowest common father, and the swimlanes under it. The sides of `begin` in
  // `beginMarked` are left out: the goal's marks set them.
  void MarkPassable(traserect* structure, const GBaseNode* begin, const GBaseNode* end, uint8_t mark,
                    uint8_t beginMarked);

  // While a text is read: the objects by identifier, each the first with it, as a look through
  // `all` finds them. A text names each object several times, and looking through all objects
  // for each name made reading a large diagram quadratic.
  std::unordered_map<std::string, GVisualDiagramObject*>* readIndex_ = nullptr;
};

// Exported functions around the diagram.
DARVIK_API GDiagram* CreDiagram(int delta, int smallMoveDist);
DARVIK_API GDiagram* CreDiagram(int delta, int smallMoveDist, int labelNodeDelta);
DARVIK_API void DelDiagram(GDiagram* diagram);
DARVIK_API void FreeMemory(float* points);
// Where the line through (x1, y1) and (x2, y2) crosses a closed outline of straight pieces and
// quarter-ellipse arcs; false (and the first point) when it misses.
DARVIK_API bool CalcNewEndpoint(int n, int* xs, int* ys, int* arcs, int x1, int y1, int x2, int y2,
                                int* outX, int* outY);
