// The settings file: INI text, defaults and fall-backs, a save-load round trip, the file's
// mode, and numbers under a locale with a decimal comma.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <charconv>
#include <clocale>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "files/replacing_file.h"
#include "files/stream.h"
#include "kb/db_connection.h"
#include "model/common_variables.h"
#include "session/ini_file.h"
#include "session/settings.h"
#include "tests/files/files_test_support.h"
#include "view/force_params.h"

namespace kavrino {
namespace {

// Returns the permission bits alone, without the file type. A failed stat is reported as a test
// failure and gives 0, since the struct starts zeroed.
unsigned ModeOf(const std::string& fileName) {
  struct stat info {};
  EXPECT_EQ(::stat(fileName.c_str(), &info), 0) << fileName;
  return info.st_mode & 0777;
}

TEST(IniFileTest, SectionsAndKeysIgnoreCaseAndBlanks) {
  // Covers the odd shapes in one text: a key before the first section, a CR line end, blanks
  // around a name and value, a second "=" that stays in the value, a repeated key whose last value
  // wins (4, then 8), and a section that is opened twice and read as one.
  const TIniFile ini(
      "; a comment\nstray=1\n[Database]\r\n  Host = db.example.org \nPassword=a=b\n"
      "# another\n[CPU]\nCPU count=4\ncpu COUNT=8\n[database]\nPort=3307\n");
  EXPECT_EQ(ini.ReadString("DATABASE", "host", "x"), "db.example.org");
  EXPECT_EQ(ini.ReadString("Database", "Password", ""), "a=b");
  EXPECT_EQ(ini.ReadString("Database", "Port", ""), "3307");
  EXPECT_EQ(ini.ReadString("CPU", "CPU count", ""), "8");
  EXPECT_EQ(ini.ReadString("None", "stray", "fallback"), "fallback");
}

TEST(IniFileTest, BooleansReadTheFirstCharacter) {
  // Only a leading 1 means true, so "10" is true and "True" is false even with true as the
  // default. An empty value and a missing key both give the default.
  const TIniFile ini("[S]\na=1\nb=0\nc=10\nd=True\ne=\n");
  EXPECT_TRUE(ini.ReadBool("S", "a", false));
  EXPECT_FALSE(ini.ReadBool("S", "b", true));
  EXPECT_TRUE(ini.ReadBool("S", "c", false));
  EXPECT_FALSE(ini.ReadBool("S", "d", true));
  EXPECT_TRUE(ini.ReadBool("S", "e", true));
  EXPECT_TRUE(ini.ReadBool("S", "missing", true));
}

TEST(IniFileTest, WrittenTextReadsBackAndCannotGainLines) {
  TIniFile ini;
  ini.WriteString("Database", "Host", "h");
  // Line breaks in a value are written as blanks; otherwise the text after them would read back as
  // a new section with its own Host.
  ini.WriteString("Webservice", "Password", "p\n[Database]\nHost=evil");
  // A different case finds the existing entry: the value is replaced, while the section and key
  // keep their first spelling.
  ini.WriteString("database", "HOST", "h2");
  EXPECT_EQ(ini.Text(), "[Database]\nHost=h2\n\n[Webservice]\nPassword=p [Database] Host=evil\n\n");
  const TIniFile back(ini.Text());
  EXPECT_EQ(back.ReadString("Database", "Host", ""), "h2");
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetValues(); }
  void TearDown() override { ResetValues(); }
  // The force parameters are a global, so without this they would carry over from one test to the
  // next.
  static void ResetValues() { ForceParams = {}; }
  // The trailing slash matters, because file and folder names are appended to this text directly.
  std::string Folder() const { return folder.Path().string() + "/"; }
  std::string File() const { return SettingsFileName(Folder()); }
  void Write(const std::string& text) const { WriteFileBytes(File(), text); }
  void Load() { LoadSettings(Folder(), db); }

  // Declared before the log capture, which is built from it and is destroyed before it.
  TempFolder folder;
  LogCapture log{folder};
  TDbParams db;
};

TEST_F(SettingsTest, WithoutAFileEveryValueTakesItsDefault) {
  Load();
  EXPECT_FALSE(Settings().StandAlong);
  EXPECT_FALSE(Settings().UseWebservice);
  EXPECT_EQ(db.Port, "3306");
  EXPECT_EQ(db.Host, "");
  EXPECT_EQ(Settings().ProxyPort, "3128");
  // Default folders are given as full paths below the settings folder.
  EXPECT_EQ(Settings().ImagePath, Folder() + "Pic");
  EXPECT_EQ(Settings().LangDir, Folder() + "language");
  EXPECT_EQ(Settings().CPUCount, 1);
  EXPECT_TRUE(Settings().LoadSentencesEnabled);
  EXPECT_TRUE(Settings().LoadLinksEnabled);
  // This is the value for an F_k that is absent altogether; one that is present but unreadable is
  // derived from F_l instead.
  EXPECT_EQ(ForceParams.F_k, 0.0125);
  EXPECT_EQ(ForceParams.Fr_L, -10.0);
  EXPECT_EQ(GLFont().Name, "default");
  EXPECT_EQ(GLFont().Size, 10);
  EXPECT_EQ(Settings().BackgroundColor, (TGLColor4{0, 0, 0, 1}));
}

TEST_F(SettingsTest, ValuesThatDoNotReadTakeTheirFallBacks) {
  Write(
      "[Webservice]\nProxyPort=proxy\n[Font]\nSize=big\nUnderline=1\n[Graphic]\n"
      "BackgroundColor=12345G\nSelectionColor=FF8000\nImagePath=/opt/icons/\n"
      "[CPU]\nCPU count=-2\n[Load]\nLoadLinks=0\n[GPU]\nAcceleration=True\n"
      "[Layout]\nF_l=10\nF_k=stiff\nFq_K=\n");
  Load();
  EXPECT_EQ(Settings().ProxyPort, "3128");
  EXPECT_EQ(GLFont().Size, 10);
  EXPECT_EQ(GLFont().Style, fsStrikeOut);
  EXPECT_EQ(Settings().BackgroundColor, (TGLColor4{0, 0, 0, 1}));
  // FF8000 gives red 255, green 128 and blue 0, each divided by 255. The six digits hold no alpha,
  // so 0.3 comes from the default.
  EXPECT_EQ(Settings().SelectionColor, (TGLColor4{1, 128 / 255.0f, 0, 0.3f}));
  // An absolute path is not joined to the settings folder, and its closing slash is dropped.
  EXPECT_EQ(Settings().ImagePath, "/opt/icons");
  EXPECT_EQ(Settings().CPUCount, 1);
  EXPECT_TRUE(Settings().LoadLinksEnabled);
  // "True" does not begin with 1, so it reads as false.
  EXPECT_FALSE(Settings().GPUAcceleration);
  // The expected values fit 1 / (F_l - 2): an F_l of 10 gives 1 / 8 = 0.125 when F_k is no number.
  EXPECT_EQ(ForceParams.F_k, 0.125);
  EXPECT_EQ(ForceParams.Fq_K, 4.0);
}

// Edge values: signs, zero workers and numbers that are not finite, read or derived.
TEST_F(SettingsTest, EdgeValuesReadAsUsersMeanThem) {
  // Value is a function because the setting can be read only after the row's text has been loaded.
  struct Case {
    const char* Text;
    std::function<std::string()> Value;
    const char* Expected;
  };
  // Gives the shortest text that reads back as the same double, whatever the locale, so comparing
  // texts is an exact comparison. The longest such text is 24 characters, which fits the buffer.
  // to_chars writes no terminating zero, hence the end pointer.
  const auto shortest = [](double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
  };
  const auto fk = [&] { return shortest(ForceParams.F_k); };
  const auto fm = [&] { return shortest(ForceParams.F_m); };
  const auto size = [] { return std::to_string(GLFont().Size); };
  const auto cpus = [] { return std::to_string(Settings().CPUCount); };
  const auto port = [] { return Settings().ProxyPort; };
  // One leading plus is accepted, but a second sign or a plus with no digits makes the value
  // unreadable. For F_k the fall-back is derived from F_l: 6 gives 1 / 4 = 0.25, while 2 would
  // divide by zero and so ends at the plain 0.0125. Rows without F_l give 0.125, as an F_l of 10
  // does. Infinity and nan count as unreadable, and a worker count of 0 or 70000 becomes 1.
  const Case cases[] = {
      {"[Layout]\nF_l=2\nF_k=stiff\n", fk, "0.0125"},
      {"[Layout]\nF_l=+6\nF_k=\n", fk, "0.25"},
      {"[Layout]\nF_k=1e999\n", fk, "0.125"},
      {"[Layout]\nF_k=inf\n", fk, "0.125"},
      {"[Layout]\nF_m=nan\n", fm, "3"},
      {"[Layout]\nF_m=+2.5\n", fm, "2.5"},
      {"[Layout]\nF_m=+-2.5\n", fm, "3"},
      {"[Layout]\nF_m=+\n", fm, "3"},
      {"[Font]\nSize=+12\n", size, "12"},
      {"[Font]\nSize=++12\n", size, "10"},
      {"[CPU]\nCPU count=0\n", cpus, "1"},
      {"[CPU]\nCPU count=+4\n", cpus, "4"},
      {"[CPU]\nCPU count=70000\n", cpus, "1"},
      {"[Webservice]\nProxyPort=+8080\n", port, "8080"},
      {"[Webservice]\nProxyPort=+-8080\n", port, "3128"},
  };
  for (const Case& c : cases) {
    // The rows share one file and one set of globals; a force parameter left by the row before
    // could pass for a fall-back.
    ResetValues();
    Write(c.Text);
    Load();
    EXPECT_EQ(c.Value(), c.Expected) << c.Text;
  }
}

TEST_F(SettingsTest, ASavedFileLoadsBackTheSameValues) {
  Settings().StandAlong = true;
  Settings().UseWebservice = true;
  Settings().WebServiceAddress = "https://kb.example.org/services/ZELService";
  Settings().UseProxy = true;
  Settings().ProxyServer = "proxy.example.org";
  Settings().ProxyPort = "8080";
  Settings().ProxyPassword = "proxy secret";
  Settings().BackgroundColor = {1, 1, 1, 1};
  // Lies below the settings folder, so it is saved as the relative "icons" and made a full path
  // again on loading. The language folder on the next line lies elsewhere and has to come back
  // unchanged.
  Settings().ImagePath = Folder() + "icons";
  Settings().LangDir = "/usr/share/kavrino/language";
  Settings().Lang = "ru";
  Settings().BrowserCommand = "firefox";
  Settings().CPUCount = 8;
  Settings().LoadSentencesEnabled = false;
  GLFont() = {"DejaVu Sans", 12, 0x0080FF, fsBold | fsStrikeOut};
  // The same colour as the font's 0x0080FF, which keeps red in its low byte: FF, 80 and 00 are
  // 255, 128 and 0.
  Settings().FontColor = {1, 128 / 255.0f, 0, 1};
  // One third has no finite decimal form. The exact comparison below holds only if enough digits
  // are written to restore the same double.
  ForceParams.F_k = 1.0 / 3.0;
  ForceParams.Fr_R0 = 123456.789e10;
  db = {"db.example.org", "3307", "reader", "db secret", "kb"};
  SaveSettings(Folder(), db);
  EXPECT_NE(ReadFileBytes(File()).find("ImagePath=icons\n"), std::string::npos);

  // Copies, not references, because loading writes into the very objects they are compared with.
  const TSettingsValues saved = Settings();
  const TLabelFont savedFont = GLFont();
  const TForceParams savedParams = ForceParams;
  const TDbParams savedDb = db;
  // With the force parameters and the connection emptied, only the file can bring their values
  // back.
  ResetValues();
  db = {};
  Load();
  EXPECT_EQ(db.Host, savedDb.Host);
  EXPECT_EQ(db.Port, savedDb.Port);
  EXPECT_EQ(db.Username, savedDb.Username);
  EXPECT_EQ(db.Password, savedDb.Password);
  EXPECT_EQ(db.Database, savedDb.Database);
  EXPECT_EQ(Settings().StandAlong, saved.StandAlong);
  EXPECT_EQ(Settings().UseWebservice, saved.UseWebservice);
  EXPECT_EQ(Settings().WebServiceAddress, saved.WebServiceAddress);
  EXPECT_EQ(Settings().UseProxy, saved.UseProxy);
  EXPECT_EQ(Settings().ProxyServer, saved.ProxyServer);
  EXPECT_EQ(Settings().ProxyPort, saved.ProxyPort);
  EXPECT_EQ(Settings().ProxyPassword, saved.ProxyPassword);
  EXPECT_EQ(Settings().BackgroundColor, saved.BackgroundColor);
  EXPECT_EQ(Settings().FontColor, saved.FontColor);
  EXPECT_EQ(Settings().ImagePath, saved.ImagePath);
  EXPECT_EQ(Settings().LangDir, saved.LangDir);
  EXPECT_EQ(Settings().Lang, saved.Lang);
  EXPECT_EQ(Settings().BrowserCommand, saved.BrowserCommand);
  EXPECT_EQ(Settings().CPUCount, saved.CPUCount);
  EXPECT_EQ(Settings().LoadSentencesEnabled, saved.LoadSentencesEnabled);
  EXPECT_EQ(GLFont().Name, savedFont.Name);
  EXPECT_EQ(GLFont().Size, savedFont.Size);
  EXPECT_EQ(GLFont().Style, savedFont.Style);
  EXPECT_EQ(GLFont().Color, savedFont.Color);
  EXPECT_EQ(ForceParams.F_k, savedParams.F_k);
  EXPECT_EQ(ForceParams.Fr_R0, savedParams.Fr_R0);
  // A parameter this test leaves alone has to survive the round trip too.
  EXPECT_EQ(ForceParams.Fp_P, savedParams.Fp_P);
}

TEST_F(SettingsTest, TheFileIsTheOwnersOnlyAndReplacedWhole) {
  SaveSettings(Folder(), db);
  EXPECT_EQ(ModeOf(File()), 0600u);
  // A file someone made readable to others gets the owner-only mode back.
  std::filesystem::permissions(File(), std::filesystem::perms(0644));
  // The changed password shows that the second save really replaced the content and not just the
  // mode.
  db.Password = "secret";
  SaveSettings(Folder(), db);
  EXPECT_EQ(ModeOf(File()), 0600u);
  EXPECT_NE(ReadFileBytes(File()).find("Password=secret\n"), std::string::npos);
  // Counts what is in the folder apart from the log, which the fixture keeps there too; the
  // settings file should be the only entry.
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    files += entry.path().filename() != "Kavrino.log";
  EXPECT_EQ(files, 1u) << "no temporary file stays behind";
}

// Another user who opens the temporary copy while it is written would keep a descriptor
// to the passwords: it is the owner's only from its creation, whatever the umask and the
// old file's mode.
TEST_F(SettingsTest, TheTemporaryCopyIsTheOwnersOnlyWhenItIsCreated) {
  Write("[Database]\n");
  std::filesystem::permissions(File(), std::filesystem::perms(0644));
  // With the umask at 0 nothing is masked off, so the mode seen is exactly the one the save asked
  // for. A strict umask could hide a mode that is too wide.
  const mode_t umask = ::umask(0);
  std::vector<unsigned> created;
  // The mode has to be read inside the hook: once the save is over, the temporary name is gone.
  TemporaryFileCreated = [&](const std::string& temporary) {
    created.push_back(ModeOf(temporary));
  };
  SaveSettings(Folder(), db);
  // The hook refers to a local vector, so it must not outlive this test.
  TemporaryFileCreated = nullptr;
  ::umask(umask);
  // One element also means that one save creates one temporary file.
  EXPECT_EQ(created, std::vector<unsigned>{0600});
  EXPECT_EQ(ModeOf(File()), 0600u);
}

TEST_F(SettingsTest, AFailedSaveThrowsAndLeavesNothing) {
  // The save does not create a missing folder, not even on the way to failing.
  EXPECT_THROW(SaveSettings(Folder() + "missing/", db), EStreamError);
  EXPECT_FALSE(std::filesystem::exists(Folder() + "missing"));
}

TEST_F(SettingsTest, AnUnreadableFileIsLoggedAndKeepsTheDefaults) {
  // A directory under the file's name exists but cannot be read as a file. Unlike permission bits,
  // this also stops a privileged user.
  std::filesystem::create_directory(File());
  Load();
  EXPECT_EQ(db.Port, "3306");
  const auto lines = log.Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Cannot read configuration");
  EXPECT_TRUE(lines[1].starts_with("EXCEPTION: "));
  EXPECT_TRUE(lines[2].starts_with("ERROR: "));
}

// A FIFO no one writes, a link to an endless device and an oversized file are refused at
// once, like a file that can not be read: the defaults hold.
TEST_F(SettingsTest, AFileThatIsNotAPlainSmallFileKeepsTheDefaults) {
  // The port stands before the filler, so a load that read just the beginning would give 4000
  // instead of the default. The filler alone is 1 MiB, and the other lines push the file over it.
  const std::string oversized = "[Database]\nPort=4000\n#" + std::string(1 << 20, 'x') + "\n";
  const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
      {"FIFO", [&] { MakeFifo(File()); }},
      {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", File()); }},
      {"over 1 MiB", [&] { Write(oversized); }},
  };
  for (const auto& [name, make] : kinds) {
    SCOPED_TRACE(name);
    // Clears the name for the next kind. Nothing is there in the first round, which is no error,
    // and for a link only the link goes, not its target.
    std::filesystem::remove(File());
    make();
    // Emptied so that the port checked below must come from this round's load.
    db = {};
    // Opening a FIFO for reading normally waits until someone opens it for writing, so a plain
    // open would hang here.
    EXPECT_TRUE(ReturnsWithoutAWriter(File(), [&] { Load(); }));
    EXPECT_EQ(db.Port, "3306");
    const auto lines = log.Lines();
    ASSERT_GE(lines.size(), 3u);
    // The log grows from round to round, so the lines of this load are counted from its end.
    EXPECT_EQ(lines[lines.size() - 3], "Cannot read configuration");
  }
}

TEST_F(SettingsTest, PasswordsNeverReachTheLog) {
  // The three passwords share the ending "-pass", so one search per log line finds any of them.
  Write("[Database]\nPassword=db-pass\n[Webservice]\nPassword=ws-pass\nProxyPassword=px-pass\n");
  Load();
  SaveSettings(Folder(), db);
  Load();
  for (const std::string& line : log.Lines())
    EXPECT_EQ(line.find("-pass"), std::string::npos) << line;
}

// Numbers in the file stay C-locale numbers whatever the user's locale.
TEST_F(SettingsTest, ADecimalCommaLocaleChangesNoNumber) {
  // Copied into a string at once, because a later setlocale call may overwrite the text it
  // returned.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  ForceParams.F_k = 0.0125;
  ForceParams.Fr_R0 = 1234.5;
  SaveSettings(Folder(), db);
  const std::string text = ReadFileBytes(File());
  ResetValues();
  // Adds a hand-written number in a second section of the same name, so reading is tested on text
  // that the save did not produce.
  Write(text + "[Layout]\nF_m=2.5\n");
  Load();
  // The locale belongs to the whole process and is put back before the checks.
  std::setlocale(LC_ALL, previous.c_str());
  // 0.0125 is written with a point and an exponent; a number formatted by the locale would read
  // 1,25e-02.
  EXPECT_NE(text.find("F_k=1.25e-02\n"), std::string::npos) << text;
  EXPECT_EQ(ForceParams.F_k, 0.0125);
  EXPECT_EQ(ForceParams.Fr_R0, 1234.5);
  EXPECT_EQ(ForceParams.F_m, 2.5);
}

}  // namespace
}  // namespace kavrino
