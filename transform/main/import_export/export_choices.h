#pragma once
// The export choices: one ExportItem per class chosen in the "Specific Export" dialog, holding
// the class name and the instance list of its chosen instances.
#include <string>

namespace t7main::export_dialog {

// No export choice left, whoever made it; the class is made with its two attributes when the
// project's metamodel lacks it.
void prepareExportItems();

// The class chosen with every instance: each of its export choices lists them all, and a class
// without one gets one.
void chooseWithAllInstances(const std::string& className);
// Every export choice of the class deleted.
void dropChoice(const std::string& className);

}  // namespace t7main::export_dialog
