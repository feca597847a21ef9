/*
 * Keeps one cursor on the current role and moves it by one partner per call.
 */
#include "elements/partner_walk.h"

#include <utility>

using t7::T7_Var_2;

namespace t7main {

PartnerWalk::PartnerWalk(const T7_Var_2& owner, std::vector<PartnerRole> roles)
    : owner_(owner), roles_(std::move(roles)) {}

std::optional<T7_Var_2> PartnerWalk::next() {
  while (nextRole_ < roles_.size()) {
    const PartnerRole& walked = roles_[nextRole_];
    if (!partner_) {
      partner_.emplace(walked.partnerClass);
      if (partner_->setFirstByRelation(owner_, walked.role)) return T7_Var_2(*partner_);
    } else if (partner_->next()) {
      return T7_Var_2(*partner_);
    }
    // An empty partner_ marks a role not yet begun, so the next pass opens the following role at
    // its first partner.
    partner_.reset();
    ++nextRole_;
  }
  return std::nullopt;
}

}  // namespace t7main
