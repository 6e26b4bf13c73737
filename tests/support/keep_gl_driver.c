// Preloaded into the gui tests: keeps the GL driver loaded until the process ends. Closing the
// last X display unloads it (the Qt build closes its display at exit); LeakSanitizer then cannot
// name the driver's own start-up allocations, and their suppression no longer applies.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <string.h>

static int IsGlDriver(void* handle) {
  struct link_map* map = NULL;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return 0;
  const size_t length = strlen(map->l_name);
  return length >= 7 && strcmp(map->l_name + length - 7, "_dri.so") == 0;
}

int dlclose(void* handle) {
  if (IsGlDriver(handle)) return 0;
  int (*next)(void*);
  *(void**)&next = dlsym(RTLD_NEXT, "dlclose");
  return next(handle);
}
