#pragma once

#include "files/stream.h"

namespace kavrino {

class TWorkSpace;

/// Writes the node-and-link list of the visible network: the vertex count; a line per vertex
/// with its slot, 1, and "reaction" and the interaction type's name for interactions, or the
/// entity type's name and the vertex name for objects; an empty line; a line per edge, "#i -- j"
/// or, for a directed edge, "#i -> j". Quoted texts are written with a backslash before every
/// backslash and double quote, and line breaks and tabs as \n, \r and \t, so that no name can
/// end its line. Nothing without a graph. Throws std::runtime_error for a type the
/// dictionaries lack and EWriteError when the stream fails.
void WriteNnp(TWorkSpace* WorkSpace, TStream& Stream);

}  // namespace kavrino
