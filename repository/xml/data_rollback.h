#pragma once
// Keeps what a data read changes so that a refused file can be taken back out of the model:
// objects the read created are deleted, values and links it added to objects that were there
// before are removed, and the counters and the identifier interval get their old values.
// What a read changes is no step of the undo history, and the history before it ends.
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/wide_string.h"
#include "repository/my_change_log.h"
#include "repository/my_object.h"

class MyLinkType;
class MyModel;
class MyPropType;

namespace repxml {

// The model's object counters and identifier interval, as they were when kept.
class ModelCounters {
 public:
  explicit ModelCounters(const MyModel& model);
  void RestoreTo(MyModel& model) const;

 private:
  int32_t objectCounter_, dataChanges_, loadCorrections_;
  int32_t intervalStart_, intervalEnd_, intervalPosition_;
};

class DataRollback {
 public:
  explicit DataRollback(MyModel& model);

  // The changes a reader makes to objects go through these, so that they can be taken back.
  // Read into a model without objects (the usual case), there is nothing to note.
  void AddValue(MyObject& object, MyPropType* propType, std::u16string_view value) {
    if (!existing_.empty()) noteValue(object, propType);
    object.AddPropertyNX(propType, value);
  }
  int AddLink(MyObject& object, char report, MyLinkType* linkType, MyObject* partner) {
    return existing_.empty() ? object.AddLinkX(report, linkType, partner, -1)
                             : addNotedLink(object, report, linkType, partner);
  }
  void MarkRead(MyObject& object) {
    if (!existing_.empty()) noteRead(object);
    object.SetRead(true);
  }

  void Restore();

 private:
  struct AddedLink {
    int32_t object;
    int32_t linkType;
    int32_t partner;
  };

  bool existed(const MyObject* object) const;
  void noteValue(const MyObject& object, const MyPropType* propType);
  int addNotedLink(MyObject& object, char report, MyLinkType* linkType, MyObject* partner);
  void noteRead(const MyObject& object);

  MyModel& model_;
  MyUnrecordedChanges unrecorded_;
  std::unordered_set<int32_t> existing_;  // empty when the model had no objects
  std::vector<std::pair<int32_t, int32_t>> addedValues_;
  std::vector<AddedLink> addedLinks_;
  std::vector<int32_t> markedRead_;
  ModelCounters counters_;
};

}  // namespace repxml
