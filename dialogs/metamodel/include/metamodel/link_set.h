#pragma once
// The links of one role of one object: the owner and the role's link type, nothing cached.
// Partners come in the repository's link order.

#include <cstdint>

namespace metamodel {

namespace links {
int32_t count(int32_t owner, int32_t linkType);
int32_t partner(int32_t owner, int32_t linkType, int32_t index);
// Throw std::runtime_error naming the link type and both classes when the repository refuses.
void add(int32_t owner, int32_t linkType, int32_t partner);
void remove(int32_t owner, int32_t linkType, int32_t partner);
}  // namespace links

template <typename T>
class LinkSet {
 public:
  LinkSet(int32_t owner, int32_t linkType) : owner_(owner), linkType_(linkType) {}

  int32_t owner() const { return owner_; }
  int32_t linkType() const { return linkType_; }

  int32_t count() const { return links::count(owner_, linkType_); }
  T at(int32_t index) const {
    T member;
    member.setId(links::partner(owner_, linkType_, index));
    return member;
  }
  void add(const T& partner) const { links::add(owner_, linkType_, partner.id()); }
  void remove(const T& partner) const { links::remove(owner_, linkType_, partner.id()); }

  bool operator==(const LinkSet&) const = default;

 private:
  int32_t owner_;
  int32_t linkType_;
};

}  // namespace metamodel
