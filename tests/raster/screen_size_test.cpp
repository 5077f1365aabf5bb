// scherm.afm: read with "%lf%lf" rules, written through a temporary file, and reported by
// the kernel as the display size of the screen types.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bytes_read.h"
#include "file_text.h"
#include "gks/gks.h"
#include "kernel_fixture.h"
#include "platform/screen_size_file.h"
#include "scoped_directory.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary that is flushed and closed at the semicolon, so the next statement can
// read the whole text. An existing file is cut to nothing first. Binary mode writes each "\n" as
// one byte.
void writeText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

TEST(ScreenSizeFile, ReadsTwoPositiveNumbers) {
  struct Row {
    const char* name;
    const char* fileName;
    const char* text;
    double width, height;  // 0 when the file is not used
  };
  // By the "%lf%lf" rules "0,3 0,2" yields 0 and stops at the comma, so there is no second number.
  // "0.3,0.2" stops in the same way after 0.3.
  const Row rows[] = {
      {"as written", "scherm.afm", "0.240000 0.180000\n", 0.24, 0.18},
      {"any white space", "scherm.afm", "\n\t 0.3\n\n  0.2 trailing words", 0.3, 0.2},
      {"signs and exponents", "scherm.afm", "+0.3 2e-1", 0.3, 0.2},
      {"upper-case name", "SCHERM.AFM", "0.3 0.2", 0.3, 0.2},
      {"mixed-case name", "Scherm.Afm", "0.3 0.2", 0.3, 0.2},
      {"one number only", "scherm.afm", "0.3\n", 0, 0},
      {"comma between", "scherm.afm", "0.3,0.2", 0, 0},
      {"decimal comma", "scherm.afm", "0,3 0,2", 0, 0},
      {"zero", "scherm.afm", "0.3 0", 0, 0},
      {"negative", "scherm.afm", "-0.24 0.18", 0, 0},
      {"not numbers", "scherm.afm", "breed hoog", 0, 0},
      {"not finite", "scherm.afm", "inf 0.2", 0, 0},
      {"empty", "scherm.afm", "", 0, 0},
      {"other name", "scherm.afm.old", "0.3 0.2", 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets its own directory, since a scherm.afm left by an earlier row would be found in
    // the "other name" row.
    const fs::path dir = uniqueTempDirectory("afm-read");
    writeText(dir / row.fileName, row.text);
    const auto size = readScreenSize(dir);
    // The width alone says whether a size is expected, so a refused row needs width 0 even when
    // only its height is bad, as in "0.3 0".
    ASSERT_EQ(size.has_value(), row.width > 0);
    if (size) {
      EXPECT_DOUBLE_EQ(size->width, row.width);
      EXPECT_DOUBLE_EQ(size->height, row.height);
    }
    fs::remove_all(dir);
  }
}

TEST(ScreenSizeFile, ExactNameBeforeOtherSpellings) {
  const fs::path dir = uniqueTempDirectory("afm-exact");
  // The two files differ in width, so 0.3 can only come from the exact name. Where the file system
  // ignores case, both writes reach one file and the later text still gives 0.3.
  writeText(dir / "SCHERM.AFM", "0.5 0.1");
  writeText(dir / "scherm.afm", "0.3 0.2");
  ASSERT_TRUE(readScreenSize(dir).has_value());
  EXPECT_DOUBLE_EQ(readScreenSize(dir)->width, 0.3);
  fs::remove_all(dir);
}

// Numbers with 256 MiB after them (a sparse file): the start is read, not the rest.
TEST(ScreenSizeFile, ALongFileIsReadOnlyAtItsStart) {
  const fs::path dir = uniqueTempDirectory("afm-long");
  writeText(dir / "scherm.afm", "0.3 0.2\n");
  // The added bytes read as zeros, and the newline before them has already ended the second
  // number.
  fs::resize_file(dir / "scherm.afm", std::uintmax_t{1} << 28);
  // Taken after the writing, so that the difference covers readScreenSize alone. The limit of 1
  // MiB leaves room for a buffer but is 1/256 of the file.
  const std::uintmax_t before = bytesReadSoFar();
  const std::optional<ScreenSize> size = readScreenSize(dir);
  EXPECT_LT(bytesReadSoFar() - before, std::uintmax_t{1} << 20);
  ASSERT_TRUE(size.has_value());
  EXPECT_DOUBLE_EQ(size->width, 0.3);
  EXPECT_DOUBLE_EQ(size->height, 0.2);
  fs::remove_all(dir);
}

TEST(ScreenSizeFile, WritesOneLineInPlace) {
  const fs::path dir = uniqueTempDirectory("afm-write");
  // The old line is longer than the new one, so any rest of it would show in the comparison.
  writeText(dir / "scherm.afm", "0.5 0.5 an old and longer line\n");
  ASSERT_TRUE(writeScreenSize(dir, {0.24, 0.18}));
  EXPECT_EQ(readText(dir / "scherm.afm"), "0.240000 0.180000\n");
  // Writing accepts a negative measure, although reading refuses one.
  ASSERT_TRUE(writeScreenSize(dir, {-0.012, 0.0125}));
  EXPECT_EQ(readText(dir / "scherm.afm"), "-0.012000 0.012500\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_FALSE(writeScreenSize(dir / "missing", {0.24, 0.18}));
  // The file has to go first, because a directory cannot be made under a name that a file holds.
  fs::remove(dir / "scherm.afm");
  fs::create_directory(dir / "scherm.afm");  // cannot be replaced by a file
  EXPECT_FALSE(writeScreenSize(dir, {0.24, 0.18}));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
  fs::remove_all(dir);
}

// The kernel reads the file in the current directory.
class MeasuredScreen : public KernelTest {
 protected:
  // Made before SetUp runs. The tests write scherm.afm by its bare name and so rely on this
  // directory being the current one.
  ScopedDirectory dir{testing::UnitTest::GetInstance()->current_test_info()->name()};

  static Gdspsize displayOf(const char* type) {
    Gdspsize size;
    // EXPECT and not ASSERT, which returns without a value and does not compile in a function that
    // returns a Gdspsize.
    EXPECT_EQ(ginqmaxdssize(type, &size), 0);
    return size;
  }
};

TEST_F(MeasuredScreen, EveryScreenTypeReportsTheFile) {
  writeText("scherm.afm", "0.3 0.2\n");
  for (const char* type : {"hercules", "cga", "ega", "vga", "att400"}) {
    SCOPED_TRACE(type);
    const Gdspsize size = displayOf(type);
    EXPECT_DOUBLE_EQ(size.deviceX, 0.3);
    EXPECT_DOUBLE_EQ(size.deviceY, 0.2);
    EXPECT_NEAR(size.deviceY / size.deviceX, 2.0 / 3, 1e-12);
  }
  // PostScript is no screen type: it keeps its own 0.278 while the file says 0.3.
  EXPECT_DOUBLE_EQ(displayOf("postscript").deviceX, 0.278);
}

TEST_F(MeasuredScreen, DefaultsWithoutAUsableFile) {
  // A file with one number is refused as a whole: its 0.3 must not be paired with a default
  // height.
  writeText("scherm.afm", "0.3\n");
  EXPECT_DOUBLE_EQ(displayOf("hercules").deviceX, 0.23);
  EXPECT_DOUBLE_EQ(displayOf("hercules").deviceY, 0.15);
  EXPECT_DOUBLE_EQ(displayOf("vga").deviceX, 0.215);
  EXPECT_DOUBLE_EQ(displayOf("vga").deviceY, 0.16);
  EXPECT_EQ(displayOf("vga").rasterY, 480);
}

// The description the colour types share reads the file once; Hercules every time.
TEST_F(MeasuredScreen, SharedDescriptionReadsOnceHerculesEveryTime) {
  writeText("scherm.afm", "0.3 0.2\n");
  // The ratio returned comes from the first text, which shows that the file was read before it is
  // replaced below. From then on a width of 0.3 means the old text and 0.4 the new one.
  EXPECT_DOUBLE_EQ(openScreen("vga"), 0.2 / 0.3);
  writeText("scherm.afm", "0.4 0.2\n");
  EXPECT_DOUBLE_EQ(displayOf("ega").deviceX, 0.3);
  EXPECT_DOUBLE_EQ(displayOf("vga").deviceX, 0.3);
  EXPECT_DOUBLE_EQ(displayOf("hercules").deviceX, 0.4);
  // Closing the kernel ends the life of the shared description. Without this step vga would still
  // report 0.3.
  gemergencyclosegks();
  gopengks(stderr, platform);
  EXPECT_DOUBLE_EQ(displayOf("vga").deviceX, 0.4);  // a new run reads the new file
}

}  // namespace
