#pragma once
// Rectangular symbols: boxes, the pins on their border and free comments.
#include <cstdint>
#include <memory>
#include <vector>

#include "plano/graphical.h"

class GEPin;

class PLANO_API GEAbstractBox : public GEGraphicalSymbol {
 public:
  ~GEAbstractBox() override;

  void AddToBounds(GERect& rect) override;
  void ArrangeCompartments(GEDiagram& diagram) override;
  bool CompartmentsArranged(GEDiagram& diagram) override;

  void SetSize(int32_t width, int32_t height);
  // The size as a host stored it, without SetSize's least size; a size not above 0 changes
  // nothing.
  void SetStoredSize(int32_t width, int32_t height);
  void SetPosition(int32_t x, int32_t y);
  void SetFather(GEObject* father);
  void LeaveFather();
  void ChangeFather(GEObject* father);
  int32_t LeftMargin() const;
  int32_t RightMargin() const;
  int32_t TopMargin() const;
  int32_t BottomMargin() const;
  int32_t CompartmentsBottom() const;
  void WidenCompartments(int32_t delta);

  int32_t FatherSaveIndex = 0;

 protected:
  GEAbstractBox(uint8_t classCode, int32_t width, int32_t height);
  // Whether the symbol keeps its size when its texts become short.
  virtual bool NeverShrinks() const { return false; }

 private:
  struct Arrangement;
  // Lays the compartments out and grows the symbol; finds what a shrink would need.
  void LayOutInside(TextLayout& layout, Arrangement& a);
  void StackCompartments(TextLayout& layout, Arrangement& a);
  void RestackInWidestRoom(TextLayout& layout, Arrangement& a);
};

class PLANO_API GEBox : public GEAbstractBox {
 public:
  GEBox();
  ~GEBox() override;

  bool IsBox() const override { return true; }
  void SaveToStream(TSingleMemStream& stream, int32_t& counter) override;
  bool LoadFromStream(TSingleMemStream& stream) override;
  void AssignTo(GEObject& target) override;
  void CopyStyleTo(GEGraphicalObject& target, bool withCompartments) override;
  void AddToBounds(GERect& rect) override;
  void Invalidate(RepaintSink& window) override;
  // Pins and outside labels go along unmarked; the layout library moves them with the box.
  void MoveBy(int32_t dx, int32_t dy) override;

  GEPin* AddPin(GEGraphicalObject* templ);
  // Appends a pin made elsewhere (a loaded one); the box becomes its owner.
  GEPin* AdoptPin(std::unique_ptr<GEPin> pin);
  int32_t GetPinCount() const { return int32_t(pins_.size()); }
  GEPin* GetPin(int32_t index) const;
  // Takes the pin out of the box; null when it is not the box's.
  std::unique_ptr<GEPin> TakePin(GEPin* pin);
  void SetAlignment(int32_t value);
  int32_t GetAlignment() const { return alignment_; }
  // Where the other symbol's centre lies around this box, as a box compartment adjustment.
  int32_t RegionOf(const GEGraphicalObject& symbol) const;
  const std::vector<GEBox*>& ContainedBoxes() const { return contained_; }
  // Whether the object is a box inside this one, at any depth.
  bool Holds(const GEObject& object) const;
  // Hit tests; the last pin or contained box (the topmost) wins.
  GEPin* PinAt(int32_t x, int32_t y) const;
  GEPin* PinOrPinLabelAt(int32_t x, int32_t y) const;
  GEGraphicalSymbol* InnermostAt(int32_t x, int32_t y);
  GEBox* InnermostBoxAt(int32_t x, int32_t y);
  GEGraphicalSymbol* SymbolAt(int32_t x, int32_t y);
  // The innermost box that would contain the rectangle.
  GEBox* FatherFor(int32_t l, int32_t t, int32_t r, int32_t b);

  // The host's first external identifier of the containing box, 0 none; resolved after a load.
  int32_t ContainerRef = 0;

 protected:
  bool NeverShrinks() const override { return !contained_.empty(); }

 private:
  friend class GEAbstractBox;
  friend class GEObject;
  GEPin* NewPin();
  // The box with its pins, without the boxes inside it.
  void WriteOwnRecord(TSingleMemStream& stream, int32_t& counter);
  // Takes the diagram of the new owner, and gives it to the boxes inside.
  void TakeOwnersDiagram();

  std::vector<std::unique_ptr<GEPin>> pins_;
  std::vector<GEBox*> contained_;
  int32_t alignment_ = 0;
};

enum GEConnectorAlignment : int32_t { kConnectorCenter = 1, kConnectorInside = 2, kConnectorOutside = 3 };

class PLANO_API GEPin : public GEAbstractBox {
 public:
  GEPin();

  bool IsPin() const override { return true; }
  void SaveToStream(TSingleMemStream& stream, int32_t& counter) override;
  bool LoadFromStream(TSingleMemStream& stream) override;
  void AssignTo(GEObject& target) override;
  void CopyStyleTo(GEGraphicalObject& target, bool withCompartments) override;

  void SetProportional(float rx, float ry);
  void SetAlignment(int32_t value);
  int32_t GetAlignment() const { return alignment_; }
  // 1 left, 2 top, 4 right, 8 bottom.
  int32_t GetSide() const;
  int32_t LabelSideTowards(const GEGraphicalObject& symbol) const;

  float RX = 0;
  float RY = 0;
  int32_t PinIndex = 0;

 private:
  int32_t alignment_ = kConnectorCenter;
};

class PLANO_API GEFreeComment : public GEAbstractBox {
 public:
  GEFreeComment();
  bool IsFreeComment() const override { return true; }
};
