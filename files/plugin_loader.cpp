/*
 * Finds shared libraries below a folder, opens each with dlopen and passes the host's
 * GetProcByName to its "init". LoadPlugins gathers the names first through FindFiles and then
 * hands them one by one to LoadPlugin, which adds a handle to PluginHandles once init has answered
 * 0 without an error. UnloadPlugins closes what that list holds.
 */
#include "files/plugin_loader.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exception>

#include "files/plugin_host.h"
#include "model/log.h"
#include "model/regular_file.h"
#include "model/string_list.h"

namespace kavrino {

std::vector<void*> PluginHandles;

namespace {

// Reads the whole listing and closes it before FindFiles recurses, so a deep tree does not keep
// one directory open per level.
std::vector<std::string> DirectoryEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// lstat looks at the link itself, where the stat in IsFolder looks through it. FindFiles needs
// both to tell a real sub-folder from a link to one, which could lead back up the tree.
bool IsLink(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

void FindFiles(const std::string& Folder, const std::string& Mask, TStringList* List) {
  if (!List) return;
  // An empty Folder stays empty instead of turning into "/": opendir then fails and nothing is
  // listed.
  const std::string base = Folder.empty() || Folder.back() == '/' ? Folder : Folder + "/";
  const std::vector<std::string> names = DirectoryEntries(base);
  for (const std::string& name : names) {
    if (!IsFolder(base + name) && ::fnmatch(Mask.c_str(), name.c_str(), 0) == 0)
      List->Add(base + name);
  }
  for (const std::string& name : names) {
    if (IsFolder(base + name) && !IsLink(base + name)) FindFiles(base + name, Mask, List);
  }
}

void LoadPlugin(const std::string& FileName) {
  Log(FileName);
  // The loader would wait on a FIFO for ever: only a regular file is handed to it.
  std::string reason;
  const int descriptor = OpenRegularFile(FileName, reason);
  if (descriptor >= 0) ::close(descriptor);
  void* handle = descriptor >= 0 ? ::dlopen(FileName.c_str(), RTLD_LAZY) : nullptr;
  if (!handle) {
    Log("Could not load plugin from ", FileName);
    return;
  }
  const auto init = reinterpret_cast<TPluginInitProc>(::dlsym(handle, "init"));
  if (!init) {
    Log("Failed loading \"init\" method from ", FileName);
    return;
  }
  TakeHostError();
  // Starts as a failure, so an exception with an empty what() still ends in the last branch and
  // its handle is not kept.
  std::uint8_t result = 1;
  std::string error;
  try {
    result = init(GetProcByName);
    error = TakeHostError();
  } catch (const std::exception& e) {
    error = e.what();
  }
  // A reported error outweighs the answer: init may return 0 and still be refused here.
  if (!error.empty()) {
    Log("Failed loading \"init\" method from ", FileName);
    Log(error);
  } else if (result == 0) {
    PluginHandles.push_back(handle);
  } else {
    Log("Failed loading ", FileName);
  }
}

void LoadPlugins(const std::string& ProgramFolder) {
  TStringList files;
  FindFiles(ProgramFolder + "plugins", "*.so", &files);
  for (const auto& file : files.Items())
    LoadPlugin(file.String);
}

void UnloadPlugins() {
  for (void* handle : PluginHandles)
    ::dlclose(handle);
  PluginHandles.clear();
}

}  // namespace kavrino
