// The worked example of the manual: its pyramid, taken from the manual's text, loads in
// the real program run headless, measures as the manual says, and saves as the file the
// manual shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "file_text.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// The text of the manual's code block with the identifier, as in ``` {#name ...}.
std::string codeBlock(const std::string& manual, const std::string& identifier) {
  std::istringstream lines(manual);
  std::string line, block;
  bool inside = false;
  while (std::getline(lines, line)) {
    if (line.starts_with("```")) {
      if (inside) return block;
      inside = line.find("#" + identifier) != std::string::npos;
    } else if (inside) {
      block += line + "\n";
    }
  }
  return {};
}

TEST(ManualExample, ThePyramidLoadsMeasuresAndSavesAsTheManualSays) {
  const std::string manual = readText(VISTRANO_MANUAL);
  const std::string figure = codeBlock(manual, "pyramide.fig");
  const std::string saved = codeBlock(manual, "pyramide.p");
  ASSERT_FALSE(figure.empty()) << "no block {#pyramide.fig} in " << VISTRANO_MANUAL;
  ASSERT_FALSE(saved.empty()) << "no block {#pyramide.p} in " << VISTRANO_MANUAL;

  ScratchDir drive("manual-example");
  std::ofstream(drive.path / "pyramide.fig", std::ios::binary) << figure;
  ProgramSetup setup;
  setup.workDir = drive.path;
  // Laden of the only file, Schnitt > Form, then Körper > Speichern as "kopie" on drive C:.
  setup.script =
      "mouse off\nkey Space\nkey L\nkey Return\n"
      "key Right\nkey F\nwait 20000\nkey Return\n"
      "key Left\nkey S\nkey n\ntype kopie\nkey Return\n";
  const ProgramRun run = runProgram(setup);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  EXPECT_TRUE(traceWith(run, "mißlungen").empty());
  for (const std::string measure : {"RI: 30.1", "OF: 68.4"}) {
    EXPECT_EQ(traceWith(run, "\"" + measure + "\"").size(), 1u) << measure;
    EXPECT_NE(manual.find(measure), std::string::npos) << "the manual names " << measure;
  }
  EXPECT_EQ(readText(drive.path / "kopie.p"), saved);
}

}  // namespace
