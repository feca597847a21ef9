#pragma once
// Hears of every change the runtime itself makes to the model through RepositoryUser, after
// the repository reported success. Changes made by anyone else are not announced. The
// records are kept for the library's life, whatever the sessions.
#include <cstdint>
#include <map>
#include <vector>

namespace t7 {

class RepositoryChangeListener {
 public:
  static RepositoryChangeListener& instance();

  RepositoryChangeListener() = default;
  virtual ~RepositoryChangeListener() = default;
  RepositoryChangeListener(const RepositoryChangeListener&) = delete;
  RepositoryChangeListener& operator=(const RepositoryChangeListener&) = delete;

  void objectCreated(int32_t objID);
  void objectDeleted(int32_t objID, int32_t classID);
  void linkCreated(int32_t linkTypeID, int32_t fromID, int32_t toID);
  void linkDeleted(int32_t linkTypeID, int32_t fromID, int32_t toID);
  void attributeChanged(int32_t objID);
  void objectChanged(int32_t objID);

  const std::vector<int32_t>& deletedObjects() const { return deletedObjects_; }

 private:
  void recordChange(int32_t objID, int32_t classID);

  std::map<int32_t, std::vector<int32_t>> changesByClass_;
  std::vector<int32_t> deletedObjects_;
};

}  // namespace t7
