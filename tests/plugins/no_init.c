/* A library that is no plug-in: it exports no "init". */
#include <stdint.h>

__attribute__((visibility("default"))) uint8_t start(void) {
  return 0;
}
