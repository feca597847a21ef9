#pragma once
// The objects of an organisation chart: nodes with their supports hanging below, horizontal
// supports spreading their sons in a row, vertical supports as trunks with sons on both sides.
// Each object arranges its own frame and its sons' offsets from it.
#include <vector>

class OrgTree;

class OrgObject {
 public:
  virtual ~OrgObject() = default;
};

// The box an object and everything arranged below it occupy, with the object's anchor inside.
class OrgFrame : public OrgObject {
 public:
  OrgFrame(int width, int height, int anchorX, int anchorY)
      : width(width), height(height), anchorX(anchorX), anchorY(anchorY) {}
  int width;
  int height;
  int anchorX;
  int anchorY;
};

class OrgBaseNode : public OrgObject {
 public:
  OrgBaseNode(OrgTree& tree, int number, OrgFrame frame) : tree(tree), frame(frame), number(number) {}
  virtual void Dump() {}
  // Computes the frame and the sons' offsets; false when the sons cannot be arranged.
  virtual bool Arrange() = 0;
  virtual bool IsNode() { return false; }
  virtual bool IsSupport() { return false; }
  virtual bool IsVSupport() { return false; }
  virtual bool IsHSupport() { return false; }
  virtual int Width() { return 0; }
  virtual int Height() { return 0; }

  OrgTree& tree;
  OrgFrame frame;
  int number;
  // Offset from the father: the son lies at the father's absolute position minus this.
  int relativeX = 0;
  int relativeY = 0;
  int absoluteX = 0;
  int absoluteY = 0;
  int side = 0;

 protected:
  // Puts this object's frame above `below`, its anchor at x = at of `below`; the result becomes
  // this object's frame.
  void standOn(const OrgFrame& below, int at);
  void shiftSons(const std::vector<OrgBaseNode*>& sons, int dx, int dy);
};

class OrgNode : public OrgBaseNode {
 public:
  OrgNode(OrgTree& tree, int number, int width, int height, int m);
  bool Arrange() override;
  bool IsNode() override { return true; }
  int Width() override { return width_; }
  int Height() override { return height_; }

 private:
  int leftEdgeOverFirstSon(OrgBaseNode& first) const;
  int width_;
  int height_;
};

class OrgSupport : public OrgBaseNode {
 public:
  OrgSupport(OrgTree& tree, int number, int m) : OrgBaseNode(tree, number, OrgFrame(2 * m, 2 * m, m, m)) {}
  bool IsSupport() override { return true; }
};

class OrgHSupport : public OrgSupport {
 public:
  using OrgSupport::OrgSupport;
  bool Arrange() override;
  bool IsHSupport() override { return true; }
};

class OrgVSupport : public OrgSupport {
 public:
  using OrgSupport::OrgSupport;
  bool Arrange() override;
  bool IsVSupport() override { return true; }
  // The one son drawn straight below the trunk, or null.
  OrgBaseNode* continuation = nullptr;

 private:
  bool arrangeSides(const std::vector<OrgBaseNode*>& left, const std::vector<OrgBaseNode*>& right);
  int continuationDistance_ = 0;
};
