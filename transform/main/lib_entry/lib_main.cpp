// The library's entry: one run of the transformations inside a save transaction. Whatever a
// transformation throws ends the run, never the caller: the work done until then is committed.
#include "t7_entry/lib_main.h"

#include <exception>
#include <string>

#include "repository/oxu_rep.h"
#include "t7/mm_elem_iter.h"
#include "t7/plain_message.h"
#include "t7/runtime_errors.h"
#include "t7/var.h"

namespace {

using t7::T7_Var_2;

bool beginSaveTransaction() {
  T7_Var_2::beginSession();
  if (StartSaveTransaction1(0, 0, u"") != 0) return true;
  t7::showPlainMessage(std::string("transaction was NOT started \n"));
  return false;
}

void commitSaveTransaction() {
  T7_Var_2::endSession();
  if (CommitSaveTransaction() == 0) t7::showPlainMessage(std::string("transaction was NOT Ended \n"));
}

// Procedure descriptions are usable only when their classes, roles and attributes all exist;
// then their cursors are made once, which reports nothing, since the classes exist.
void checkOperationMetamodel() {
  const bool complete = t7::MM_existsClass("Utility::Operation") && t7::MM_existsClass("Utility::Prm") &&
                        t7::MM_existsAssoc("Utility::Operation", "firstPrm", "Utility::Prm") &&
                        t7::MM_existsAssoc("Utility::Prm", "next", "Utility::Prm") &&
                        t7::MM_existsAttr("Utility::Operation", "Utility::name", "String") &&
                        t7::MM_existsAttr("Utility::Operation", "Utility::isFunct", "Boolean") &&
                        t7::MM_existsAttr("Utility::Operation", "Utility::retTypeName", "String") &&
                        t7::MM_existsAttr("Utility::Operation", "Utility::ownerClassName", "String") &&
                        t7::MM_existsAttr("Utility::Prm", "Utility::name", "String") &&
                        t7::MM_existsAttr("Utility::Prm", "Utility::typeName", "String") &&
                        t7::MM_existsAttr("Utility::Prm", "Utility::passedByVal", "Boolean");
  if (!complete) return;
  T7_Var_2 operation("Utility::Operation");
  T7_Var_2 firstPrm("Utility::Prm");
  T7_Var_2 prm("Utility::Prm");
}

void runRoot() {
  try {
    t7entry::runRootProcedure();
  } catch (...) {
    try {
      t7::T7_reportEscaped(std::current_exception());
    } catch (...) {
      // A report that fails must not cost the commit.
    }
  }
}

}  // namespace

extern "C" void T7_LibMain() {
  try {
    if (!beginSaveTransaction()) return;
    checkOperationMetamodel();
    runRoot();
    commitSaveTransaction();
  } catch (...) {
    // Nothing may leave the entry, not even a failing report.
  }
}
