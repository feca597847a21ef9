#pragma once
// Objects with a rectangle, and symbols that own text compartments.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plano/objects.h"
#include "plano/services.h"

class GVisualDiagramObject;
class GBaseLabel;
class GECompartment;
class GEDiagramOwner;
class PointCollection;

class PLANO_API GEGraphicalObject : public GEObject {
 public:
  ~GEGraphicalObject() override;

  void SaveToStream(TSingleMemStream& stream, int32_t& counter) override;
  bool LoadFromStream(TSingleMemStream& stream) override;
  void AssignTo(GEObject& target) override;
  // Copies the look of this template onto the target.
  virtual void CopyStyleTo(GEGraphicalObject& target, bool withCompartments);
  virtual void MoveBy(int32_t dx, int32_t dy);
  virtual void AddToBounds(GERect& rect);
  virtual void GetBounds(GERect& rect);

  GEShape& GetShape() { return *shape_; }
  const GEShape& GetShape() const { return *shape_; }
  void SetName(const WideString& text) { name_ = text; }
  const WideString& GetExtInfo() const { return RefObjectId; }
  void SetExtInfo(const WideString& text) { RefObjectId = text; }
  // ExtId1, else the leading decimal digits of the external information (0 when none).
  int32_t GetOwnNumber() const;
  // 1 when the value changed.
  int32_t SetVisible(bool visible);
  void SetPicture(const WideString& fileName);
  void SetPictureStyle(int32_t style, int32_t position, int32_t positX, int32_t positY, int32_t width,
                       int32_t height);
  // Takes the picture's size from its file; an absolute name stands as it is, any other is
  // looked up in the owner's picture folder. An unreadable file changes nothing.
  void UpdatePictureSize(const GEDiagramOwner& owner);
  void UpdatePictureSize(const WideString& pictureFolder);
  void CopyFrom(GEGraphicalObject* source, bool withCompartments);
  bool Intersects(int32_t l, int32_t t, int32_t r, int32_t b) const;
  bool IsInside(int32_t l, int32_t t, int32_t r, int32_t b) const;
  // The bounds hold the point, their edges included.
  bool ContainsPoint(int32_t x, int32_t y) const { return X <= x && x <= X + Width && Y <= y && y <= Y + Height; }
  void SetFlag(uint8_t flag) { Flags |= flag; }

  int32_t Width = 0;
  int32_t Height = 0;
  int32_t DH = 0;
  int32_t DW = 0;
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t IsVisible = 1;
  uint8_t Active = 0;
  uint8_t Selected = 0;
  uint8_t Flags = kChangedContents;
  uint8_t ColorChanged = 0;
  WideString Picture;
  int32_t PicStyle = 0;
  int32_t PicPosition = 0;
  int32_t PicWidth = 0;
  int32_t PicHeight = 0;
  int32_t PicPositX = 0;
  int32_t PicPositY = 0;
  WideString RefObjectId;
  GVisualDiagramObject* LayoutObject = nullptr;
  int32_t ExtId1 = 0;
  int32_t ExtId2 = 0;

 protected:
  explicit GEGraphicalObject(uint8_t classCode);
  // The picture values and the main shape, the part of a style copy that every class shares.
  void CopyPictureAndShapeTo(GEGraphicalObject& target) const;

 private:
  std::unique_ptr<GEShape> shape_;
};

class PLANO_API GEGraphicalSymbol : public GEGraphicalObject {
 public:
  ~GEGraphicalSymbol() override;

  void SaveToStream(TSingleMemStream& stream, int32_t& counter) override;
  bool LoadFromStream(TSingleMemStream& stream) override;
  void AssignTo(GEObject& target) override;
  void CopyStyleTo(GEGraphicalObject& target, bool withCompartments) override;
  virtual void ArrangeCompartments(GEDiagram& diagram) {}
  virtual bool CompartmentsArranged(GEDiagram& diagram) { return true; }
  virtual void Invalidate(RepaintSink& window);
  virtual void InvalidateFrame(RepaintSink& window);
  virtual void Paint(GEPainter& painter);

  int32_t GetCompartmentCount() const { return int32_t(compartments_.size()); }
  GECompartment* GetCompartment(int32_t index) const;
  GECompartment* CreateCompartment(GECompartment* templ);
  // Appends a compartment made elsewhere (a loaded one); the symbol becomes its owner.
  GECompartment* AdoptCompartment(std::unique_ptr<GECompartment> compartment);
  int32_t RemoveCompartment(int32_t index);
  int32_t CompartmentAt(int32_t x, int32_t y) const;
  void CountFontUses();
  GEGraphicalSymbol* GetCopyTarget() const { return copyTarget_; }

  int32_t SaveIndex = 0;

 protected:
  using GEGraphicalObject::GEGraphicalObject;
  // The compartment count and records, as symbols and pins write them.
  void WriteCompartments(TSingleMemStream& stream, int32_t& counter);
  bool ReadCompartments(TSingleMemStream& stream);
  void InvalidateLabels(RepaintSink& window);

 private:
  GECompartment* AppendCompartment();
  void DestroyCompartment(std::unique_ptr<GECompartment>& compartment);
  void MatchCompartmentCount(int32_t count);

  std::vector<std::unique_ptr<GECompartment>> compartments_;
  GEGraphicalSymbol* copyTarget_ = nullptr;
};

enum GETextAlignment : int32_t { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

class PLANO_API GECompartment : public GEGraphicalObject {
 public:
  GECompartment();

  void SaveToStream(TSingleMemStream& stream, int32_t& counter) override;
  bool LoadFromStream(TSingleMemStream& stream) override;
  void AssignTo(GEObject& target) override;
  void CopyStyleTo(GEGraphicalObject& target, bool withCompartments) override;
  virtual void Invalidate(RepaintSink& window);

  const WideString& GetText() const { return text_; }
  void SetText(const WideString& text);
  void SetAlignment(int32_t value);
  int32_t GetAlignment() const { return alignment_; }
  void SetAdjustment(int32_t value);
  int32_t GetAdjustment() const { return adjustment_; }
  GEFont* GetFont() const { return font_; }
  // Null removes the own font; any other gives the diagram's font equal to it.
  void SetFontObject(const GEFont* font);
  void SetFont(int32_t points, int32_t style, uint8_t charSet, uint32_t color, const WideString& faceName);
  void SetFontPixels(int32_t height, int32_t style, uint8_t charSet, uint32_t color, const WideString& faceName);
  // A font the diagram keeps or is about to keep, taken as it is (loading).
  void SetLoadedFont(GEFont* font) { font_ = font; }
  GERect GetRect() const;
  bool HitTest(int32_t x, int32_t y) const;
  // Line labels.
  void SetSideFromSegment(int32_t dx, int32_t dy);
  bool SnapToLineEnd(const PointCollection& points);
  GBaseLabel* GetLabel() const;

  uint8_t LabelSide = 0;
  std::string CachedLayoutText;

 private:
  bool IsOutside() const { return adjustment_ > 0; }

  GEFont* font_ = nullptr;
  WideString text_;
  int32_t alignment_ = kAlignLeft;
  int32_t adjustment_ = -1;
};
