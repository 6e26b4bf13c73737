/*
 * Exercises the file streams against real files in temporary folders. Contents go out through a
 * replacing write and are read back either raw or through the gzip stream, so both the stored
 * bytes and the decoded text are checked. The replacing writer is also made to fail halfway, to
 * write through a link and to keep file modes. For the modes, a fixture hooks the moment the
 * temporary file appears and fixes the umask, both of which are process-wide and are put back
 * afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/file_stream.h"
#include "files/gzip_stream.h"
#include "files/replacing_file.h"
#include "files_test_support.h"

namespace kavrino {
namespace {

// The block is kept at 7 bytes so that even short texts need several reads: the 14 bytes of "not
// compressed" take two full blocks, and a third read returning 0 ends the loop.
std::string ReadAll(TStream& stream) {
  std::string text;
  char block[7];
  while (const std::size_t got = stream.Read(block, sizeof block))
    text.append(block, got);
  return text;
}

TEST(GzipFileStream, WritesGzipAndReadsItBack) {
  TempFolder folder;
  const std::string name = folder.File("a.gz");
  WriteReplacingFile(name, TCompression::Gzip, [](TStream& s) { s.WriteBuffer("hello\n", 6); });
  EXPECT_EQ(ReadFileBytes(name).substr(0, 2), "\x1f\x8b");
  TGzipFileStream in = TGzipFileStream::OpenRead(name);
  EXPECT_EQ(ReadAll(in), "hello\n");
}

TEST(GzipFileStream, PassesUncompressedDataThrough) {
  TempFolder folder;
  WriteFileBytes(folder.File("plain"), "not compressed");
  TGzipFileStream in = TGzipFileStream::OpenRead(folder.File("plain"));
  EXPECT_EQ(ReadAll(in), "not compressed");
}

TEST(GzipFileStream, ATruncatedStreamIsAReadError) {
  TempFolder folder;
  const std::string name = folder.File("cut.gz");
  WriteReplacingFile(name, TCompression::Gzip, [](TStream& s) {
    for (int k = 0; k < 1000; ++k)
      s.WriteBuffer("some text that compresses\n", 26);
  });
  const std::string bytes = ReadFileBytes(name);
  // Half of the compressed bytes keeps the gzip header but loses the trailer, so the file opens
  // normally and the error can only come while reading.
  WriteFileBytes(name, bytes.substr(0, bytes.size() / 2));
  TGzipFileStream in = TGzipFileStream::OpenRead(name);
  EXPECT_THROW(ReadAll(in), EReadError);
}

TEST(FileStream, AMissingFileCannotBeOpened) {
  EXPECT_THROW(TFileStream::OpenRead("/nonexistent/file"), EFOpenError);
  EXPECT_THROW(TGzipFileStream::OpenRead("/nonexistent/file"), EFOpenError);
}

TEST(ReplacingFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  TempFolder folder;
  const std::string name = folder.File("net.zel");
  WriteFileBytes(name, "old contents");
  // Both compressions run over the same file, so the second round also proves that the first left
  // it intact.
  for (const TCompression compression : {TCompression::None, TCompression::Gzip}) {
    EXPECT_THROW(WriteReplacingFile(name, compression,
                                    [](TStream& s) {
                                      s.WriteBuffer("partial", 7);
                                      throw EWriteError("disk full");
                                    }),
                 EWriteError);
    EXPECT_EQ(ReadFileBytes(name), "old contents");
    // One entry in the folder means just net.zel; a temporary file left behind would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
  }
}

TEST(ReplacingFile, KeepsTheModeOfTheReplacedFileAndFollowsLinks) {
  TempFolder folder;
  const std::string real = folder.File("real.zel");
  WriteFileBytes(real, "old");
  ::chmod(real.c_str(), 0640);
  std::filesystem::create_symlink(real, folder.File("link.zel"));
  WriteReplacingFile(folder.File("link.zel"), TCompression::None,
                     [](TStream& s) { s.WriteBuffer("new", 3); });
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.zel")));
  EXPECT_EQ(ReadFileBytes(real), "new");
  struct stat info {};
  ::stat(real.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// The mode a temporary file had when it came to exist, seen through TemporaryFileCreated.
class CreationModeTest : public ::testing::Test {
 protected:
  CreationModeTest() {
    TemporaryFileCreated = [this](const std::string& temporary) {
      struct stat info {};
      // ASSERT_EQ returns from the enclosing function, which must be void; here it leaves only the
      // lambda, and no mode is recorded.
      ASSERT_EQ(::stat(temporary.c_str(), &info), 0);
      created.push_back(info.st_mode & 0777);
    };
  }
  ~CreationModeTest() override {
    TemporaryFileCreated = nullptr;
    ::umask(umask_);
  }
  static unsigned ModeOf(const std::string& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 0777;
  }

  // Member initialisers run before the constructor body, so the umask is 022 before the folder or
  // any file is made, and the old value is kept for the destructor.
  mode_t umask_ = ::umask(022);
  TempFolder folder;
  std::vector<unsigned> created;
};

TEST_F(CreationModeTest, ATemporaryFileIsCreatedWithTheModeItEndsWith) {
  const std::string name = folder.File("net.zel");
  const auto save = [&] {
    WriteReplacingFile(name, TCompression::None, [](TStream& s) { s.WriteBuffer("x", 1); });
  };
  save();
  EXPECT_EQ(ModeOf(name), 0644u) << "a new file: 0666 under the umask";
  ::chmod(name.c_str(), 0600);
  save();
  ::chmod(name.c_str(), 0640);
  save();
  // One entry for each save: 0666 without the bits of 022 is 0644 for the new file, then the
  // temporary takes over the 0600 and 0640 set in between.
  EXPECT_EQ(created, (std::vector<unsigned>{0644, 0600, 0640}));
  EXPECT_EQ(ModeOf(name), 0640u);
}

TEST_F(CreationModeTest, AnOwnerOnlyFileIsTheOwnersFromItsFirstByte) {
  ::umask(0);
  const std::string name = folder.File("secret");
  WriteFileBytes(name, "old");
  ::chmod(name.c_str(), 0644);
  {
    TReplacingFile file(name, TFileAccess::OwnerOnly);
    ASSERT_EQ(::write(file.Descriptor(), "new", 3), 3);
    file.Commit();
  }
  EXPECT_EQ(created, std::vector<unsigned>{0600});
  EXPECT_EQ(ModeOf(name), 0600u);
  EXPECT_EQ(ReadFileBytes(name), "new");
}

TEST(ReplacingFile, AMissingFolderCannotBeCreated) {
  EXPECT_THROW(TReplacingFile("/nonexistent/folder/net.zel"), EFCreateError);
}

}  // namespace
}  // namespace kavrino
