/*
 * Holds one object's property values and links in two identifier lists: values_ pairs a property
 * type with an offset into the model's text heap, links_ pairs a link type with the partner's
 * identifier. A link is stored twice, here and under the inverse link type at the partner, and
 * adding or removing one handles both entries. One short text can also be kept inside the object
 * to spare reading the heap. Additions and removals of values and links go to the change log, when
 * there is one, with their positions, so records are made where those positions can still be read.
 */
#include "repository/my_object.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "files/message_format.h"
#include "model_text.h"
#include "repository/message_table.h"
#include "repository/my_change_log.h"
#include "repository/messages.h"
#include "repository/my_heap.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"
#include "repository/value_check.h"
#include "storage/cell_pool.h"

using model_detail::Decimal;
using model_detail::Quoted;

namespace {

// A run of neighbouring entries with the same identifier. The default, with count 0, stands for
// none found, and loops over it run zero times.
struct Range {
  int32_t first = 0;
  int32_t count = 0;
};

// An object's lists are mostly a handful of entries: up to this many, one pass in order is
// cheaper than finding the range first.
constexpr int32_t kShortLinkList = 8;

// Sorting matters as much as length, because the scan stops at the first larger identifier and
// expects equal ones side by side.
bool IsShortSorted(const MyIdList& list) {
  return list.Count() <= kShortLinkList && list.SortMode() != kIdListUnsorted;
}

// The identifier's entries of a short sorted list, read in order.
Range ScanShortRange(const MyIdList& list, int32_t id) {
  // For identifiers 3, 5, 5, 9 a search for 5 gives first 1 and count 2; a search for 6 stops at 9
  // and gives the empty range.
  const int32_t count = list.Count();
  const int32_t* ids = list.IdData();
  int32_t i = 0;
  while (i < count && ids[i] < id) ++i;
  const int32_t first = i;
  while (i < count && ids[i] == id) ++i;
  return i == first ? Range{} : Range{first, i - first};
}

Range RangeOf(const MyIdList& list, int32_t id) {
  if (IsShortSorted(list)) return ScanShortRange(list, id);
  int32_t first = 0, last = -1;
  if (list.FindRange(id, &first, &last) != 1) return {};
  // FindRange gives the last index inclusively, so 4 to 6 means three entries.
  return {first, last - first + 1};
}

// The index counts within the range, from 0, not within the whole list.
bool InRange(const Range& range, int32_t index) { return index >= 0 && index < range.count; }

// The place of the entry (identifier, value) among the identifier's entries, or -1. An entry
// stands once among them, and one just added mostly last: looking from the end keeps the record
// of each of many links added to one object from reading all the links before it.
int32_t PlaceAmong(const MyIdList& list, int32_t id, int32_t value) {
  const Range range = RangeOf(list, id);
  for (int32_t i = range.count - 1; i >= 0; --i) {
    if (list.Value(range.first + i) == value) return i;
  }
  return -1;
}

bool HoldsValue(const MyIdList& list, const Range& range, int32_t value) {
  for (int32_t i = range.first; i < range.first + range.count; ++i) {
    if (list.Value(i) == value) return true;
  }
  return false;
}

// Units of the short copy before its first zero unit. Every value read asks it: where the
// processor allows, two overlapping loads of eight units look at all of them at once instead of
// one branch per unit.
template <size_t kUnits>
size_t ShortUnitsBeforeZero(const char16_t (&units)[kUnits]) {
#if defined(__SSE2__)
  static_assert(kUnits > 8 && kUnits <= 16, "two loads of eight units cover the copy");
  // The second load ends with the copy's last unit. With 12 units it starts at unit 4 and reads
  // units 4 to 7 a second time, which is harmless because both results are joined with "or".
  constexpr int kSecondUnit = kUnits - 8;
  const __m128i zero = _mm_setzero_si128();
  const auto first = static_cast<uint32_t>(
      _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(units)), zero)));
  const auto second = static_cast<uint32_t>(_mm_movemask_epi8(
      _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(units + kSecondUnit)), zero)));
  // One bit per byte of the copy, zero units marked.
  const uint32_t zeroBytes = first | second << (kSecondUnit * sizeof(char16_t));
  // The case without a zero unit must be split off, as __builtin_ctz is undefined for 0. Each unit
  // has two bits, so a first zero at unit 5 sets bit 10, and halving gives 5.
  return zeroBytes == 0 ? kUnits : static_cast<size_t>(__builtin_ctz(zeroBytes)) / sizeof(char16_t);
#else
  const std::u16string_view copy(units, kUnits);
  // find gives npos when no unit is zero; the minimum turns that into the full length.
  return std::min(copy.find(u'\0'), copy.size());
#endif
}

// Objects come by the million: every byte of one is a megabyte of a large model.
static_assert(sizeof(MyObject) <= 136, "an object should keep to its 136 bytes");

// Never destroyed: objects of a model still alive at exit give their cells back to it.
storage_detail::CellPool& ObjectCells() {
  static auto* cells = new storage_detail::CellPool(sizeof(MyObject));
  return *cells;
}

}  // namespace

// Only blocks of exactly the object's size come from the cell pool; a larger derived object uses
// the global heap. operator delete must apply the same size test, or a block would go back to the
// wrong place.
void* MyObject::operator new(size_t size) {
  return size == sizeof(MyObject) ? ObjectCells().Take() : ::operator new(size);
}

void MyObject::operator delete(void* object, size_t size) {
  if (size == sizeof(MyObject)) {
    ObjectCells().Give(object);
  } else {
    ::operator delete(object);
  }
}

MyObject::MyObject() : MyEntity(myCat_Object) {}

// Registration comes before the record, which needs the final identifier and the place in the
// type's instance list. The parameter hides the method, so this->id() is written out to read the
// identifier the object really has.
MyObject::MyObject(MyModel* model, int32_t id, MyObjType* type, char) : MyEntity(model, myCat_Object), type_(type) {
  model->RegisterEntity(this, id);
  CountChange();
  MyChangeLog* log = ChangeLog();
  if (log != nullptr && type_ != nullptr && IsRegistered()) {
    log->Record({MyChangeKind::ObjectCreated, read_, this->id(), type_->id(), 0, type_->InstanceIndexOf(this), 0});
  }
}

// The values and links go first, while partners can still be reached through the model. The
// destruction is recorded before deregistration, since both IsRegistered and the instance position
// depend on the object still being listed.
MyObject::~MyObject() {
  if (model() == nullptr || model()->IsDestroying()) return;
  Clear();
  if (id() != 0) model()->RecordDeletion(id());
  MyChangeLog* log = ChangeLog();
  if (log != nullptr && type_ != nullptr && IsRegistered()) {
    log->Record({MyChangeKind::ObjectDestroyed, read_, id(), type_->id(), 0, type_->InstanceIndexOf(this), 0});
  }
  model()->DeRegisterIfRegistered(this);
  CountChange();
}

// Several callers count before they know whether anything changes, RemoveLink even for a null
// partner, so a higher number does not prove that data differs.
void MyObject::CountChange() const {
  if (model() != nullptr) ++model()->dataChanges;
}

MyChangeLog* MyObject::ChangeLog() const { return model() != nullptr ? model()->changeLog() : nullptr; }

// Compares the object found with this one, as the identifier could belong to another object. With
// a nonzero identifier it needs a model; the constructor and destructor make sure of that by
// testing the log first.
bool MyObject::IsRegistered() const { return id() != 0 && model()->GetObjectById(0, id()) == this; }

void MyObject::SetRead(bool read) {
  if (read == read_) return;
  read_ = read;
  if (MyChangeLog* log = ChangeLog()) log->Record({MyChangeKind::ReadSet, read, id(), 0, 0, 0, 0});
}

// Last entry first, so that taking the removals back in the opposite order restores the list.
void MyObject::RecordValueRemovals(int32_t first, int32_t count) const {
  // Must run before the entries are removed, because identifiers, offsets and positions are read
  // from the list itself.
  MyChangeLog* log = ChangeLog();
  if (log == nullptr) return;
  for (int32_t i = first + count - 1; i >= first; --i) {
    const int32_t propTypeId = values_.Id(i);
    // The position counts among the values of the same property type: if its entries stand at 3
    // and 4, the records carry 1 and then 0.
    const int32_t position = i - RangeOf(values_, propTypeId).first;
    log->Record({MyChangeKind::ValueRemoved, false, id(), propTypeId, values_.Value(i), position, 0});
  }
}

WideString MyObject::Label() const {
  return (type_ != nullptr ? type_->FullName() : WideString()) + u" " + Quoted(Decimal(id()));
}

WideString MyObject::HeapText(int32_t offset) const { return model()->heap().TextOrEmpty(offset); }

void MyObject::Clear() {
  CountChange();
  RecordValueRemovals(0, values_.Count());
  values_.Clear();
  // Links are taken off one by one, not simply cleared, so that each partner loses its inverse
  // entry and each removal is recorded.
  RemoveLinkEntries(false);
  links_.Clear();
}

// Unlike Clear, it leaves the links whose type is unknown or is not the storing direction.
void MyObject::ClearForMerge() {
  CountChange();
  RemoveLinkEntries(true);
  values_.Clear();
}

// Last entry first. A removal may take a second entry of this list with it (a link of the
// object to itself), so the index is kept within the shrinking list; entries visited twice are
// judged the same way again.
void MyObject::RemoveLinkEntries(bool storingDirectionOnly) {
  // If entry 4 of five is a link to the object itself and two entries go, three remain and the
  // index moves to 2, not 3.
  for (int32_t i = links_.Count() - 1; i >= 0; i = std::min(i - 1, links_.Count() - 1)) {
    const int32_t linkTypeId = links_.Id(i);
    const int32_t partnerId = links_.Value(i);
    auto* linkType = static_cast<MyLinkType*>(model()->GetTypeById(myCat_LinkType, linkTypeId));
    if (storingDirectionOnly && (linkType == nullptr || !IsStoringDirection(*linkType))) continue;
    MyObject* partner = model()->GetObjectById(0, partnerId);
    if (linkType != nullptr && partner != nullptr) {
      RemoveLink(linkType, partner);
    } else {
      // Without the link type or the partner there is no other side to reach, so only this
      // object's entry is dropped.
      links_.RemoveIdValue(linkTypeId, partnerId);
    }
  }
}

// Changes the type only downwards, to a subtype of the current one. An object without a type is
// refused as well, because ExtendsExtends answers false for null; oldType is therefore never null
// below.
void MyObject::ExtendTypeTo(MyObjType* newType) {
  if (newType == type_) return;
  if (newType == nullptr || !newType->ExtendsExtends(type_)) {
    PXXW(u"%s \"%s\": can't extend object type to %s.", type_ ? type_->FullName() : WideString(), Decimal(id()),
         newType ? newType->FullName() : WideString());
    return;
  }
  MyObjType* oldType = type_;
  // Read before deregistration, which may take the object off the old type's list; the record
  // needs both the old and the new position.
  const int32_t oldPosition = oldType->InstanceIndexOf(this);
  // The object is deregistered under its old type and registered again under the new one with the
  // same identifier, so type_ has to change between the two calls.
  model()->DeRegisterIfRegistered(this);
  type_ = newType;
  model()->RegisterEntity(this, id());
  CountChange();
  if (MyChangeLog* log = ChangeLog()) {
    log->Record({MyChangeKind::TypeExtended, false, id(), newType->id(), oldType->id(), newType->InstanceIndexOf(this),
                 oldPosition});
  }
}

bool MyObject::HasPropertyValue(int32_t propTypeId) const { return values_.IndexOf(propTypeId) >= 0; }

// Gives the text as stored; PropertyValue puts it into display form.
WideString MyObject::PropertyValueN(int32_t propTypeId) const {
  const int32_t index = values_.IndexOf(propTypeId);
  if (index < 0) return {};
  const int32_t offset = values_.Value(index);
  // An equal offset means the text is also held in the object, and the heap is not read.
  if (offset == shortOffset_) return WideString(ShortText());
  return HeapText(offset);
}

// Fills the caller's string, so one buffer can serve many reads. A missing value clears it, or the
// text of the previous read would remain.
void MyObject::StoredValueInto(int32_t propTypeId, WideString& value) const {
  const int32_t index = values_.IndexOf(propTypeId);
  if (index < 0) {
    value.clear();
  } else if (values_.Value(index) == shortOffset_) {
    value.assign(ShortText());
  } else {
    model()->heap().TextInto(values_.Value(index), value);
  }
}

WideString MyObject::StoredValueHead(int32_t propTypeId, size_t units) const {
  const int32_t index = values_.IndexOf(propTypeId);
  if (index < 0) return {};
  const int32_t offset = values_.Value(index);
  if (offset == shortOffset_) return WideString(ShortText().substr(0, units));
  return model()->heap().TextHead(offset, units);
}

std::u16string_view MyObject::ShortText() const {
  // The heap's text ends at its first zero unit, and so does the copy.
  return {shortText_, ShortUnitsBeforeZero(shortText_)};
}

// The first text that fits takes the place, and later ones do not replace it. No terminator is
// written, so a shorter text relies on the units behind it being zero still; a text of the full
// kShortUnits needs none.
void MyObject::KeepShortText(int32_t offset, std::u16string_view text) {
  if (shortOffset_ >= 0 || text.size() > static_cast<size_t>(kShortUnits)) return;
  std::copy(text.begin(), text.end(), shortText_);
  shortOffset_ = offset;
}

WideString MyObject::DisplayForm(int32_t propTypeId, WideString stored) const {
  if (!stored.empty()) FormatPropertyValue(model(), propTypeId, &stored);
  return stored;
}

WideString MyObject::PropertyValue(int32_t propTypeId) const {
  WideString value;
  PropertyValueInto(propTypeId, value);
  return value;
}

void MyObject::PropertyValueInto(int32_t propTypeId, WideString& value) const {
  StoredValueInto(propTypeId, value);
  if (!value.empty()) FormatPropertyValue(model(), propTypeId, &value);
}

WideString MyObject::PropertyValue(const MyPropType* propType) const {
  return propType == nullptr ? WideString() : PropertyValue(propType->id());
}

int32_t MyObject::PropertyValueNum(int32_t propTypeId) const { return RangeOf(values_, propTypeId).count; }

// The index counts among this property's values. One out of range gives an empty text, as does a
// property without a value.
WideString MyObject::PropertyValueByIndex(int32_t propTypeId, int32_t index) const {
  const Range range = RangeOf(values_, propTypeId);
  if (!InRange(range, index)) return {};
  return DisplayForm(propTypeId, HeapText(values_.Value(range.first + index)));
}

// Accepts one value per property type: a second one is logged and the first stays. An empty value
// is refused before anything is counted or stored.
void MyObject::AddPropertyNX(MyPropType* propType, std::u16string_view value, char) {
  if (value.empty()) {
    MXXW(u"MyObject::AddPropertyN - object %s: can't add empty value of \"%s\".", Decimal(id()), propType->FullName());
    return;
  }
  CountChange();
  if (!HasPropertyValue(propType->id())) {
    const int32_t offset = model()->heap().Store(value);
    // A negative offset or a failed insertion ends here without a record, so the log holds only
    // values that really entered the list.
    if (offset < 0 || values_.Add1(propType->id(), offset) != 1) return;
    KeepShortText(offset, value);
    if (MyChangeLog* log = ChangeLog()) {
      log->Record({MyChangeKind::ValueAdded, false, id(), propType->id(), offset,
                   PlaceAmong(values_, propType->id(), offset), 0});
    }
    return;
  }
  LogRefusedValue(*propType, value);
}

// The line shows only the start of each value: reading no more of them keeps each of many
// values refused after a long one from costing the long one's length.
void MyObject::LogRefusedValue(const MyPropType& propType, std::u16string_view value) const {
  const WideString property = propType.FullName() + u"=";
  PXXW(MessageText(13047), (type_ ? type_->FullName() : WideString()) + u" " + NameCandidate(),
       property + WideString(value.substr(0, kMessageArgumentLength)),
       property + StoredValueHead(propType.id(), kMessageArgumentLength));
}

// Normalizes the caller's string in place, so it may come back changed. An empty value skips that
// step and is refused, with its message, in AddPropertyNX.
void MyObject::AddProperty(MyPropType* propType, WideString& value) {
  if (!value.empty()) NormalizePropertyValue(model(), propType->id(), &value);
  AddPropertyNX(propType, value);
}

int MyObject::RemoveProperty(MyPropType* propType) { return RemovePropertyNX(propType); }

// Removes all values of the property type. They are recorded first, while the range is still
// valid; with no value the range is empty and nothing is recorded.
int MyObject::RemovePropertyNX(MyPropType* propType, char) {
  CountChange();
  const Range range = RangeOf(values_, propType->id());
  RecordValueRemovals(range.first, range.count);
  return values_.RemoveId(propType->id()) == 1 ? 1 : -1;
}

bool MyObject::ReallyUsesPropertyType(int32_t propTypeId) const { return HasPropertyValue(propTypeId); }

// Gives the first partner's identifier, or 0 for none; 0 also marks an object without an
// identifier.
int32_t MyObject::LinkValue(int32_t linkTypeId) const {
  const int32_t index = links_.IndexOf(linkTypeId);
  return index < 0 ? 0 : links_.Value(index);
}

int32_t MyObject::LinkValueNum(int32_t linkTypeId) const { return RangeOf(links_, linkTypeId).count; }

int32_t MyObject::LinkValueByIndex(int32_t linkTypeId, int32_t index) const {
  const Range range = RangeOf(links_, linkTypeId);
  return InRange(range, index) ? links_.Value(range.first + index) : 0;
}

// The side with fewer entries answers. The partner's side is read first: a partner that has no
// entries of the inverse (a new partner, as when a file is read) answers alone.
bool MyObject::AlreadyConnected(const MyLinkType* linkType, const MyObject* partner) const {
  // A null partner counts as connected, which keeps a caller from trying to add the link.
  if (partner == nullptr) return true;
  const MyLinkType* inverse = linkType->InverseLinkType;
  if (IsShortSorted(links_) && (inverse == nullptr || IsShortSorted(partner->links_))) {
    MyIdList::Holding theirs;
    if (inverse != nullptr) {
      theirs = partner->links_.HoldingOf(inverse->id(), id());
      if (theirs.entries == 0) return false;
    }
    const MyIdList::Holding own = links_.HoldingOf(linkType->id(), partner->id());
    // Either side can answer because links are stored in pairs. If this object has 8 entries of
    // the link type and the partner has 2 of the inverse, the partner's result is taken.
    return inverse != nullptr && theirs.entries < own.entries ? theirs.holds : own.holds;
  }
  Range theirs;
  if (inverse != nullptr) {
    theirs = RangeOf(partner->links_, inverse->id());
    if (theirs.count == 0) return false;
  }
  const Range own = RangeOf(links_, linkType->id());
  if (inverse != nullptr && theirs.count < own.count) return HoldsValue(partner->links_, theirs, id());
  return HoldsValue(links_, own, partner->id());
}

int MyObject::AddLink(char report, MyLinkType* linkType, MyObject* partner) {
  return AddLinkX(report, linkType, partner, -1, 1);
}

// Answers 0 when a cardinality forbids the link or the insertion fails, and 1 otherwise, including
// for a null partner and a link that already exists. A result of 1 therefore does not prove that a
// link was added.
int MyObject::AddLinkX(char report, MyLinkType* linkType, MyObject* partner, int32_t position, char) {
  if (partner == nullptr) return 1;
  MyObjType* side2 = linkType->SideObjectType2;
  // While data is still loading, a partner may have been read under a super type of what the link
  // needs. It is narrowed to that side's type first, so that the type check below can pass.
  if (!model()->dataLoaded && side2 != nullptr && partner->type_ != side2 && side2->ExtendsExtends(partner->type_)) {
    partner->ExtendTypeTo(side2);
  }
  // A link the types do not allow is logged but answered as done; callers rely on that.
  if (type_ == nullptr || !type_->UsesLinkType(linkType->id())) {
    PXXW(u"(1) %s: can't have link %s to %s.", Label(), linkType->FullName(), partner->Label());
    return 1;
  }
  if (partner->type_ != side2 && (partner->type_ == nullptr || !partner->type_->ExtendsExtends(side2))) {
    PXXW(u"(3) %s: can't have link %s to %s.", Label(), linkType->FullName(), partner->Label());
    return 1;
  }
  // Comes before the cardinality checks: repeating an existing single link is answered as done,
  // where the next test would refuse it as a second partner.
  if (AlreadyConnected(linkType, partner)) {
    if (report) PXXW(MessageText(13141), NameCandidate(), linkType->FullName(), partner->NameCandidate());
    return 1;
  }
  const MyLinkType* inverse = linkType->InverseLinkType;
  if (IsSingleCardinality(linkType->Cardinality2) && LinkValueNum(linkType->id()) > 0) {
    return RefuseLink(report, 13049, linkType, partner);
  }
  // The same limit seen from the partner: the inverse's Cardinality2 bounds how many links the
  // partner may hold back to this side.
  if (inverse != nullptr && IsSingleCardinality(inverse->Cardinality2) && partner->LinkValueNum(inverse->id()) > 0) {
    return RefuseLink(report, 13050, linkType, partner);
  }
  if (!InsertLinkPair(linkType, partner, position)) return 0;
  CountChange();
  return 1;
}

int MyObject::RefuseLink(char report, int32_t messageNumber, const MyLinkType* linkType, const MyObject* partner) const {
  if (report) PXXW(MessageText(messageNumber), NameCandidate(), linkType->FullName(), partner->NameCandidate());
  return 0;
}

// Both entries or neither: a link stored on one side only would break the pairing of links.
bool MyObject::InsertLinkPair(MyLinkType* linkType, MyObject* partner, int32_t position) {
  const MyLinkType* inverse = linkType->InverseLinkType;
  // The wished position counts only where the side is ordered, Ordered2 here and Ordered1 for the
  // partner; otherwise -1 is passed.
  if (links_.AddInsert1(linkType->id(), partner->id(), linkType->Ordered2 ? position : -1) != 1) {
    PXXW(u"MyObject::AddLink - error LinkList->Add: %s %s --> %s", linkType->FullName(), Decimal(id()),
         Decimal(partner->id()));
    return false;
  }
  // A link type without an inverse fails here, so it can never hold a link. The entry just made on
  // this side is taken out again.
  if (inverse == nullptr ||
      partner->links_.AddInsert1(inverse->id(), id(), linkType->Ordered1 ? position : -1) != 1) {
    PXXW(u"MyObject::AddLink - error Inverse LinkList->Add: %s %s --> %s", inverse ? inverse->FullName() : WideString(),
         Decimal(partner->id()), Decimal(id()));
    links_.RemoveIdValue(linkType->id(), partner->id());
    return false;
  }
  if (MyChangeLog* log = ChangeLog()) {
    // Recorded only once both entries stand, since each position is looked up in its own list;
    // inverse cannot be null any more at this point.
    log->Record({MyChangeKind::LinkAdded, false, id(), linkType->id(), partner->id(),
                 PlaceAmong(links_, linkType->id(), partner->id()), PlaceAmong(partner->links_, inverse->id(), id())});
  }
  return true;
}

// Works only for an ordered link type and two different places within its range, and answers 0
// otherwise. Both links are removed and added anew, so the partners' entries and the log follow.
int MyObject::ExchangeLinks(MyLinkType* linkType, int32_t a, int32_t b) {
  const Range range = RangeOf(links_, linkType->id());
  if (!linkType->Ordered2 || a == b || !InRange(range, a) || !InRange(range, b)) return 0;
  MyObject* partnerA = model()->GetObjectById(0, links_.Value(range.first + a));
  MyObject* partnerB = model()->GetObjectById(0, links_.Value(range.first + b));
  if (links_.Value(range.first + a) == links_.Value(range.first + b)) return 0;
  RemoveLink(linkType, partnerA);
  RemoveLink(linkType, partnerB);
  const int32_t low = std::min(a, b), high = std::max(a, b);
  MyObject* toLow = a < b ? partnerB : partnerA;
  MyObject* toHigh = a < b ? partnerA : partnerB;
  // The lower place is filled first, because the higher one exists only after that. Exchanging 0
  // and 2 in partners 10, 20, 30 leaves 20, then gives 30, 20, and finally 30, 20, 10.
  AddLinkX(0, linkType, toLow, low);
  AddLinkX(0, linkType, toHigh, high);
  return 1;
}

// Takes the entry off both sides and records the two results together. One side having had the
// entry is enough for a record; if neither had it, nothing is logged.
void MyObject::RemoveLink(MyLinkType* linkType, MyObject* partner) {
  CountChange();
  if (partner == nullptr) return;
  const int32_t own = links_.RemoveIdValue(linkType->id(), partner->id());
  const MyLinkType* inverse = linkType->InverseLinkType;
  const int32_t theirs = inverse != nullptr ? partner->links_.RemoveIdValue(inverse->id(), id()) : -1;
  MyChangeLog* log = ChangeLog();
  if (log != nullptr && (own >= 0 || theirs >= 0)) {
    log->Record({MyChangeKind::LinkRemoved, false, id(), linkType->id(), partner->id(), own, theirs});
  }
}

bool MyObject::ReallyUsesLinkType(int32_t linkTypeId) const { return links_.IndexOf(linkTypeId) >= 0; }

// Includes the link types inherited from super types, and is empty for an object without a type.
std::vector<MyLinkType*> MyObject::TypeLinkTypes() const {
  std::vector<MyLinkType*> all;
  if (type_ == nullptr) return all;
  for (MyObjType* type : type_->TypeChain()) all.insert(all.end(), type->linkTypes().begin(), type->linkTypes().end());
  return all;
}

// Considers direct membership only, not a whole reached through another whole.
bool MyObject::IsPartOf(int32_t objectId) const {
  const MyObject* whole = model()->GetObjectById(0, objectId);
  if (whole == nullptr || whole->type_ == nullptr) return false;
  for (MyLinkType* linkType : TypeLinkTypes()) {
    const MyObjType* side2 = linkType->SideObjectType2;
    if (linkType->Role1 != myRole_PartOf) continue;
    // The whole may be of the type the link names or of a subtype of it.
    if (side2 != whole->type_ && !whole->type_->ExtendsExtends(side2)) continue;
    return AlreadyConnected(linkType, whole);
  }
  return false;
}

// Fills two parallel lists: entry i of partners belongs to entry i of linkTypes. A type with
// partners 4 and 9 followed by one with partner 4 gives three entries in each. Both lists are
// emptied first, and any side other than 1 selects by Role2.
void MyObject::SelectLinks(char side, char role, std::vector<MyLinkType*>& linkTypes,
                           std::vector<int32_t>& partners) const {
  linkTypes.clear();
  partners.clear();
  for (MyLinkType* linkType : TypeLinkTypes()) {
    const uint8_t sideRole = side == 1 ? linkType->Role1 : linkType->Role2;
    if (sideRole != static_cast<uint8_t>(role)) continue;
    const Range range = RangeOf(links_, linkType->id());
    for (int32_t i = range.first; i < range.first + range.count; ++i) {
      linkTypes.push_back(linkType);
      partners.push_back(links_.Value(i));
    }
  }
}
