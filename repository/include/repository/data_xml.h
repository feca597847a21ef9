#pragma once
// The objects of a project in XML. The compact form (elements O, P, L) is the data file and the
// exchange files; the readable form (Object, Property, Link; root RUV_Repository) is written
// on request and accepted by the data-file reader.
#include <cstdint>
#include <string_view>

#include "platform/wide_string.h"
#include "repository/export.h"

class MyExportProcess;
class MyIdList;
class MyImportProcess;
class MyModel;
class MyObjType;
class MyObject;

// Compact-form modes: 0 data for another project (names written too), 1 data returned after
// working offline, 2 a copy for working offline, anything else (4, 9) the project's data file.
constexpr int kDataExchangeMode = 0;
constexpr int kReturnDataMode = 1;
constexpr int kWorkingOfflineMode = 2;
constexpr int kReadableObjectMode = 3;
constexpr int kProjectDataMode = 9;

// Mode 2: the compact data-file form; any other mode: the readable form.
OXU_REP_API bool PutDataAsXMLString(MyModel& model, int mode, WideString& target);
OXU_REP_API bool PutDataAsXMLString1(MyModel& model, int mode, WideString& target);
OXU_REP_API bool PutDataAsXMLString1X(MyModel& model, int mode, WideString& target, const WideString& unused);
// The same without the objects of the type and of the types below it, and without the links to
// them; a null type leaves out nothing.
OXU_REP_API bool PutDataLeavingOut(MyModel& model, int mode, const MyObjType* leftOut, WideString& target);
// The project's data file as saving writes it, sorted as it is written: the compact form without
// the event objects, which last only until the next event is made, and without the links to them.
OXU_REP_API bool PutProjectDataFile(MyModel& model, WideString& target);
// The declaration and the root's start tag of the mode; the root's name for the caller's end tag.
OXU_REP_API void PutStartDataXMLString(MyModel& model, int mode, MyExportProcess& process, WideString& rootName);
// One object in the readable form, or in the compact form of the mode (mode 3: readable).
OXU_REP_API void PutAsXMLString(const MyObject& object, MyExportProcess& process);
OXU_REP_API void PutAsXMLString1(const MyObject& object, int mode, MyExportProcess& process);

// What a reader does with an object the file gives two unrelated types (first as a link's
// partner, then by its own element): a project being opened keeps the first and says so in the
// log, so that it still opens; an imported file is refused.
enum class DataFileCheck { Correct, Refuse };

// Reads a data file (either form). A refused file leaves the model's objects as they were.
OXU_REP_API bool GetDataFromXMLString1(MyModel& model, std::u16string_view text,
                                       DataFileCheck check = DataFileCheck::Correct);
// Reads the readable form only.
OXU_REP_API bool GetDataFromXMLString(MyModel& model, std::u16string_view text,
                                      DataFileCheck check = DataFileCheck::Correct);

// The object an identifier of the file stands for: in mode 3 the one recorded for it, else a new
// object of the type recorded for it; in mode 1 the object with that identifier, else a new one
// under it. None for identifier 0 or when the object cannot be made or recorded.
OXU_REP_API MyObject* ImportPartnerObject(MyModel& model, MyImportProcess& process, int32_t id, MyObjType* type);

// Fill an object from the values (property type -> heap text) and links (link type -> partner
// identifier in the file) collected from its element. Each answers 1.
OXU_REP_API int AddFromXMLString(MyObject& object, MyImportProcess& process, const MyIdList& values,
                                 const MyIdList& links);
OXU_REP_API int MergeFromXMLString(MyObject& object, MyImportProcess& process, const MyIdList& values,
                                   const MyIdList& links);
OXU_REP_API int AddFromXMLStringKAVU(MyObject& object, MyImportProcess& process, const MyIdList& values,
                                     const MyIdList& links);
