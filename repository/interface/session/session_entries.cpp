// The exported entries of the project session.
#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "interface/session/session.h"
#include "repository/oxu_rep.h"
#include "repository/project_state.h"

using repif::Guarded;

extern "C" {

int32_t ConnectRepository4(const char16_t* projectFolder) {
  return Guarded("ConnectRepository4", 0, [&] { return repif::Connect(repif::TextOf(projectFolder)); });
}

// Modes 7 and 10 ask first, 12 forgets the counted changes without writing, and other modes write
// unasked. The answer 1 does not prove a write: it also comes when nothing is open or the user
// declined.
int32_t SaveRequest(int32_t mode) {
  return Guarded("SaveRequest", 0, [&] { return repif::RequestSave(mode); });
}

int32_t ProjectModified() {
  return Guarded("ProjectModified", 0, [] {
    repif::Session& session = repif::CurrentSession();
    return session.model && repif::ModifiedSinceSave(session, *session.model) ? 1 : 0;
  });
}

int32_t DataFileUnusable() {
  return Guarded("DataFileUnusable", 0, [] { return repif::CurrentSession().dataFileUnusable ? 1 : 0; });
}

// Makes the present data the state that ProjectModified compares with. Nothing is written, and the
// call has no effect if the data file was unusable or loading made corrections.
void TakeDataAsSaved() {
  Guarded("TakeDataAsSaved", 0, [] {
    repif::Session& session = repif::CurrentSession();
    if (session.model) repif::TakeDataAsSaved(session, *session.model);
    return 0;
  });
}

int32_t DisconnectRepository4() {
  return Guarded("DisconnectRepository4", 1, [] { return repif::Disconnect(); });
}

BSTR* GetMainSoftwareRoot(BSTR* result) {
  return Guarded("GetMainSoftwareRoot", result, [&] { return repif::AssignResult(result, repif::LibraryFolder()); });
}

// The session keeps ownership; the pointer is valid until the project is disconnected.
MyModel* GetModel() { return repif::ConnectedModel(); }
}
