// Callers outside the runtime record a link they made in the partner lists of this library.
#include <exception>
#include <string>

#include "t7/export.h"
#include "t7/linked_partners_cache.h"
#include "t7/plain_message.h"

extern "C" T7_EXPORT void addLinkToCash(int32_t linkTypeID, int32_t fromID, int32_t toID) {
  try {
    t7::LinkedPartnersIDListS::instance().addLinkToCash(linkTypeID, fromID, toID);
  } catch (const std::exception& error) {
    t7::showPlainMessage(std::string(error.what()));
  }
}
