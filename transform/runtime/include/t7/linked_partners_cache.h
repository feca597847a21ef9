#pragma once
// Per (link type, object), the object's partners over that link type, loaded once per session.
// Within a session a list is only appended to: a partner that should no longer be visited is
// marked skipped, never removed, so the positions cursors hold stay meaningful. A list stays
// at its place for the library's life, so cursors may keep a pointer to it.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>

#include "t7/entries_by_object.h"

namespace t7 {

class LinkedPartnersIDListS {
 public:
  class MyLinkedPartnersList {
   public:
    MyLinkedPartnersList() = default;
    MyLinkedPartnersList(const MyLinkedPartnersList&) = delete;
    MyLinkedPartnersList& operator=(const MyLinkedPartnersList&) = delete;
    ~MyLinkedPartnersList() { clear(); }

    // Marks every earlier element holding the id skipped, then appends it.
    void addPartner(int32_t partnerID);
    // The lowest index holding the id that is not skipped; -1 when there is none.
    int32_t findPartner(int32_t partnerID) const;
    void clear();

    int32_t size() const { return size_; }
    int32_t idAt(int32_t index) const { return std::abs(ids()[index]); }
    bool isSkipped(int32_t index) const { return ids()[index] < 0; }

   private:
    friend class LinkedPartnersIDListS;
    static constexpr int32_t kHeldInPlace = 2;

    // Most objects have a partner or two along a link type, held in place; a longer list has
    // a block of the next power of two at or above its length.
    bool onHeap() const { return size_ > kHeldInPlace; }
    const int32_t* ids() const { return onHeap() ? heap_ : inPlace_; }
    int32_t* ids() { return onHeap() ? heap_ : inPlace_; }
    // Room for one more element, moving the elements to a bigger block when the list is full.
    void makeRoom();
    // Loads the list, which a walk does on every step: defined in line beside the cache's
    // look-up, its only caller.
    inline void fill(int32_t linkTypeID, int32_t objID);

    // Object ids are positive: a skipped partner keeps its place with its sign turned.
    int32_t size_ = 0;
    // The session the list was loaded in, kept here by the cache: a list and its stamp take
    // 16 bytes, and a walk over a million objects makes a million of them.
    int32_t sessionStamp_ = 0;
    union {
      int32_t inPlace_[kHeldInPlace] = {};
      int32_t* heap_;
    };
  };

  // Asked on every step of a walk: once made, the cache is found inline.
  static LinkedPartnersIDListS& instance() { return made != nullptr ? *made : make(); }
  // Goes with the runtime's other services when the library unloads, and stops being found.
  ~LinkedPartnersIDListS();

  // The pair's list, loaded or reloaded when needed; none when the object does not exist, the
  // id names no type or the link type does not belong to the object's class.
  MyLinkedPartnersList* getPartners(int32_t linkTypeID, int32_t objID);
  // The same for a link type that the caller has just resolved by role on the existing
  // object's own class: the object exists and the link type is one of its class's, so
  // neither is asked of the repository again.
  MyLinkedPartnersList* getPartnersOfClassLink(int32_t linkTypeID, int32_t objID);
  // The pair has a list loaded in the current session; never loads anything.
  bool isCached(int32_t linkTypeID, int32_t objID) const;
  // Creates the link in the repository and appends it to the lists of both ends that are
  // loaded in this session. A refused link is shown as "Can not create link." and answers false.
  bool createLink(int32_t linkTypeID, int32_t fromID, int32_t toID);
  // Records a link in the lists of both ends without creating it in the repository.
  void addLinkToCash(int32_t linkTypeID, int32_t fromID, int32_t toID);

 private:
  using PartnersByObject = EntriesByObject<MyLinkedPartnersList>;

  MyLinkedPartnersList* listOfThisSession(int32_t linkTypeID, int32_t objID) const;
  // Makes the link type's table the last one found, creating it when missing.
  [[gnu::noinline]] void tableOf(int32_t linkTypeID);
  static LinkedPartnersIDListS& make();

  // The library's cache while it lives; owned with the runtime's other services.
  static LinkedPartnersIDListS* made;

  std::map<int32_t, std::unique_ptr<PartnersByObject>> byLinkType_;
  // A walk asks for the same link type on every step; tables are never removed, so the last
  // one found stays valid.
  int32_t lastLinkTypeID_ = 0;
  PartnersByObject* lastByObject_ = nullptr;
};

}  // namespace t7
