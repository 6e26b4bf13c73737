#pragma once

#include <cstdint>
#include <string>

namespace kavrino {

/// Any host function, as the look-up hands it out; the plug-in casts it to its own type.
using TPluginProc = void (*)();
using TPluginGetProcByName = TPluginProc (*)(const char* Name);
/// A plug-in's exported "init"; 0 means it loaded.
using TPluginInitProc = std::uint8_t (*)(TPluginGetProcByName GetProcByName);

/// The look-up handed to "init": compares Name exactly with "RegisterGraphSaveFormat",
/// "RegisterGraphOpenFormat", "RegisterGraphLayout", "GetVertexCount", "GetVertex",
/// "GetIncidentCount", "GetGraph", "GetEdgeCount", "GetEdge", "AddVertex", "AddEdge" and
/// "SetVertexName" and returns that host function; null for any other name and for null.
/// The functions never throw into plug-in code: a failure inside one is logged ("ERROR:
/// Plugin host function <name> failed: <reason>") and kept for TakeHostError, and the function
/// returns null, 0 or nothing. A registration without a name, extension (formats) or
/// procedure, and AddEdge given a vertex the graph does not hold, fail so.
TPluginProc GetProcByName(const char* Name);

/// The message of the first failure inside a host function on this thread since the last
/// call, or empty; clears it.
std::string TakeHostError();

}  // namespace kavrino
