#pragma once

#include <string>
#include <vector>

namespace kavrino {

class TStringList;

/// Library handles of the plug-ins whose "init" succeeded, in load order.
extern std::vector<void*> PluginHandles;

/// Appends to List the full names of the files in Folder whose names match Mask
/// (case-sensitive shell pattern), in directory order, then those of every sub-folder,
/// recursively; links to folders are not followed. Nothing when List is null or Folder
/// cannot be read.
void FindFiles(const std::string& Folder, const std::string& Mask, TStringList* List);

/// Loads one plug-in: logs its name, opens it (only a regular file, else "Could not load
/// plugin from "), calls its "init" with GetProcByName and keeps
/// its handle when init answers 0. Failures are logged ("Could not load plugin from ",
/// "Failed loading "init" method from ", "Failed loading " with the name, and after an
/// exception its message) and skipped; a library whose init failed stays open, and what it
/// registered stays registered.
void LoadPlugin(const std::string& FileName);

/// Loads every "*.so" below ProgramFolder + "plugins" (ProgramFolder ends with '/'). The main
/// window calls it once at creation; a missing folder loads nothing.
void LoadPlugins(const std::string& ProgramFolder);

/// Closes every handle in PluginHandles, in order, and empties it. Runs at shutdown, after
/// the last call into a plug-in and before the registries are emptied.
void UnloadPlugins();

}  // namespace kavrino
