/*
 * Turns the rows of the vertex and edge statements into property objects. Columns are read by
 * position, so a select list and the column numbers used here have to change together. Neither row
 * reader moves through the result: the caller calls Next first and passes the result while it
 * stands on a row.
 */
#include "kb/db_rows.h"

#include "model/colors.h"
#include "model/log.h"
#include "model/string_list.h"

namespace kavrino::db_rows {

TDbResult QueryEdges(TDbConnection& db, std::int32_t interactionEntityId) {
  return db.Query(
      "SELECT i.InteractionId, i.ComponentId, i.ComponentType, id.Direction, id.Color, "
      "id.Width, id.Style, id.ArrowType, ir.Name as Role\n"
      "FROM network_components n, interaction_concern i, interaction_concern_direction id, "
      "interaction_concern_role ir\n"
      "WHERE n.obj_id=i.InteractionId AND i.DirectionId=id.Id AND ir.Id=i.RoleId AND "
      "n.type=:IntId;",
      {{"IntId", std::int64_t{interactionEntityId}}});
}

pTVertexProperty VertexProperty(const TDbResult& rows, std::int32_t interactionEntityId) {
  auto* p = new TVertexProperty;
  p->ComponentId = rows.Integer(0);
  p->ComponentType = rows.Integer(1);
  p->Name = rows.Text(2);
  p->Level = rows.Integer(3);
  // The interactions of a pathway's first interaction slot have step 0 too.
  p->Marked = p->Level == 0 && p->ComponentType != interactionEntityId;
  return p;
}

TEdgeRow EdgeRow(const TDbResult& rows, std::int32_t interactionEntityId) {
  auto p = std::make_unique<TEdgeProperty>();
  p->Direction = std::int8_t(rows.Integer(3));
  // A text that HexToGLColor refuses gets this fixed colour instead.
  if (!HexToGLColor(rows.Text(4), p->Color)) p->Color = {1, 0, 0};
  p->Width = rows.Real(5);
  p->Style = std::uint16_t(rows.Integer(6));
  p->ArrowType = ArrowTypeCode(rows.Text(7));
  p->Role = rows.Text(8);
  const TElementKey interaction{rows.Integer(0), interactionEntityId};
  const TElementKey participant{rows.Integer(1), rows.Integer(2)};
  // With interaction 7 and participant 12, Direction 1 gives an edge from 12 to 7; 0 or -1 gives 7
  // to 12.
  if (p->Direction > 0) return {participant, interaction, std::move(p)};
  return {interaction, participant, std::move(p)};
}

std::uint8_t ArrowTypeCode(std::string_view text) {
  if (text == "->") return 1;
  if (text == "-|") return 2;
  if (text == "<>") return 3;
  return 0;
}

void LogRowTime(std::int64_t rows, std::chrono::steady_clock::duration span) {
  using namespace std::chrono;
  // Minutes are not wrapped into hours: 125042 ms logs as 2min 5sec 42msec, and 3660000 ms as
  // 61min 0sec 0msec.
  const auto ms = duration_cast<milliseconds>(span).count();
  Log("Load ", rows, " object time - ", ms / 60000, "min ", ms / 1000 % 60, "sec ", ms % 1000,
      "msec");
}

}  // namespace kavrino::db_rows
