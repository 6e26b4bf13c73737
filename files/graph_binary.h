#pragma once

#include "files/stream.h"

namespace kavrino {

class TWorkSpace;

/// Appends the internal binary form of the workspace's visible network at the stream's
/// position: the vertices and edges in slot order with their stored fields, then the
/// dictionaries, little-endian, texts as a 32-bit byte count and the bytes. Writes counts of 0
/// when the workspace has no graph. Throws EWriteError when the stream fails.
void WriteGraphBinary(TWorkSpace* WorkSpace, TStream& Stream);

/// Reads the form at the stream's position into the workspace, replacing its (empty) graph
/// only when the whole form was read; Level comes back 0, Connectivity empty and Selected 0.
/// The dictionary part is read and checked but not installed: the copy shares the
/// process-wide dictionaries with every other tab. Every count and length is checked against
/// the bytes left, so a damaged stream cannot make it allocate beyond its size. On failure
/// the workspace is unchanged, the log gets "Can not read graph from file", the error's class
/// and its message, and the result is false.
bool ReadGraphBinary(TWorkSpace* WorkSpace, TStream& Stream);

}  // namespace kavrino
