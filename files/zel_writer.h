#pragma once

#include "files/save_options.h"
#include "files/stream.h"

namespace kavrino {

class TWorkSpace;

/// Writes the native network text: the XML declaration, then, when the workspace has a graph,
/// the network element with the dictionaries and the visible vertices and edges in slot order.
/// Missing links and sentences are fetched from the knowledge base first when the options ask
/// for them and it is connected; what is fetched stays in the records. One write per line.
/// Throws EWriteError when the stream fails, and std::runtime_error for a record whose
/// sentences and PubMed ids are not parallel; the text is then incomplete.
void WriteZelXml(TWorkSpace* WorkSpace, TStream& Stream, const TSaveOptions& Options);

}  // namespace kavrino
