#pragma once
// The one project connection of the loaded library: the model while a project is open and the
// folders the connection works with.
#include <memory>
#include <string_view>

#include "platform/wide_string.h"
#include "repository/export.h"
#include "repository/testing_hooks.h"

class MyModel;

namespace repif {

struct Session {
  std::unique_ptr<MyModel> model;
  WideString softwareRoot;
  WideString projectFolder;
  // Starts empty on every connect; the log lines and the "already open" warning quote it.
  WideString projectName;
  WideString logFolder;
  bool saveInProgress = false;
  // The data file was there but could not be used; writing the data would replace the user's
  // file with the fragment that was kept.
  bool dataFileUnusable = false;
  // The lasting part of the data as the data file holds it, read or last written.
  WideString savedData;
};

Session& CurrentSession();
// The connected model, or none: the session's model, kept in step by the connection. Every
// entry asks for it, so it is read in place.
extern MyModel* connectedModel;
inline MyModel* ConnectedModel() { return connectedModel; }

int32_t Connect(std::u16string_view projectFolder);
int32_t RequestSave(int32_t mode);
// What saving would write differs from the project's files in more than its time stamp and
// its event objects.
bool ModifiedSinceSave(const Session& session, MyModel& model);
WideString LastingData(MyModel& model);
void TakeDataAsSaved(Session& session, MyModel& model);
int32_t Disconnect();

// The folder of the library's own file, or the folder set for tests.
WideString LibraryFolder();

}  // namespace repif

