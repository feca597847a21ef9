// Writing the objects of a project in the compact and the readable form.
#include <functional>

#include "platform/vcl.h"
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

using platform::IntToStr;

std::u16string_view rootOfMode(int mode) {
  switch (mode) {
    case kDataExchangeMode: return u"RUV_Data_Exchange";
    case kReturnDataMode: return u"RUV_Return_Data";
    case kWorkingOfflineMode: return u"RUV_Data_For_Working_Offline";
    default: return u"RUV_Project_Data";
  }
}

WideString fullNameOf(const MyModel& model, int8_t category, int32_t id) {
  const MyNamedEntity* entity = model.GetTypeById(category, id);
  return entity ? entity->FullName() : WideString();
}

// Each link is held by both partners but written once, from the side chosen for its pair.
bool compactWritesLink(const MyLinkType& linkType) {
  if (linkType.Ordered2 && !linkType.Ordered1) return true;
  return linkType.Ordered1 == linkType.Ordered2 && CompareLinkDirection(&linkType) < 0;
}

bool readableWritesLink(const MyLinkType& linkType) { return CompareLinkDirection(&linkType) < 0; }

// Values are read from the object's own model, whichever model the value functions serve.
template <typename WriteValue, typename WriteLink>
void forEachValueAndLink(const MyObject& object, bool (*writesLink)(const MyLinkType&), WriteValue writeValue,
                         WriteLink writeLink) {
  const MyModel& model = *object.model();
  const MyIdList& values = object.values();
  for (int32_t i = 0; values.HasValues() && i < values.Count(); ++i) {
    const WideString value = model.heap().Text(values.Value(i)).value_or(WideString());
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
      written = linkType && writesLink(*linkType);
    }
    if (written) writeLink(decidedType, links.Value(i));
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

void writeObjects(MyModel& model, MyExportProcess& process, const std::function<void(const MyObject&)>& write) {
  for (const MyObjType* type : model.objTypes()) {
    for (int32_t i = 0; i < type->GetInstanceNum(); ++i) write(*type->GetInstanceByIndex(i));
  }
}

}  // namespace

void PutStartDataXMLString(MyModel& model, int mode, MyExportProcess& process, WideString& rootName) {
  rootName = rootOfMode(mode);
  process.WriteDefaultDeclaration();
  process.StartElementText(rootName, u"Time", GetUTCTimeStamp());
}

void PutAsXMLString1(const MyObject& object, int mode, MyExportProcess& process) {
  if (mode == kReadableObjectMode) {
    PutAsXMLString(object, process);
    return;
  }
  const MyModel& model = *object.model();
  const bool named = mode == kDataExchangeMode;
  const int32_t typeId = object.type() ? object.type()->id() : 0;
  if (named) {
    process.StartElementText3(u"O", u"O", IntToStr(object.id()), u"T", IntToStr(typeId), u"N",
                              object.type() ? object.type()->FullName() : WideString());
  } else {
    process.StartElementNumNum(u"O", u"O", object.id(), u"T", typeId);
  }
  auto head = [&](std::u16string_view element, int8_t category, int32_t typeOfElement) {
    if (named)
      process.StartElementNumText(element, u"T", typeOfElement, u"N", fullNameOf(model, category, typeOfElement));
    else
      process.StartElementNum(element, u"T", typeOfElement);
  };
  forEachValueAndLink(
      object, compactWritesLink,
      [&](int32_t propTypeId, const WideString& value) {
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

void PutAsXMLString(const MyObject& object, MyExportProcess& process) {
  const MyModel& model = *object.model();
  process.StartElementText3(u"Object", u"Id", IntToStr(object.id()), u"TypeId",
                            IntToStr(object.type() ? object.type()->id() : 0), u"TypeName",
                            object.type() ? object.type()->FullName() : WideString());
  forEachValueAndLink(
      object, readableWritesLink,
      [&](int32_t propTypeId, const WideString& value) {
        process.StartElementNumText(u"Property", u"TypeId", propTypeId, u"TypeName",
                                    fullNameOf(model, myCat_PropType, propTypeId));
        process.TextElement(u"Value", value);
        process.EndElement(u"Property");
      },
      [&](int32_t linkTypeId, int32_t partnerId) {
        process.StartElementNumText(u"Link", u"TypeId", linkTypeId, u"TypeName",
                                    fullNameOf(model, myCat_LinkType, linkTypeId));
        process.NumberElement(u"Partner", partnerId);
        process.EndElement(u"Link");
      });
  process.EndElement(u"Object");
}

bool PutDataAsXMLString1X(MyModel& model, int mode, WideString& target, const WideString&) {
  reserveFor(model, target, kCompactSizes);
  MyExportProcess process(target, MyExportProcess::ProjectFileMode);
  WideString root;
  PutStartDataXMLString(model, mode, process, root);
  writeObjects(model, process, [&](const MyObject& object) { PutAsXMLString1(object, mode, process); });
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
  writeObjects(model, process, [&](const MyObject& object) { PutAsXMLString(object, process); });
  process.EndElement(root);
  return true;
}
