// Every reader of the files a user names or places (networks, settings, translations, pathway
// templates, icons, a page's pictures) against the kinds of file that are not plain files: a
// FIFO no one writes, a folder, a link to /dev/zero, and for settings and translations a file
// over 1 MiB. Each is refused at once with the reason; a link to a plain file reads.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/pathway/path_template_file.h"
#include "files/file_stream.h"
#include "files/gzip_stream.h"
#include "files/png_reader.h"
#include "files/po_file.h"
#include "session/ini_file.h"
#include "tests/files/files_test_support.h"
#include "ui/html_view.h"

namespace kavrino {
namespace {

namespace fs = std::filesystem;

const std::string kExample = KAVRINO_EXAMPLES_DIR "/signalling-network.zel";
const std::string kIcon = KAVRINO_SOURCE_DIR "/data/Pic/gene_icon.png";
const std::string kTemplate = KAVRINO_SOURCE_DIR "/tests/data/pathway-three-slots.zelp";
constexpr std::size_t kMiB = 1 << 20;

// The error a read ended with, or empty when it read the file.
std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
    return "";
  } catch (const std::exception& e) {
    return e.what();
  }
}

struct TReader {
  const char* Name;
  std::string Sample;  // a file it reads
  std::function<std::string(const std::string& file)> Read;
  bool Limited;      // refuses more than 1 MiB
  bool GivesReason;  // else a refusal is "not read"
};

std::vector<TReader> Readers() {
  const auto stream = [](auto open) {
    return [open](const std::string& file) { return ErrorOf([&] { open(file); }); };
  };
  return {
      {"network", ReadFileBytes(kExample), stream(TFileStream::OpenRead), false, true},
      {"compressed network", ReadFileBytes(kExample), stream(TGzipFileStream::OpenRead), false,
       true},
      {"settings", "[Database]\nStandAlong=1\n", stream(TIniFile::Load), true, true},
      {"translation", "msgid \"About\"\nmsgstr \"Uber\"\n", stream(ReadPoFile), true, true},
      {"pathway template", ReadFileBytes(kTemplate),
       stream([](const std::string& file) { ReadPathTemplate(file, DictionarySlotLists()); }),
       false, true},
      {"icon", ReadFileBytes(kIcon), stream(ReadPng), false, true},
      {"picture of a page", ReadFileBytes(kIcon),
       [](const std::string& file) { return ui::PictureFileBytes(file) ? "" : "not read"; }, false,
       false},
  };
}

// The sample made exactly size bytes long by a comment at its end.
std::string Padded(const std::string& sample, std::size_t size) {
  return sample + "#" + std::string(size - sample.size() - 2, 'x') + "\n";
}

class NonRegularFilesTest : public ::testing::Test {
 protected:
  // What the reader made of the file, read on a thread of its own in case it waits.
  static std::string ReadAtOnce(const TReader& reader, const std::string& file) {
    std::string error;
    EXPECT_TRUE(ReturnsWithoutAWriter(file, [&] { error = reader.Read(file); })) << reader.Name;
    return error;
  }
  static void ExpectRefused(const TReader& reader, const std::string& file,
                            const std::string& reason) {
    const std::string error = ReadAtOnce(reader, file);
    EXPECT_THAT(error, ::testing::HasSubstr(reader.GivesReason ? file : "not read"));
    EXPECT_THAT(error, ::testing::EndsWith(reader.GivesReason ? ": " + reason : "not read"));
  }

  TempFolder folder;
};

TEST_F(NonRegularFilesTest, EachReaderRefusesWhatIsNotAPlainFileAndReadsALinkToOne) {
  const std::string fifo = folder.File("fifo"), zero = folder.File("zero");
  const std::string inFolder = folder.File("folder");
  MakeFifo(fifo);
  fs::create_symlink("/dev/zero", zero);
  fs::create_directory(inFolder);
  for (const TReader& reader : Readers()) {
    SCOPED_TRACE(reader.Name);
    const std::string plain = folder.File(std::string(reader.Name) + ".plain");
    WriteFileBytes(plain, reader.Sample);
    const std::string link = plain + ".link";
    fs::create_symlink(plain, link);
    EXPECT_EQ(ReadAtOnce(reader, link), "");
    ExpectRefused(reader, fifo, "Not a regular file");
    ExpectRefused(reader, zero, "Not a regular file");
    ExpectRefused(reader, inFolder, "Is a directory");
  }
}

TEST_F(NonRegularFilesTest, SettingsAndTranslationsOverOneMebibyteAreRefused) {
  for (const TReader& reader : Readers()) {
    if (!reader.Limited) continue;
    SCOPED_TRACE(reader.Name);
    const std::string file = folder.File(reader.Name);
    WriteFileBytes(file, Padded(reader.Sample, kMiB));
    EXPECT_EQ(ReadAtOnce(reader, file), "");
    WriteFileBytes(file, Padded(reader.Sample, kMiB + 1));
    EXPECT_EQ(ReadAtOnce(reader, file),
              "Can not read " + file + ": larger than " + std::to_string(kMiB) + " bytes");
  }
}

}  // namespace
}  // namespace kavrino
