// Writes the generated sample solids (.fig) and the lessons (.p) into the directory given,
// as they are shipped in figures/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "lessons.h"
#include "shapes.h"

namespace {

bool write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: samplegen DIRECTORY\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  bool written = true;
  for (const auto& [name, figure] : generatedSamples()) {
    written = write(dir / (name + ".fig"), figText(figure)) && written;
  }
  for (const Lesson& lesson : lessons()) {
    written = write(dir / (lesson.name + ".p"), lessonText(lesson)) && written;
  }
  if (!written) std::fprintf(stderr, "samplegen: cannot write into %s\n", argv[1]);
  return written ? 0 : 1;
}
