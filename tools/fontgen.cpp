// Build tool: reads PSF console fonts (gzip-compressed PSF1 or PSF2 with a Unicode table)
// and writes a C++ source with the 256 code page 437 glyphs of each.
//
// Usage: fontgen OUTPUT.cpp NAME=FONT.psf.gz[@ROW,ROW,...] ...
// Each NAME becomes a BitmapFont of that name; with @ only the listed rows of each glyph
// are kept (a lower face of the same font). Fails when a glyph the program shows is
// missing from a font. The triangles (codes 30 and 31) are drawn as filled triangles,
// so that they do not look like the arrows, which many fonts give the same glyph.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

struct PsfFont {
  int width = 8;
  int height = 0;
  int bytesPerGlyph = 0;
  std::vector<std::uint8_t> glyphs;
  std::map<char32_t, int> glyphOfCodePoint;
};

using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> readGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  Bytes data;
  std::array<std::uint8_t, 65536> buffer{};
  int got = 0;
  while ((got = gzread(file, buffer.data(), buffer.size())) > 0) {
    data.insert(data.end(), buffer.begin(), buffer.begin() + got);
  }
  gzclose(file);
  if (got < 0) return std::nullopt;
  return data;
}

std::uint32_t le32(const Bytes& d, std::size_t at) {
  return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
         static_cast<std::uint32_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

// PSF1 table: 16-bit code points per glyph; 0xFFFE starts sequences, 0xFFFF ends the glyph.
bool readPsf1Table(const Bytes& d, std::size_t at, int count, PsfFont& font) {
  for (int glyph = 0; glyph < count; ++glyph) {
    bool inSequence = false;
    while (true) {
      if (at + 2 > d.size()) return false;
      const char32_t value = d[at] | static_cast<char32_t>(d[at + 1]) << 8;
      at += 2;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) inSequence = true;
      if (!inSequence) font.glyphOfCodePoint.emplace(value, glyph);
    }
  }
  return true;
}

// Decodes one UTF-8 sequence at d[at], advancing at.
char32_t decodeUtf8(const Bytes& d, std::size_t& at) {
  const std::uint8_t lead = d[at++];
  const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 0; k < extra && at < d.size(); ++k) c = (c << 6) | (d[at++] & 0x3F);
  return c;
}

// PSF2 table: UTF-8 code points per glyph; 0xFE starts sequences, 0xFF ends the glyph.
bool readPsf2Table(const Bytes& d, std::size_t at, int count, PsfFont& font) {
  for (int glyph = 0; glyph < count; ++glyph) {
    bool inSequence = false;
    while (true) {
      if (at >= d.size()) return false;
      if (d[at] == 0xFF) break;
      if (d[at] == 0xFE) {
        inSequence = true;
        ++at;
        continue;
      }
      const char32_t c = decodeUtf8(d, at);
      if (!inSequence) font.glyphOfCodePoint.emplace(c, glyph);
    }
    ++at;
  }
  return true;
}

std::optional<PsfFont> readPsf(const std::string& path) {
  const auto data = readGzip(path);
  if (!data || data->size() < 4) return std::nullopt;
  const Bytes& d = *data;
  PsfFont font;
  int count = 0;
  std::size_t headerSize = 0;
  bool hasTable = false;
  const bool psf2 = d.size() >= 32 && le32(d, 0) == 0x864AB572u;
  if (d[0] == 0x36 && d[1] == 0x04) {
    count = (d[2] & 0x01) ? 512 : 256;
    hasTable = (d[2] & 0x06) != 0;
    font.height = d[3];
    font.bytesPerGlyph = d[3];
    headerSize = 4;
  } else if (psf2) {
    headerSize = le32(d, 8);
    hasTable = (le32(d, 12) & 1) != 0;
    count = static_cast<int>(le32(d, 16));
    font.bytesPerGlyph = static_cast<int>(le32(d, 20));
    font.height = static_cast<int>(le32(d, 24));
    font.width = static_cast<int>(le32(d, 28));
  } else {
    return std::nullopt;
  }
  const std::size_t glyphBytes = static_cast<std::size_t>(count) * font.bytesPerGlyph;
  // Rows of whole bytes, so a glyph holds exactly its rows.
  if (!hasTable || font.width <= 0 || font.bytesPerGlyph != font.height * ((font.width + 7) / 8) ||
      count <= 0 || d.size() < headerSize + glyphBytes) {
    return std::nullopt;
  }
  font.glyphs.assign(d.begin() + headerSize, d.begin() + headerSize + glyphBytes);
  const std::size_t tableAt = headerSize + glyphBytes;
  if (!(psf2 ? readPsf2Table : readPsf1Table)(d, tableAt, count, font)) return std::nullopt;
  return font;
}

// The glyph shown for a code page 437 byte: its Unicode character, or a stand-in for the
// one the program marks with (phi).
std::optional<int> glyphOfCode(const PsfFont& font, std::uint8_t code) {
  std::vector<char32_t> candidates = {unicodeOfCp437(code)};
  if (code == 237) candidates.insert(candidates.end(), {0x03D5, 0x2205});
  for (const char32_t c : candidates) {
    const auto found = font.glyphOfCodePoint.find(c);
    if (found != font.glyphOfCodePoint.end()) return found->second;
  }
  return std::nullopt;
}

bool programShows(std::uint8_t code) {
  const std::string german = cp437("äöüÄÖÜß");
  return (code >= 32 && code <= 126) || (code >= 24 && code <= 27) || code == 30 || code == 31 ||
         code == 237 || german.find(static_cast<char>(code)) != std::string::npos;
}

// Keeps the listed rows of every glyph, in order.
PsfFont withRows(const PsfFont& font, const std::vector<int>& kept) {
  const auto rowBytes = static_cast<std::size_t>(font.bytesPerGlyph / font.height);
  PsfFont lower = font;
  lower.height = static_cast<int>(kept.size());
  lower.bytesPerGlyph = lower.height * static_cast<int>(rowBytes);
  lower.glyphs.clear();
  const std::size_t count = font.glyphs.size() / static_cast<std::size_t>(font.bytesPerGlyph);
  for (std::size_t g = 0; g < count; ++g) {
    for (const int row : kept) {
      const auto start =
          font.glyphs.begin() +
          static_cast<std::ptrdiff_t>(g * static_cast<std::size_t>(font.bytesPerGlyph) +
                                      static_cast<std::size_t>(row) * rowBytes);
      lower.glyphs.insert(lower.glyphs.end(), start, start + static_cast<std::ptrdiff_t>(rowBytes));
    }
  }
  return lower;
}

// The filled triangle of code 30 (point up) or 31 (point down) over the capital rows of a
// glyph (rowBytes bytes a row), as wide as the glyphs' ink: one column less than the cell.
void drawTriangle(std::uint8_t* glyph, std::size_t rowBytes, const PsfFont& font, int code,
                  int capTop, int baseline) {
  const int halfWidth = (font.width - 2) / 2;
  const int height = std::max(baseline - capTop, 1);
  for (int i = 0; i < height; ++i) {
    const int half = height == 1 ? halfWidth : (i * halfWidth + (height - 1) / 2) / (height - 1);
    const int row = code == 30 ? capTop + i : baseline - 1 - i;
    std::uint8_t* bits = glyph + static_cast<std::size_t>(row) * rowBytes;
    for (int c = halfWidth - half; c <= halfWidth + half; ++c) {
      bits[c / 8] = static_cast<std::uint8_t>(bits[c / 8] | 0x80 >> (c % 8));
    }
  }
}

// Writes the 256 glyphs of one font, height rows of whole bytes each, bit 7 the leftmost
// pixel.
bool writeFont(std::ofstream& out, const std::string& name, const PsfFont& font) {
  const auto glyphBytes = static_cast<std::size_t>(font.bytesPerGlyph);
  std::vector<std::uint8_t> rows(256 * glyphBytes, 0);
  bool complete = true;
  for (int code = 0; code < 256; ++code) {
    const auto glyph = glyphOfCode(font, static_cast<std::uint8_t>(code));
    if (!glyph) {
      if (programShows(static_cast<std::uint8_t>(code))) {
        std::fprintf(stderr, "fontgen: %s has no glyph for code %d\n", name.c_str(), code);
        complete = false;
      }
      continue;
    }
    std::copy_n(font.glyphs.begin() + static_cast<std::ptrdiff_t>(*glyph * glyphBytes), glyphBytes,
                rows.begin() + static_cast<std::ptrdiff_t>(code * glyphBytes));
  }
  const std::size_t rowBytes = glyphBytes / static_cast<std::size_t>(font.height);
  const auto inkInRow = [&](int row) {
    const auto start =
        rows.begin() + static_cast<std::ptrdiff_t>('H' * glyphBytes + row * rowBytes);
    return std::any_of(start, start + static_cast<std::ptrdiff_t>(rowBytes),
                       [](std::uint8_t bits) { return bits != 0; });
  };
  int capTop = font.height;
  int baseline = 0;
  for (int row = 0; row < font.height; ++row) {
    if (!inkInRow(row)) continue;
    capTop = std::min(capTop, row);
    baseline = row + 1;
  }
  for (const int code : {30, 31}) {
    std::uint8_t* glyph = rows.data() + static_cast<std::size_t>(code) * glyphBytes;
    std::fill_n(glyph, glyphBytes, std::uint8_t{0});
    drawTriangle(glyph, rowBytes, font, code, capTop, baseline);
  }
  out << "namespace {\nconstexpr std::uint8_t " << name << "Rows[] = {";
  for (std::size_t i = 0; i < rows.size(); ++i)
    out << (i % 16 == 0 ? "\n" : " ") << +rows[i] << ",";
  out << "\n};\n}  // namespace\n";
  out << "const BitmapFont " << name << "{" << font.height << ", " << baseline << ", " << capTop
      << ", " << name << "Rows, " << font.width << "};\n\n";
  return complete;
}

// The rows listed after "@" in FONT.psf.gz@ROW,ROW,...; none when there is no "@".
std::vector<int> keptRows(const std::string& source) {
  std::vector<int> rows;
  const std::size_t at = source.find('@');
  if (at == std::string::npos) return rows;
  std::size_t from = at + 1;
  while (from <= source.size()) {
    const std::size_t comma = std::min(source.find(',', from), source.size());
    rows.push_back(std::atoi(source.substr(from, comma - from).c_str()));
    from = comma + 1;
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fontgen OUTPUT.cpp NAME=FONT.psf.gz ...\n");
    return 2;
  }
  std::ofstream out(argv[1]);
  out << "// Generated by tools/fontgen from the console fonts; do not edit.\n"
         "#include \"raster/raster_font.h\"\n\n";
  bool ok = static_cast<bool>(out);
  for (int i = 2; i < argc && ok; ++i) {
    const std::string arg = argv[i];
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const std::string source = equals == std::string::npos ? "" : arg.substr(equals + 1);
    const std::string path = source.substr(0, source.find('@'));
    auto font = readPsf(path);
    const std::vector<int> kept = keptRows(source);
    if (!font || !std::ranges::all_of(kept, [&](int r) { return r >= 0 && r < font->height; })) {
      std::fprintf(stderr, "fontgen: cannot read the PSF font %s\n", source.c_str());
      ok = false;
      break;
    }
    if (!kept.empty()) font = withRows(*font, kept);
    ok = writeFont(out, name, *font);
  }
  out.close();
  if (!ok || !out) {
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
