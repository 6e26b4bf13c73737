#pragma once

#include <string>

#include "files/stream.h"

namespace kavrino {

class TWorkSpace;

/// Writes the visible network as a Hexil document (UTF-8): one element per vertex in slot
/// order, named after its lower-cased entity type for objects and "reaction" for interactions,
/// with screen coordinates in an 800 x 600 frame, database references, synonyms, organisms and
/// each reaction's inputs and outputs. Texts are made well-formed UTF-8 and control characters
/// other than TAB, LF and CR become blanks; CR is written as "&#13;" so that readers keep it
/// (they turn a raw one into LF). Throws std::runtime_error when a type or database
/// is not in the dictionaries or a type name is no XML name, EWriteError when the stream
/// fails. Nothing without a graph.
void WriteHexil(TWorkSpace* WorkSpace, TStream& Stream);

/// The save procedure of "Hexil (.xml)": WriteHexil into the file, replaced only when the
/// whole document was written. Creates no file without a graph. Throws EFCreateError when the
/// file cannot be created, and what WriteHexil throws.
void ExportHexil(TWorkSpace* WorkSpace, const char* FileName);

/// A double as the Hexil files carry it: a blank or a minus sign, one digit, a point, fourteen
/// digits, "E", the exponent's sign and three digits (400 is " 4.00000000000000E+002").
std::string HexilNumber(double value);

}  // namespace kavrino
