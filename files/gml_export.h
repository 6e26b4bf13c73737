#pragma once

#include "files/save_options.h"
#include "files/stream.h"

namespace kavrino {

class TWorkSpace;

/// Writes the visible network in the Graph Modelling Language with the content of the native
/// format: the dictionaries, then a node list per vertex and an edge list per edge, in slot
/// order. Strings are escaped as XML text with every character outside ASCII as "&#N;" (valid
/// UTF-8 as its code point, other bytes as ISO-8859-1), reals always carry a decimal point,
/// so that GML readers take the file. Fetches missing links and sentences as WriteZelXml does.
/// Nothing without a graph. Throws EWriteError when the stream fails.
void WriteGml(TWorkSpace* WorkSpace, TStream& Stream, const TSaveOptions& Options);

}  // namespace kavrino
