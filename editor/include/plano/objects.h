#pragma once
// The root of the editor's object model, its fonts and the visual attributes of symbols.
#include <cstdint>
#include <string>

#include "platform/wide_string.h"
#include "plano/export.h"

class TSingleMemStream;
class GEGraphicalObject;
class GEDiagram;
class ObjectTable;
class QFont;

// One byte in every object; also the class keywords of the text format.
enum GEClassCode : uint8_t {
  kClassNone = 0,
  kClassBox = 9,
  kClassCompartment = 10,
  kClassDiagram = 11,
  kClassLine = 19,
  kClassFont = 26,
  kClassFreeComment = 27,
  kClassFork = 34,
  kClassPin = 70,
};

// The change flags through which the layout mirror learns what changed.
enum GEChangeFlag : uint8_t {
  kChangedContents = 1,
  kChangedPosition = 2,
  kChangedSize = 4,
  kChangedFather = 8,
  kChangedLayoutAttributes = 16,
  kChangedCentrePosition = 32,
  kChangedAdjustment = 64,
  kChangedAppearance = 128,
};
// Every flag the layout mirror acts on (all but the appearance).
constexpr uint8_t kLayoutChanges = 127;

class PLANO_API GEObject {
 public:
  GEObject() = default;
  GEObject(const GEObject&) = delete;
  GEObject& operator=(const GEObject&) = delete;
  // A registered object leaves its identifier table as it goes.
  virtual ~GEObject();

  virtual bool IsBox() const { return false; }
  virtual bool IsLine() const { return false; }
  virtual bool IsFork() const { return false; }
  virtual bool IsFreeComment() const { return false; }
  virtual bool IsPin() const { return false; }
  virtual bool IsDiagram() const { return false; }
  // `counter` numbers the symbols of one diagram in writing order.
  virtual void SaveToStream(TSingleMemStream& stream, int32_t& counter);
  // False when the record is cut short or holds a count that cannot be; the stream is then in error.
  virtual bool LoadFromStream(TSingleMemStream& stream);
  // Copies values into a target of the same class (copies that become new objects).
  virtual void AssignTo(GEObject& target);

  int32_t GetId() const { return identifier_; }
  void SetId(int32_t id) { identifier_ = id; }
  uint8_t GetClassCode() const { return classCode_; }
  GEObject* GetOwner() const { return owner_; }
  void SetOwner(GEObject* owner);
  const WideString& GetName() const { return name_; }
  const WideString& GetShortName() const { return shortName_; }
  void SetShortName(const WideString& text) { shortName_ = text; }
  // The diagram at the end of the owner chain, from the object itself; null when there is none.
  // A box keeps its own, so that the chain is not walked up through the boxes it lies in.
  GEDiagram* FindDiagram() const;
  // Takes the next free identifier of the diagram's session; nothing without a diagram.
  void RegisterInSession();

 protected:
  explicit GEObject(uint8_t classCode) : classCode_(classCode) {}
  WideString name_;

 private:
  friend class ObjectTable;
  friend class GEBox;
  GEObject* owner_ = nullptr;
  // A box's diagram, the one its owner chain ends at, kept by the box as owners change; here so
  // that it is read without a cast to the box, which may be on its way (its compartments go last).
  GEDiagram* boxDiagram_ = nullptr;
  WideString shortName_;
  uint8_t classCode_ = kClassNone;
  int32_t identifier_ = 0;
  ObjectTable* table_ = nullptr;  // the table the object is entered in, if any
};

// The fields of a system font description, as the font drawing code needs them.
struct LogFont {
  int32_t height = 0;
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  uint8_t charSet = 0;
  WideString faceName;
};

enum GEFontStyle : int32_t { kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeOut = 8 };

class PLANO_API GEFont : public GEObject {
 public:
  GEFont() : GEObject(kClassFont) {}

  void AssignTo(GEObject& target) override;
  // The inline record of a compartment's own font.
  void WriteToStream(TSingleMemStream& stream);
  bool ReadFromStream(TSingleMemStream& stream);

  void SetDefault();
  // Pitch is not compared.
  bool Equals(const GEFont* other) const;
  bool Matches(int32_t height, int32_t style, uint8_t charSet, uint32_t color, const WideString& faceName) const;
  // Face name, a blank, the size in points and "-Bold", "-Italic", "-Underline", "-StrikeOut".
  WideString GetDescription() const;
  // The drawing font: face, colour aside, pixel height and style.
  QFont CreateQFont() const;
  void ApplyTo(QFont& font) const;
  // `defaultCharSet` stands for a character set of 0.
  LogFont GetLogFont(uint8_t defaultCharSet) const;
  // A font turned to run upwards, of the given height.
  LogFont CreateVerticalFont(int32_t height) const;

  const WideString& GetFaceName() const { return name_; }
  void SetFaceName(const WideString& face) { name_ = face; }
  uint8_t CharSet = 1;
  uint32_t Color = 0;
  int32_t Height = 0;
  uint8_t Pitch = 0;
  int32_t Style = 0;
  int32_t UseCount = 0;

 private:
  // The system's "default" character set 1 is given as 0 to the font machinery.
  uint8_t FontMachineryCharSet() const { return CharSet == 1 ? 0 : CharSet; }
};

enum GEShapeStyle : int32_t {
  kStyleNoBorder = 1,
  kStyleShadow = 2,
  kStyle3D = 4,
  kStyleMultiple = 8,
  kStyleNoBackground = 32,
  kStyleNotLinePen = 64,
};

// The eight values of the style dialogs' record that a shape fills.
struct TSymbolStyleRecord {
  int32_t isBox = 0;
  int32_t shapeCode = 0;
  int32_t lineWidth = 0;
  int32_t dashLength = 0;
  int32_t breakLength = 0;
  int32_t shapeStyle = 0;
  int32_t lineColor = 0;
  int32_t bkgColor = 0;
};

// The visual attributes of a symbol element; setters mark the owner's appearance as changed.
class PLANO_API GEShape {
 public:
  GEShape(GEGraphicalObject* owner, int32_t shapeCode) : owner_(owner), shapeCode_(shapeCode) {}
  virtual ~GEShape() = default;

  // Out-of-range values are refused with a message box; the owner is marked in both cases.
  void SetShapeCode(int32_t code);
  void SetShapeStyle(int32_t style);
  void SetLineWidth(int32_t width);
  // A negative value keeps that length; 0 clears both.
  void SetDashBreak(int32_t dash, int32_t brk);
  // -1 keeps that colour.
  void SetColors(int32_t bkg, int32_t line);
  void SetAdornment(int32_t adornment);

  int32_t GetShapeCode() const { return shapeCode_; }
  int32_t GetShapeStyle() const { return shapeStyle_; }
  int32_t GetLineWidth() const { return lineWidth_; }
  void GetDashBreak(int32_t& dash, int32_t& brk) const { dash = dashLength_; brk = breakLength_; }
  void GetColors(int32_t& bkg, int32_t& line) const { bkg = bkgColor_; line = lineColor_; }
  int32_t GetAdornment() const { return adornment_; }
  void GetStyle(TSymbolStyleRecord& record) const;
  void SetStyle(const TSymbolStyleRecord& record);

  // Without marking.
  void CopyTo(GEShape& target) const;
  // Marks the target's owner once when a value differed.
  void CopyStyleTo(GEShape& target) const;
  void WriteToStream(TSingleMemStream& stream) const;
  bool ReadFromStream(TSingleMemStream& stream);
  // Stored values as they stand: no checks, no marking.
  void LoadValues(int32_t code, int32_t style, int32_t width, int32_t dash, int32_t brk, int32_t adornment,
                  int32_t bkg, int32_t line);

 private:
  bool Refuses(int32_t value, int32_t highest, const char16_t* text) const;
  void MarkOwner() const;

  GEGraphicalObject* owner_;
  int32_t shapeCode_;
  int32_t shapeStyle_ = 0;
  int32_t lineWidth_ = 1;
  int32_t dashLength_ = 0;
  int32_t breakLength_ = 0;
  int32_t bkgColor_ = 0xFFFFFF;
  int32_t lineColor_ = 0;
  int32_t adornment_ = 0;
};
