/*
 * Reads a bounded prefix of a file in binary mode, so its bytes arrive unchanged.
 */
#include "files/file_start.h"

#include <fstream>

std::optional<std::string> readFileStart(const std::filesystem::path& file, std::size_t maxBytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(maxBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(maxBytes));
  // A file shorter than maxBytes sets failbit, not badbit, and still succeeds.
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}
