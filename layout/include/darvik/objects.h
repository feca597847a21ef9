#pragma once
// The objects of a layout diagram: nodes, supports, paths, clusters, labels and connectors.
// They are made only by the diagram's factory operations and destroyed only through the diagram.
#include <cstdint>
#include <string>
#include <vector>

#include "darvik/array_list.h"
#include "darvik/export.h"
#include "darvik/values.h"

class GDiagram;
class GNode;
class GPath;
class GLabel;
class GNodeLabel;
class GConnector;
class GTextReader;

class DARVIK_API GVisualDiagramObject {
 public:
  GVisualDiagramObject(GDiagram* owner, ObjectKind objectKind) : diagram(owner), kind(objectKind) {}
  GVisualDiagramObject(const GVisualDiagramObject&) = delete;
  GVisualDiagramObject& operator=(const GVisualDiagramObject&) = delete;

  virtual GRectangle BoundingRect() const = 0;
  virtual void MoveRel(int32_t dx, int32_t dy) {}
  // Reads "{ name = value ... }" of the text format; false on a syntax error.
  virtual bool LoadCommonAtr(GTextReader& reader, const std::string& identifier);
  // Reads the value of one attribute whose name has been read; false on a syntax error.
  virtual bool LoadAtr(GTextReader& reader, const std::string& name) = 0;
  virtual ~GVisualDiagramObject() = default;
  virtual GVisualDiagramObject* Self() { return this; }

  std::string id;  // set only by the text reader
  int32_t index = 0;
  GDiagram* diagram;
  ObjectKind kind;
};

class DARVIK_API GBaseNode : public GVisualDiagramObject {
 public:
  using GVisualDiagramObject::GVisualDiagramObject;

  GRectangle BoundingRect() const override { return rect; }
  void MoveRel(int32_t dx, int32_t dy) override;
  virtual void DelPathPoints();
  virtual void SetPathInvalid();

  GRectangle GetRect() const { return rect; }
  void AddPath(GPath* path) { paths.push_back(path); }
  void Del1Path(GPath* path);
  void DeletePaths();
  void AdjustNested();
  int32_t L() const;
  int32_t PathCount() const { return static_cast<int32_t>(paths.size()); }
  // True when ancestor is this object's father or one of that father's fathers.
  bool HasAncestor(const GBaseNode* ancestor) const;

  GRectangle rect;
  GRectangle minRect;
  GNode* father = nullptr;
  std::vector<GPath*> paths;  // a loop stands twice, in neighbouring places
  int32_t matrixV = -1;
  int32_t matrixH = -1;
  uint8_t inPathDir = kAllDirections;
  uint8_t outPathDir = kAllDirections;
};

class DARVIK_API GNode : public GBaseNode {
 public:
  explicit GNode(GDiagram* owner);
  ~GNode() override;

  bool LoadAtr(GTextReader& reader, const std::string& name) override;
  void DelPathPoints() override;
  void SetPathInvalid() override;

  void AddSon(GBaseNode* son) { sons.push_back(son); }
  void DeleteSon(GBaseNode* son);
  GNode* IsUnder(int32_t x, int32_t y);
  int32_t GetMinL() const;
  int32_t GetMinH() const;
  int32_t M() const;
  int32_t MH() const;
  int32_t ActualLength() const;
  void MoveRecursive(int32_t dx, int32_t dy);
  void MoveNestedPaths(int32_t dx, int32_t dy, GNode* root);
  void MoveAdjPaths(int32_t dx, int32_t dy, GNode* root);
  GRectangle getBoundsWithConnectors() const;
  void DeleteLabels();
  void Delete1Label(GNodeLabel* label) { labels.Remove(label); }
  int32_t GetLayoutStyle() const { return layoutStyle; }
  void SetLayoutStyle(int32_t style) { layoutStyle = style; }

  int32_t nodeType = 1;
  std::vector<GBaseNode*> sons;
  GRectangle nRect;
  ArrayList<GConnector*> connectors;  // owned
  ArrayList<GNodeLabel*> labels;
  int32_t topMargin = 0;
  int32_t bottomMargin = 0;
  int32_t leftMargin = 0;
  int32_t rightMargin = 0;
  float insideX = 0;
  float insideY = 0;
  int32_t layoutStyle = -1;
  uint8_t swimlane = 0;

 private:
  void MovePathsOfSubtree(int32_t dx, int32_t dy, GNode* root, bool withInnerPaths);
  void MoveOwnPaths(int32_t dx, int32_t dy, GNode* root, bool withInnerPaths);
};

class DARVIK_API GSupport : public GBaseNode {
 public:
  GSupport(GDiagram* owner, orientations o);

  bool LoadAtr(GTextReader& reader, const std::string& name) override;
  virtual void Move(int32_t x, int32_t y) { MoveRel(x - rect.x, y - rect.y); }
  // The path counts the supports on it.
  void changeAssociation(GPath* path);

  orientations orientation;
  uint8_t extent = 2;
  GPath* associatedPath = nullptr;
};

class DARVIK_API GPath : public GVisualDiagramObject {
 public:
  explicit GPath(GDiagram* owner) : GVisualDiagramObject(owner, ObjectKind::path) {}

  GRectangle BoundingRect() const override;
  void MoveRel(int32_t dx, int32_t dy) override;
  bool LoadAtr(GTextReader& reader, const std::string& name) override;

  GBaseNode* getBeginNode() const { return startNode; }
  GBaseNode* getEndNode() const { return endNode; }
  void setDirection(direction d) { pathDirection = static_cast<uint8_t>(d); }
  direction getDirection() const { return static_cast<direction>(pathDirection); }
  void setAffectsLayout(bool affects) { affectsLayout = affects ? 1 : 0; }
  void setWeight(int32_t w) { weight = w; }
  int32_t getWeight() const { return weight; }
  int32_t GetPointCount() const { return static_cast<int32_t>(points.size()); }
  // The route itself (contiguous x, y pairs), or null when the path has no points.
  GPoint* GetPoint() { return points.empty() ? nullptr : points.data(); }
  void setBeginConnector(GConnector* c);
  void setEndConnector(GConnector* c);
  GConnector* getBeginConnector() const { return beginConnector; }
  GConnector* getEndConnector() const { return endConnector; }
  bool isAssociated() const;
  void AddLabel(GLabel* label) { labels.push_back(label); }
  void Delete1Label(GLabel* label);
  void DeleteLabels();
  void Delete();
  void DelPoint();
  // Adds the path to the path lists of its two ends.
  void FixEnds();
  // Same object at both ends and the same connector (or none) at both.
  bool IsLoop() const;
  int32_t LabelCount() const { return static_cast<int32_t>(labels.size()); }

  // Geometry of the route.
  void SetPoint(const GPoint* newPoints, int32_t n);
  void NormalizePoint();
  void makeStraight();
  void RoutePolyline();
  void Straighten();
  void StraightenAll();
  void RouteLoop(int32_t s);
  GPoint getClosestPoint(int32_t x, int32_t y) const;
  std::vector<GRectangle> GetNodeRect() const;
  void Test() const;
  GRectangle StartRect() const;
  GRectangle EndRect() const;
  // Samples the interpolating cubic spline through start, the inner points and end: steps + 1
  // samples per parameter interval into two new arrays the caller frees with FreeMemory.
  // Returns the number of samples.
  int GetSplinePoint(GPoint* start, GPoint* end, float** xs, float** ys, int steps);

  GBaseNode* startNode = nullptr;
  GBaseNode* endNode = nullptr;
  uint8_t pathDirection = 0;  // the path's preferred `direction`
  uint8_t affectsLayout = 1;
  int32_t weight = 1;
  uint8_t invalid = 0;
  pathtype shape = pathtype::rectilinear;
  std::vector<GPoint> points;
  std::vector<GLabel*> labels;
  GConnector* beginConnector = nullptr;
  GConnector* endConnector = nullptr;
  // How many supports sit on the path (their associatedPath): a deleted path looks for them only
  // when there are any.
  int32_t associatedSupports = 0;

 private:
  void StraightenWith(bool everyShortcut);
};

class DARVIK_API GCluster : public GVisualDiagramObject {
 public:
  explicit GCluster(GDiagram* owner) : GVisualDiagramObject(owner, ObjectKind::cluster) {}

  GRectangle BoundingRect() const override { return {0, 0, 0, 0}; }
  bool LoadAtr(GTextReader& reader, const std::string& name) override;

  std::vector<GVisualDiagramObject*> members;
  std::vector<GLabel*> labels;
  uint8_t arrangement = 0;  // bit 0 vertical, bit 1 ordered
};

class DARVIK_API GBaseLabel : public GVisualDiagramObject {
 public:
  explicit GBaseLabel(GDiagram* owner) : GVisualDiagramObject(owner, ObjectKind::label) {}

  GRectangle BoundingRect() const override { return {x, y, l, h}; }
  void MoveRel(int32_t dx, int32_t dy) override;
  bool LoadAtr(GTextReader& reader, const std::string& name) override;
  virtual void Delete() = 0;

  GVisualDiagramObject* owner = nullptr;
  int32_t x = 30000;  // 30000, 30000 until the label is placed
  int32_t y = 30000;
  int32_t l = 0;
  int32_t h = 0;
  int32_t segment = 0;
};

class DARVIK_API GLabel : public GBaseLabel {
 public:
  explicit GLabel(GDiagram* owner) : GBaseLabel(owner) { segment = -1; }

  bool LoadAtr(GTextReader& reader, const std::string& name) override;
  void Delete() override;
  int32_t GetSegInd() const { return segment; }

  label_adj adjustment = label_adj::any;
};

class DARVIK_API GNodeLabel : public GBaseLabel {
 public:
  explicit GNodeLabel(GDiagram* owner) : GBaseLabel(owner) {}

  void Delete() override;
  void setAdjustment(nodelabel_adj a) { adjustment = a; }

  nodelabel_adj adjustment = nodelabel_adj::any;
};

class DARVIK_API GConnector : public GVisualDiagramObject {
 public:
  explicit GConnector(GNode* owner);
  ~GConnector() override;

  GRectangle BoundingRect() const override;
  bool LoadAtr(GTextReader& reader, const std::string& name) override;

  void setAlignment(ConnectorAlignment a);
  void setSize(int32_t w, int32_t h);
  void setOffsets(float px, float py);
  void setPosition(int32_t x, int32_t y);
  ConnectorAlignment getAlignment() const { return alignment; }
  int32_t getWidth() const { return width; }
  int32_t getHeight() const { return height; }
  float getProportionalX() const { return proportionalX; }
  float getProportionalY() const { return proportionalY; }
  void getCenter(int32_t& x, int32_t& y) const;
  void SetPathInvalid();
  void Delete1Label(GNodeLabel* label) { labels.Remove(label); }
  void DeleteLabels();
  void normalizeOffsets();

  float proportionalX = 0;
  float proportionalY = 1.0f;
  int32_t width = 6;
  int32_t height = 6;
  ConnectorAlignment alignment = ConnectorAlignment::centre;
  GNode* node;
  ArrayList<GNodeLabel*> labels;

 private:
  void borderPoint(double& x, double& y) const;
};
