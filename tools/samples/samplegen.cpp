// Writes the generated sample solids (.fig) into the directory given, as they are shipped
// in figures/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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
  if (!written) std::fprintf(stderr, "samplegen: cannot write into %s\n", argv[1]);
  return written ? 0 : 1;
}
