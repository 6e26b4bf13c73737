/*
 * Reads the rows a query left in the temporary tables and builds graph objects and edges from
 * them. LoadResult fills an empty graph, while MergeResult works through a merger on a graph that
 * may already have objects. Both go through vertices, then details, then edges, because edge rows
 * refer to vertices by the pair of id and type. The cancel flag is tested between rows, and
 * database errors pass to the caller.
 */
#include "kb/db_detail_readers.h"
#include "kb/db_rows.h"
#include "kb/mysql_data_module.h"
#include "model/log.h"

namespace kavrino {

using namespace db_rows;

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

TLoadStatus TMySQL::LoadResult(const TQueryOutcome& /*query*/, TGraph& graph,
                               const TKbContext& context) {
  const std::atomic<bool>& cancelled = *context.Cancel.GraphLoad;
  if (cancelled) return TLoadStatus::Cancelled;
  const TDetailChoice& choice = context.Details;
  TDbResult vertices = db_.Query(kVertexQuery);
  const std::int64_t count = vertices.RowCount();
  if (count == 0) return TLoadStatus::NothingFound;
  Log("Loading objects - ", count);
  const Clock::time_point start = Clock::now();
  TVertexKeys keys;
  keys.reserve(std::size_t(count));
  graph.AddVertices(std::int32_t(count));
  // Row i fills vertex i, which holds only if the graph was empty before AddVertices.
  for (std::int32_t i = 0; vertices.Next(); ++i) {
    const TVertex v = graph.GetVertex(i);
    v->Prop = VertexProperty(vertices, choice.InteractionEntityId);
    keys[{v->Prop->ComponentId, v->Prop->ComponentType}] = v;
    if (cancelled) return TLoadStatus::Cancelled;
  }
  if (!ReadResultDetails(db_, keys, choice, cancelled)) return TLoadStatus::Cancelled;
  Log("Prepare Loading edges");
  TDbResult edges = QueryEdges(db_, choice.InteractionEntityId);
  Log("Start loading edges - ", edges.RowCount());
  graph.ReserveEdges(std::int32_t(edges.RowCount()));
  while (edges.Next()) {
    if (cancelled) return TLoadStatus::Cancelled;
    TEdgeRow row = EdgeRow(edges, choice.InteractionEntityId);
    const auto from = keys.find(row.From), to = keys.find(row.To);
    // An end may be absent from the result; the row is then dropped rather than joined to nothing.
    // With both ends absent, the log names the From end.
    if (from == keys.end() || to == keys.end()) {
      const TElementKey missing = from == keys.end() ? row.From : row.To;
      Log("ERROR: No object ", missing.Id, " ", missing.Type, " for an edge; edge skipped");
      continue;
    }
    const TEdge e = graph.AddEdge(from->second, to->second);
    // Direction is read before release, which empties row.Prop and passes ownership to the edge. A
    // skipped row still owns its property and frees it.
    e->Directed = row.Prop->Direction != 0;
    e->Prop = row.Prop.release();
  }
  LogElapsedTime(Clock::now() - start);
  return TLoadStatus::Loaded;
}

TLoadStatus TMySQL::MergeResult(const TQueryOutcome& /*query*/, TGraph& graph, TExpandMerge& merge,
                                const TKbContext& context) {
  const std::atomic<bool>& cancelled = *context.Cancel.GraphLoad;
  if (cancelled) return TLoadStatus::Cancelled;
  const TDetailChoice& choice = context.Details;
  TDbResult vertices = db_.Query(kVertexQuery);
  if (vertices.RowCount() == 0) return TLoadStatus::NothingFound;
  Log("Loading objects - ", vertices.RowCount());
  const Clock::time_point start = Clock::now();
  TKeyedMerger merger(graph, merge);
  for (std::int64_t row = 1; vertices.Next(); ++row) {
    // The property is handed over as a callback that reads the current row, so it must run before
    // the next call of Next.
    merger.Take({vertices.Integer(0), vertices.Integer(1)},
                [&] { return VertexProperty(vertices, choice.InteractionEntityId); });
    // Logged once, when row 3000 is reached; a smaller result never logs it.
    if (row == 3000) LogRowTime(row, Clock::now() - start);
    if (cancelled) return TLoadStatus::Cancelled;
  }
  TVertexKeys added;
  for (TVertex v : merge.NewVertices)
    added[{v->Prop->ComponentId, v->Prop->ComponentType}] = v;
  if (!ReadResultDetails(db_, added, choice, cancelled)) return TLoadStatus::Cancelled;
  Log("Prepare Loading edges");
  if (cancelled) return TLoadStatus::Cancelled;
  TDbResult edges = QueryEdges(db_, choice.InteractionEntityId);
  Log("Start loading edges - ", edges.RowCount());
  while (edges.Next()) {
    if (cancelled) return TLoadStatus::Cancelled;
    TEdgeRow row = EdgeRow(edges, choice.InteractionEntityId);
    // An empty edge from Join means the row is dropped, without a log entry here.
    if (const TEdge e = merger.Join(row.From, row.To)) {
      e->Directed = row.Prop->Direction != 0;
      e->Prop = row.Prop.release();
    }
  }
  LogElapsedTime(Clock::now() - start);
  return TLoadStatus::Loaded;
}

}  // namespace kavrino
