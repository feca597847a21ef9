// Writing the objects of a project in the compact and the readable form.
#include <array>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "repository/data_xml.h"
#include "repository/my_heap.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"
#include "repository/time_stamps.h"
#include "repository/xml_writer.h"

namespace {

// A start tag is a few dozen characters; a longer one still goes whole into its text.
constexpr int32_t kTagCapacity = 256;

std::u16string_view rootOfMode(int mode) {
  switch (mode) {
    case kDataExchangeMode: return u"RUV_Data_Exchange";
    case kReturnDataMode: return u"RUV_Return_Data";
    case kWorkingOfflineMode: return u"RUV_Data_For_Working_Offline";
    default: return u"RUV_Project_Data";
  }
}

// What writing many objects of one model shares: the full names of the types met so far and the
// start tags of their value and link elements (the metamodel does not change while a file is
// written), and room for one value's text.
class ObjectWriting {
 public:
  explicit ObjectWriting(const MyModel& model, std::unordered_set<int32_t> leftOut = {})
      : model_(model), leftOut_(std::move(leftOut)) {}

  const MyModel& model() const { return model_; }
  // The object is not written, nor is any link to it.
  bool LeavesOut(int32_t object) const { return !leftOut_.empty() && leftOut_.contains(object); }

  const WideString& FullNameOf(int8_t category, int32_t id) {
    auto [at, added] = names_.try_emplace(std::make_pair(category, id));
    if (added) {
      const MyNamedEntity* entity = model_.GetTypeById(category, id);
      if (entity) at->second = entity->FullName();
    }
    return at->second;
  }

  // Objects of one type stand together, so the last type's name is kept.
  const WideString& FullNameOf(const MyObjType* type) {
    if (type != objectType_) {
      objectType_ = type;
      objectTypeName_ = type ? type->FullName() : WideString();
    }
    return objectTypeName_;
  }

  // A file is mostly values and links of a few types: the start tag of each element name, type
  // and naming is written once by `write` and then repeated as it stands.
  // The tags last used are kept in a few slots picked by type, so that most elements find theirs
  // without a search.
  template <typename Write>
  const WideString& StartTagOf(std::u16string_view element, bool named, int8_t category, int32_t id, Write write) {
    RecentTag& recent = recentTags_[(static_cast<uint32_t>(id) * 2 + static_cast<uint32_t>(category)) % recentTags_.size()];
    if (recent.tag != nullptr && recent.id == id && recent.category == category && recent.named == named &&
        recent.element == element)
      return *recent.tag;
    auto [at, added] = startTags_.try_emplace(std::make_tuple(element, named, category, id));
    if (added) {
      MyExportProcess rendering(at->second, MyExportProcess::ProjectFileMode, kTagCapacity);
      write(rendering);
    }
    recent = {element, named, category, id, &at->second};
    return at->second;
  }

  std::u16string_view ValueText(int32_t offset) { return model_.heap().TextIn(offset, value_); }

 private:
  const MyModel& model_;
  std::map<std::pair<int8_t, int32_t>, WideString> names_;
  struct RecentTag {
    std::u16string_view element;
    bool named = false;
    int8_t category = 0;
    int32_t id = 0;
    const WideString* tag = nullptr;  // held by startTags_, whose entries stay where they are
  };

  std::map<std::tuple<std::u16string_view, bool, int8_t, int32_t>, WideString> startTags_;
  std::array<RecentTag, 16> recentTags_{};
  const MyObjType* objectType_ = nullptr;
  WideString objectTypeName_;
  WideString value_;
  std::unordered_set<int32_t> leftOut_;
};

// Values are read from the object's own model, whichever model the value functions serve. Each
// link is held by both partners but written once, from the storing direction of its pair, in
// both forms alike.
template <typename WriteValue, typename WriteLink>
void forEachValueAndLink(const MyObject& object, ObjectWriting& writing, WriteValue writeValue, WriteLink writeLink) {
  const MyModel& model = writing.model();
  const MyIdList& values = object.values();
  for (int32_t i = 0; values.HasValues() && i < values.Count(); ++i) {
    const std::u16string_view value = writing.ValueText(values.Value(i));
    if (!value.empty()) writeValue(values.Id(i), value);
  }
  // The entries of one link type stand together, so its decision is taken once.
  const MyIdList& links = object.links();
  int32_t decidedType = 0;
  bool written = false;
  for (int32_t i = 0; i < links.Count(); ++i) {
    if (links.Id(i) != decidedType) {
      decidedType = links.Id(i);
      const auto* linkType = static_cast<const MyLinkType*>(model.GetTypeById(myCat_LinkType, decidedType));
      written = linkType && IsStoringDirection(*linkType);
    }
    if (written && !writing.LeavesOut(links.Value(i))) writeLink(decidedType, links.Value(i));
  }
}

// Room for the whole text at once: a project of millions of objects would otherwise grow the
// text step by step, copying it each time. The estimate errs on the large side.
struct TextSizes {
  size_t perObject;
  size_t perEntry;  // a value or a link
};
constexpr TextSizes kCompactSizes{64, 40};
constexpr TextSizes kReadableSizes{96, 128};

void reserveFor(const MyModel& model, WideString& target, const TextSizes& sizes) {
  size_t entries = 0, elements = 0;
  for (const MyObjType* type : model.objTypes()) {
    for (int32_t i = 0; i < type->GetInstanceNum(); ++i) {
      const MyObject& object = *type->GetInstanceByIndex(i);
      ++elements;
      entries += static_cast<size_t>(object.values().Count() + object.links().Count());
    }
  }
  const size_t valueChars = static_cast<size_t>(model.heap().Used()) / sizeof(char16_t);
  target.reserve(target.size() + valueChars + elements * sizes.perObject + entries * sizes.perEntry);
}

bool isOrExtends(const MyObjType& type, const MyObjType* other) {
  return other != nullptr && (&type == other || type.ExtendsExtends(other));
}

// The objects of the type and of the types below it.
std::unordered_set<int32_t> objectsOfTypeBelow(const MyModel& model, const MyObjType* leftOut) {
  std::unordered_set<int32_t> objects;
  for (const MyObjType* type : model.objTypes()) {
    if (!isOrExtends(*type, leftOut)) continue;
    for (int32_t i = 0; i < type->GetInstanceNum(); ++i) objects.insert(type->GetInstanceByIndex(i)->id());
  }
  return objects;
}

void writeObjects(MyModel& model, const MyObjType* leftOut,
                  const std::function<void(const MyObject&, ObjectWriting&)>& write) {
  ObjectWriting writing(model, objectsOfTypeBelow(model, leftOut));
  for (const MyObjType* type : model.objTypes()) {
    if (isOrExtends(*type, leftOut)) continue;
    for (int32_t i = 0; i < type->GetInstanceNum(); ++i) write(*type->GetInstanceByIndex(i), writing);
  }
}

}  // namespace

void PutStartDataXMLString(MyModel& model, int mode, MyExportProcess& process, WideString& rootName) {
  rootName = rootOfMode(mode);
  process.WriteDefaultDeclaration();
  process.StartElementText(rootName, u"Time", GetUTCTimeStamp());
}

namespace {

// Objects are written from the object's own model, whichever model the value functions serve.
void writeCompactObject(const MyObject& object, int mode, MyExportProcess& process, ObjectWriting& writing) {
  const bool named = mode == kDataExchangeMode;
  const MyObjType* type = object.type();
  const int32_t typeId = type ? type->id() : 0;
  if (named) {
    process.StartElementNumNumText(u"O", u"O", object.id(), u"T", typeId, u"N", writing.FullNameOf(type));
  } else {
    process.StartElementNumNum(u"O", u"O", object.id(), u"T", typeId);
  }
  auto head = [&](std::u16string_view element, int8_t category, int32_t typeOfElement) {
    process.buffer().Append(writing.StartTagOf(element, named, category, typeOfElement, [&](MyExportProcess& tag) {
      if (named)
        tag.StartElementNumText(element, u"T", typeOfElement, u"N", writing.FullNameOf(category, typeOfElement));
      else
        tag.StartElementNum(element, u"T", typeOfElement);
    }));
  };
  forEachValueAndLink(
      object, writing,
      [&](int32_t propTypeId, std::u16string_view value) {
        head(u"P", myCat_PropType, propTypeId);
        process.WriteText(value);
        process.EndElement(u"P");
      },
      [&](int32_t linkTypeId, int32_t partnerId) {
        head(u"L", myCat_LinkType, linkTypeId);
        process.WriteNumber(partnerId);
        process.EndElement(u"L");
      });
  process.EndElement(u"O");
}

void writeReadableObject(const MyObject& object, MyExportProcess& process, ObjectWriting& writing) {
  const MyObjType* type = object.type();
  const int32_t typeId = type ? type->id() : 0;
  process.StartElementNumNumText(u"Object", u"Id", object.id(), u"TypeId", typeId, u"TypeName",
                                 writing.FullNameOf(type));
  auto head = [&](std::u16string_view element, int8_t category, int32_t typeOfElement) {
    process.buffer().Append(writing.StartTagOf(element, true, category, typeOfElement, [&](MyExportProcess& tag) {
      tag.StartElementNumText(element, u"TypeId", typeOfElement, u"TypeName",
                              writing.FullNameOf(category, typeOfElement));
    }));
  };
  forEachValueAndLink(
      object, writing,
      [&](int32_t propTypeId, std::u16string_view value) {
        head(u"Property", myCat_PropType, propTypeId);
        process.TextElement(u"Value", value);
        process.EndElement(u"Property");
      },
      [&](int32_t linkTypeId, int32_t partnerId) {
        head(u"Link", myCat_LinkType, linkTypeId);
        process.NumberElement(u"Partner", partnerId);
        process.EndElement(u"Link");
      });
  process.EndElement(u"Object");
}

}  // namespace

void PutAsXMLString1(const MyObject& object, int mode, MyExportProcess& process) {
  if (mode == kReadableObjectMode) {
    PutAsXMLString(object, process);
    return;
  }
  ObjectWriting writing(*object.model());
  writeCompactObject(object, mode, process, writing);
}

void PutAsXMLString(const MyObject& object, MyExportProcess& process) {
  ObjectWriting writing(*object.model());
  writeReadableObject(object, process, writing);
}

bool PutDataAsXMLString1X(MyModel& model, int mode, WideString& target, const WideString&) {
  return PutDataLeavingOut(model, mode, nullptr, target);
}

bool PutDataLeavingOut(MyModel& model, int mode, const MyObjType* leftOut, WideString& target) {
  reserveFor(model, target, kCompactSizes);
  MyExportProcess process(target, MyExportProcess::ProjectFileMode);
  WideString root;
  PutStartDataXMLString(model, mode, process, root);
  writeObjects(model, leftOut, [&](const MyObject& object, ObjectWriting& writing) {
    if (mode == kReadableObjectMode)
      writeReadableObject(object, process, writing);
    else
      writeCompactObject(object, mode, process, writing);
  });
  process.EndElement(root);
  return true;
}

bool PutDataAsXMLString1(MyModel& model, int mode, WideString& target) {
  return PutDataAsXMLString1X(model, mode, target, {});
}

bool PutDataAsXMLString(MyModel& model, int mode, WideString& target) {
  constexpr int kCompactRequest = 2;
  if (mode == kCompactRequest) return PutDataAsXMLString1X(model, kProjectDataMode, target, {});
  reserveFor(model, target, kReadableSizes);
  MyExportProcess process(target, MyExportProcess::ProjectFileMode);
  constexpr std::u16string_view root = u"RUV_Repository";
  process.WriteDefaultDeclaration();
  process.StartElementText(root, u"Time", GetUTCTimeStamp());
  writeObjects(model, nullptr, [&](const MyObject& object, ObjectWriting& writing) {
    writeReadableObject(object, process, writing);
  });
  process.EndElement(root);
  return true;
}
