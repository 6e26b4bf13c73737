#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/save_options.h"
#include "files/stream.h"
#include "model/knowledge_base.h"
#include "model/workspace.h"

namespace kavrino {

/// A folder of its own for each test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// The program log goes into a file of the folder while this lives.
class LogCapture {
 public:
  explicit LogCapture(const TempFolder& folder);
  ~LogCapture();
  std::vector<std::string> Lines() const;

 private:
  std::string file_;
};

std::string ReadFileBytes(const std::string& fileName);
void WriteFileBytes(const std::string& fileName, const std::string& bytes);

/// A script `name` in the folder that writes the arguments it gets, one a line, into
/// "<script>.out" beside itself (the file appears whole, once the script is done).
std::string WriteArgumentRecorder(const TempFolder& folder, const std::string& name);
/// The bytes of the file once it exists; empty when it does not come within five seconds.
std::string WaitForFileText(const std::string& fileName);

/// A FIFO at fileName, which no one writes: a reader that opens it as a file waits for ever.
void MakeFifo(const std::string& fileName);
/// Runs read on a thread of its own. Fails when read still waits after ten seconds, for the
/// FIFO fifo that it should have refused: the FIFO is then opened for writing and closed, so
/// that read ends and no thread is left behind.
::testing::AssertionResult ReturnsWithoutAWriter(const std::string& fifo,
                                                 const std::function<void()>& read);

/// A knowledge base whose connection state tests choose; loading fills one link or one
/// sentence and counts the calls.
class FakeKnowledgeBase : public TKnowledgeBase {
 public:
  explicit FakeKnowledgeBase(bool connected) : connected_(connected) {}
  bool CheckConnection() override { return connected_; }
  bool LoadLinks(TVertexProperty& p, bool Load) override;
  bool LoadSentences(TVertexProperty& p, bool Load) override;
  static int LinkLoads;
  static int SentenceLoads;

 private:
  bool connected_;
};

/// Dictionaries: entity types 1 Protein and 2 Gene, interactions of type 6, interaction types
/// 1 binding and 2 expression, databases 1 UniProt (with a link template) and 2 Ensembl
/// (without), a PubMed link.
void FillDictionaries();

/// Slot 0: protein "P53 & <co>" with every property filled; slot 1: gene with a name holding a
/// quote, an apostrophe, TAB and LF; slot 2: a binding interaction joining them with
/// sentences; slot 3 (hidden): a gene joined to the interaction. Edges differ in every field.
void BuildRichNetwork(TWorkSpace& ws);

/// Same visible vertices and edges in the same slots with every field the files store equal.
::testing::AssertionResult SameNetwork(const TGraph& expected, const TGraph& actual);

/// Accepts limit bytes, then fails as a full disk does.
class FullStream : public TMemoryStream {
 public:
  explicit FullStream(std::size_t limit) : limit_(limit) {}
  std::size_t Write(const void* buffer, std::size_t count) override {
    if (Bytes().size() + count > limit_) throw EWriteError("disk full");
    return TMemoryStream::Write(buffer, count);
  }

 private:
  std::size_t limit_;
};

/// Every test starts with fresh dictionaries, no knowledge base, default save options and a
/// folder of its own with the log in it.
class FilesTest : public ::testing::Test {
 protected:
  FilesTest();
  ~FilesTest() override;

  TempFolder folder;
  LogCapture log{folder};
  TWorkSpace ws;
};

}  // namespace kavrino
