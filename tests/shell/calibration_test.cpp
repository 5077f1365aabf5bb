// The /A dialog: the answers typed into the screen's string device, the file it leaves,
// and the texts it shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "gks/gks.h"
#include "kernel_fixture.h"
#include "scoped_directory.h"
#include "shell/calibration.h"

namespace {

namespace fs = std::filesystem;

// A VGA screen of the default size, 0.215 by 0.16: the initial answers are "160" and "215".
class Calibration : public KernelTest {
 protected:
  // The trace goes to an unnamed temporary file, which texts() reads back. The aspect is known
  // only once the screen is open, so it is put into the dialog's settings here.
  void SetUp() override {
    KernelTest::SetUp();
    platform.trace.file.reset(std::tmpfile());
    screen.screenAspect = openScreen("vga");
  }

  // Runs the dialog on the keys; returns whether it saved the file.
  bool calibrate(const std::string& keys) {
    // All keys are queued before the dialog starts, so a test must supply exactly as many as the
    // dialog takes, the one for "Tik een toets..." included.
    giveKeys(keysOf(keys));
    return calibrateScreen(platform, screen, ".");
  }

  // The texts the dialog showed, in order: transformation, position, colour and text.
  std::vector<std::string> texts() {
    std::FILE* file = platform.trace.file.get();
    // A stream that was written must be flushed or repositioned before it is read. Because of the
    // rewind, each call returns the whole list from the start.
    std::fflush(file);
    std::rewind(file);
    std::vector<std::string> lines;
    std::string line;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      // Cuts the five characters of "text ", so that the line text 1 0.5 0.8 1 "180" is returned
      // as 1 0.5 0.8 1 "180". Other trace lines are dropped, but they too must be cleared from the
      // buffer.
      if (line.starts_with("text ")) lines.push_back(line.substr(5));
      line.clear();
    }
    return lines;
  }

  // Made with the fixture, before SetUp opens the screen.
  ScopedDirectory dir{testing::UnitTest::GetInstance()->current_test_info()->name()};
  CalibrationScreen screen{0.215, 0.16, 0.75, 1};
};

// Clears a three-digit initial answer, "160" or "215", before another is typed.
const std::string erase3 = "\b\b\b";

TEST_F(Calibration, AnswersAndTheFileTheyLeave) {
  struct Row {
    const char* name;
    std::string keys;
    bool saved;
    std::optional<std::string> file;
  };
  // The height is asked first but the file holds the width first, in metres: 180 and 240 become
  // "0.240000 0.180000". Esc or text that is no number ends the dialog at once, so those rows have
  // no final blank. A zero is refused only after both answers, and the dialog then still waits for
  // a key, hence the blank in the last row.
  const std::vector<Row> rows = {
      {"180 high, 240 wide", erase3 + "180\r" + erase3 + "240\r ", true, "0.240000 0.180000\n"},
      {"the initial answers", "\r\r ", true, "0.215000 0.160000\n"},
      {"12.5 is taken as 12", erase3 + "12.5\r\r ", true, "0.215000 0.012000\n"},
      {"leading blanks and a sign", erase3 + " +90\r\r ", true, "0.215000 0.090000\n"},
      {"a negative answer is saved", erase3 + "-12\r\r ", true, "0.215000 -0.012000\n"},
      {"Esc at the height question", "\x1b", false, std::nullopt},
      {"Esc at the width question", "\r\x1b", false, std::nullopt},
      {"a height that is not a number", erase3 + "ab\r", false, std::nullopt},
      {"a width that is not a number", "\r" + erase3 + "-\r", false, std::nullopt},
      {"a zero width", "\r" + erase3 + "0\r ", false, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows that save leave a file behind, which would be taken for the result of a later row that
    // expects none.
    fs::remove("scherm.afm");
    EXPECT_EQ(calibrate(row.keys), row.saved);
    EXPECT_EQ(fileText("scherm.afm"), row.file);
    EXPECT_FALSE(fs::exists("scherm.afm.tmp"));
    EXPECT_TRUE(platform.keyboard.empty());
    // With no keys left a wait throws. A dialog that ended too early would leave a key, and the
    // wait would return it.
    EXPECT_THROW(platform.display->waitForInput(platform, std::nullopt), ShutdownRequest)
        << "keys left over";
  }
}

TEST_F(Calibration, SavedMeasuresAreShownAndUsedAtTheNextStart) {
  EXPECT_TRUE(calibrate(erase3 + "180\r" + erase3 + "240\r "));
  // Answers after their labels: 22 and 23 cells of 8 pixels on 639 pixels to the unit.
  const std::vector<std::string> shown = {
      R"(1 0.5 0.8 1 "toets hoogte in (mm): ")",
      R"(1 0.5 0.8 1 "180")",
      R"(1 0.5 0.25 1 "toets breedte in (mm): ")",
      R"(1 0 0.7 1 "De hoogte is (in mm): ")",
      R"(1 0.27543 0.7 1 "180")",
      R"(1 0 0.64 1 "De breedte is (in mm): ")",
      R"(1 0.28795 0.64 1 "240")",
      R"(1 0 0.52 1 "Deze worden nu bewaard in de file: SCHERM.AFM")",
      R"(1 0 0.46 1 "De volgende keer dat Vistrano gestart wordt, worden de waarden")",
      R"(1 0 0.4 1 "die in deze file staan gebruikt voor het schalen van de schermmaten.")",
      R"(1 0 0.28 1 "Tik een toets...")",
  };
  EXPECT_EQ(texts(), shown);
  EXPECT_EQ(errorText(), "");

  // The colour types share a description that is read once per run, so only a reopened kernel
  // shows the saved size. The ratio 0.18 / 0.24 = 0.75 differs from the default 0.16 / 0.215,
  // about 0.744.
  gemergencyclosegks();
  gopengks(stderr, platform);
  Gdspsize size;
  ASSERT_EQ(ginqmaxdssize("vga", &size), 0);
  EXPECT_DOUBLE_EQ(size.deviceY / size.deviceX, 0.75);
}

TEST_F(Calibration, AFileThatCannotBeSavedIsAFailure) {
  fs::create_directory("scherm.afm");  // no file can take its place
  // Both initial answers are valid, so only the saving can fail. The message then stands at 0.7,
  // where the height is shown after a success, and the final key is still awaited.
  EXPECT_FALSE(calibrate("\r\r "));
  const std::vector<std::string> shown = {
      R"(1 0.5 0.8 1 "toets hoogte in (mm): ")", R"(1 0.5 0.8 1 "160")",
      R"(1 0.5 0.25 1 "toets breedte in (mm): ")", R"(1 0 0.7 1 "Het is mis gegaan.")",
      R"(1 0 0.58 1 "Tik een toets...")"};
  EXPECT_EQ(texts(), shown);
  EXPECT_TRUE(fs::is_directory("scherm.afm"));
  EXPECT_FALSE(fs::exists("scherm.afm.tmp"));
}

TEST_F(Calibration, AZeroAnswerIsAFailure) {
  // The zero height does not end the dialog: the second return accepts the width, and the blank
  // answers the last prompt.
  EXPECT_FALSE(calibrate(erase3 + "0\r\r "));
  EXPECT_EQ(texts().back(), R"(1 0 0.58 1 "Tik een toets...")");
  EXPECT_EQ(texts()[texts().size() - 2], R"(1 0 0.7 1 "Het is mis gegaan.")");
}

TEST(LeadingInteger, ReadsAsPercentD) {
  struct Row {
    const char* text;
    std::optional<int> value;
  };
  // Blanks and one sign may come before the digits, and reading stops at the first other
  // character: "12.5" gives 12. A second sign or a blank after the sign leaves no number. "0" must
  // give 0 and not an empty result, since the dialog treats the two differently.
  const Row rows[] = {{"180", 180},          {"12.5", 12},
                      {" 7mm", 7},           {"+3", 3},
                      {"-12", -12},          {"0", 0},
                      {"", std::nullopt},    {"mm", std::nullopt},
                      {"+-3", std::nullopt}, {"- 3", std::nullopt}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(leadingInteger(row.text), row.value);
  }
}

}  // namespace
