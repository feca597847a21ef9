#pragma once
// A line the user has drawn, made in the active diagram with the window's drawn points (none
// without a window), for the session's own new-line report and for the host's members.
#include <cstdint>

class GEGraphicalObject;
class GELine;
class GESession;

// Between the symbols of these identifiers: a branch when the start, or else the end, is a fork
// frame; the type applies only without template and when greater than 0. Null when there is no
// active diagram. An identifier that names no symbol of the active diagram (one the host deleted
// meanwhile, or something else) leaves that end free.
GELine* CreateUserLine(GESession& session, GEGraphicalObject* templ, int32_t startId, int32_t endId, int32_t type);
