/*
 * Compares two graphs by writing each as a sorted list of text lines, one per vertex and one per
 * edge. Described builds a line from the compared properties, Key names a vertex independently of
 * its slot, and Sorted makes the inner lists independent of their order. SameNetwork compares the
 * two lists and reports lines found on one side only. A property counts in the comparison only if
 * Described writes it.
 */
#include "network_compare.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "model/colors.h"
#include "model/string_list.h"

namespace kavrino::ws_test {

namespace {

std::string Key(const TVertexProperty& p) {
  return std::to_string(p.ComponentId) + "/" + std::to_string(p.ComponentType);
}

// Sorts its own copy, so the caller's list keeps its order; {"b", "a"} becomes "[a;b;]" and an
// empty list "[]".
std::string Sorted(std::vector<std::string> items) {
  std::sort(items.begin(), items.end());
  std::string text = "[";
  for (const std::string& item : items)
    text += item + ";";
  return text + "]";
}

std::string Described(const TVertexProperty& p) {
  std::vector<std::string> links, synonyms, species, connectivity, sentences;
  for (const TLinkItem& l : p.Links.Items)
    links.push_back(std::string(l.LinkId) + "@" + std::to_string(l.DbId));
  for (int i = 0; i < p.Synonyms->Count(); ++i)
    synonyms.push_back(std::string(p.Synonyms->Strings(i)));
  for (const TSpeciesItem& s : p.Species)
    species.push_back(std::to_string(s.Id) + ":" + std::string(s.Name));
  for (const TConnectivityItem& c : p.Connectivity)
    connectivity.push_back(std::to_string(c.TypeId) + ":" + std::to_string(c.Count));
  // PubMedIds is read with the index of Texts, so it needs an entry for each text.
  for (int i = 0; i < p.Sentences.Texts->Count(); ++i) {
    sentences.push_back(std::string(p.Sentences.PubMedIds->Strings(i)) + ":" +
                        std::string(p.Sentences.Texts->Strings(i)));
  }
  std::ostringstream out;
  // IsLoaded is written too, so details not yet loaded differ from details that are loaded and
  // empty.
  out << Key(p) << " name=" << std::string_view(p.Name) << " level=" << p.Level
      << " marked=" << p.Marked << " itype=" << p.InteractionType << " links(" << p.Links.IsLoaded
      << ")=" << Sorted(links) << " synonyms=" << Sorted(synonyms) << " species=" << Sorted(species)
      << " connectivity=" << Sorted(connectivity) << " sentences(" << p.Sentences.IsLoaded
      << ")=" << Sorted(sentences);
  return out.str();
}

std::string Described(const TEdgeRec& e) {
  const TEdgeProperty& p = *e.Prop;
  std::ostringstream out;
  // The end points are written in stored order, so an edge from 101/1 to 102/1 differs from its
  // reverse.
  out << Key(*e.V1->Prop) << "->" << Key(*e.V2->Prop) << " directed=" << e.Directed
      << " direction=" << int(p.Direction) << " role=" << std::string_view(p.Role)
      << " color=" << GLColor3ToHex(p.Color) << " width=" << p.Width << " style=" << p.Style
      << " arrow=" << int(p.ArrowType) << " weight=" << p.Weight;
  return out.str();
}

std::vector<std::string> Network(const TGraph& g) {
  std::vector<std::string> lines;
  for (std::int32_t i = 0; i < g.VertexCount(); ++i)
    lines.push_back("vertex " + Described(*g.GetVertex(i)->Prop));
  for (std::int32_t i = 0; i < g.EdgeCount(); ++i)
    lines.push_back("edge " + Described(*g.GetEdge(i)));
  // Both the comparison of the lists and the binary_search calls in SameNetwork need this order.
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace

::testing::AssertionResult SameNetwork(const TGraph& a, const TGraph& b) {
  const std::vector<std::string> left = Network(a), right = Network(b);
  if (left == right) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "the networks differ:";
  // A vertex that differs in one property is reported twice, once from each side, with its full
  // line.
  for (const std::string& line : left)
    if (!std::binary_search(right.begin(), right.end(), line))
      failure << "\n  only first: " << line;
  for (const std::string& line : right)
    if (!std::binary_search(left.begin(), left.end(), line)) failure << "\n  only second: " << line;
  return failure;
}

}  // namespace kavrino::ws_test
