/*
 * Turns the text of a script into a list of events, stopping at the first line that is wrong. The
 * text is cut into lines, and a reader made for each line splits it into words, picks the handler
 * by the first word and appends to the shared script. Handlers check the whole line before they
 * append, and report by string: empty means taken. World coordinates are kept as written, with the
 * number of their transformation, and are not converted here.
 */
#include "platform/script.h"

#include <array>
#include <charconv>
#include <optional>

#include "platform/cp437.h"
#include "text/decimal_text.h"

namespace {

struct NamedKey {
  std::string_view name;
  KeyPress key;
};

// Names are compared exactly, case included. Space needs a name because blanks separate the words
// of a line, so "key" could not be given a literal one.
constexpr std::array<NamedKey, 23> namedKeys = {{
    {"Esc", {27, 0}},    {"Return", {13, 0}}, {"Backspace", {8, 0}}, {"Space", {' ', 0}},
    {"Up", {0, 0x48}},   {"Down", {0, 0x50}}, {"Left", {0, 0x4B}},   {"Right", {0, 0x4D}},
    {"Home", {0, 0x47}}, {"End", {0, 0x4F}},  {"PgUp", {0, 0x49}},   {"PgDn", {0, 0x51}},
    {"F1", {0, 0x3B}},   {"F2", {0, 0x3C}},   {"F3", {0, 0x3D}},     {"F4", {0, 0x3E}},
    {"F5", {0, 0x3F}},   {"F6", {0, 0x40}},   {"F7", {0, 0x41}},     {"F8", {0, 0x42}},
    {"F9", {0, 0x43}},   {"F10", {0, 0x44}},  {"Alt-P", {0, 0x19}},
}};

// The highest transformation number a script may name; 0 is accepted too.
constexpr int lastTransform = 20;

// Runs of blanks and tabs count as one separator, so no word is ever empty. The words are views
// into text and hold only as long as it does.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (true) {
    at = text.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) return words;
    const std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
}

// The number must fill the whole word: "12x" is refused, and so are "+5", which from_chars does
// not take, and a value too large for Number.
template <typename Number>
std::optional<Number> numberOf(std::string_view word) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// A coordinate: a decimal number, the whole word ("inf" and "nan" name no point).
std::optional<double> finiteNumberOf(std::string_view word) {
  const std::optional<DecimalRead> number = readDecimal(word);
  if (!number || number->length != word.size()) return std::nullopt;
  return number->value;
}

// The key of one character typed in UTF-8; nullopt when code page 437 has no such key.
std::optional<KeyPress> characterKey(std::string_view utf8) {
  const std::string byte = cp437(utf8);
  // A "?" in the answer counts as a character without a key, unless "?" itself was asked for. The
  // size check also refuses longer words, such as a misspelt key name.
  if (byte.size() != 1 || (byte[0] == '?' && utf8 != "?")) return std::nullopt;
  return KeyPress{static_cast<std::uint8_t>(byte[0]), 0};
}

// The table goes first; what it does not hold must be a single character, so "key a" gives code 97
// and "key ab" is an unknown key.
std::optional<KeyPress> keyNamed(std::string_view name) {
  for (const NamedKey& named : namedKeys) {
    if (named.name == name) return named.key;
  }
  return characterKey(name);
}

// The characters of a text, one UTF-8 sequence each.
std::vector<std::string_view> charactersOf(std::string_view text) {
  std::vector<std::string_view> characters;
  std::size_t at = 0;
  while (at < text.size()) {
    // Bytes of the form 10xxxxxx continue a UTF-8 sequence and stay with the byte before them:
    // "aä" is three bytes but two characters. Starting at at + 1 takes at least one byte, so
    // malformed text cannot stall the loop.
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    characters.push_back(text.substr(at, end - at));
    at = end;
  }
  return characters;
}

// Reads one line into the script it refers to, which must outlive it. The line number is stamped
// on every event made.
class LineReader {
 public:
  LineReader(Script& script, int line) : script_(script), line_(line) {}

  // An empty string when the line was taken, else what is wrong with it.
  std::string read(std::string_view text) {
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.empty() || words[0].front() == '#') return {};
    const std::string_view command = words[0];
    if (command == "mouse") return mouse(words);
    if (command == "key") return key(words);
    if (command == "hold") return hold(words);
    // Gets the raw line instead of the words, since the blanks between and after them are typed
    // too.
    if (command == "type") return type(text);
    if (command == "click" || command == "move") return point(words);
    if (command == "wheel") return wheel(words);
    if (command == "drag") return drag(words);
    if (command == "wait") return wait(words);
    if (command == "snapshot") return snapshot(text);
    if (command == "close") return close(words);
    return "unknown command \"" + std::string(command) + "\"";
  }

 private:
  ScriptEvent event(ScriptAction action) const {
    ScriptEvent made;
    made.line = line_;
    made.action = action;
    return made;
  }

  std::string mouse(const std::vector<std::string_view>& words) {
    if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) {
      return "expected \"mouse on\" or \"mouse off\"";
    }
    // A setting of the whole script, not an event: it has no place in the order of events, and the
    // last such line wins.
    script_.mouse = words[1] == "on";
    return {};
  }

  std::string key(const std::vector<std::string_view>& words) {
    if (words.size() != 2) return "expected one key name";
    const std::optional<KeyPress> press = keyNamed(words[1]);
    if (!press) return "unknown key \"" + std::string(words[1]) + "\"";
    ScriptEvent made = event(ScriptAction::key);
    made.key = *press;
    script_.events.push_back(made);
    return {};
  }

  std::string hold(const std::vector<std::string_view>& words) {
    // The word count is tested before words[2] is touched; a wrong count and a bad number end in
    // the same message.
    const std::optional<int> repeats = words.size() == 3 ? numberOf<int>(words[2]) : std::nullopt;
    if (!repeats || *repeats < 0) return "expected \"hold NAME N\" with N repeats";
    const std::optional<KeyPress> press = keyNamed(words[1]);
    if (!press) return "unknown key \"" + std::string(words[1]) + "\"";
    ScriptEvent made = event(ScriptAction::key);
    made.key = *press;
    // One event carries the press and its repeats: "hold Down 3" is a press with 3 repeats, and 0
    // repeats equals "key Down".
    made.repeats = *repeats;
    script_.events.push_back(made);
    return {};
  }

  // The text is the rest of the line after "type" and one blank.
  std::string type(std::string_view text) {
    // Only blanks can stand before the command, so the first "type" found is the command itself.
    // The 5 skips its four letters and one separator: "type  ab" with two blanks types " ab", and
    // a bare "type" puts start past the end, which the next line catches before substr could
    // throw.
    const std::size_t start = text.find("type") + 5;
    if (start >= text.size()) return "nothing to type";
    // Gathered apart, so that a character without a key leaves no half-typed text in the script.
    std::vector<ScriptEvent> typed;
    for (const std::string_view character : charactersOf(text.substr(start))) {
      const std::optional<KeyPress> press = characterKey(character);
      if (!press) return "no key for \"" + std::string(character) + "\"";
      typed.push_back(event(ScriptAction::key));
      typed.back().key = *press;
    }
    script_.events.insert(script_.events.end(), typed.begin(), typed.end());
    return {};
  }

  std::string point(const std::vector<std::string_view>& words) {
    const bool click = words[0] == "click";
    // Only a click may have a fifth word, and it must be "right"; "move 0 1 2 right" gets the
    // message for move.
    const bool right = click && words.size() == 5 && words[4] == "right";
    if (words.size() != 4 && !right) {
      return click ? "expected \"click T X Y\" or \"click T X Y right\""
                   : "expected \"move T X Y\"";
    }
    ScriptEvent made = event(click ? ScriptAction::click : ScriptAction::move);
    // placed reads words 1 to 3 unchecked, so the count has to be tested before this call.
    if (std::string problem = placed(words, made); !problem.empty()) return problem;
    made.button = right ? 2 : 1;
    script_.events.push_back(made);
    return {};
  }

  std::string wheel(const std::vector<std::string_view>& words) {
    const std::optional<int> notches = words.size() == 5 ? numberOf<int>(words[4]) : std::nullopt;
    if (!notches) return "expected \"wheel T X Y N\" with N notches";
    ScriptEvent made = event(ScriptAction::wheel);
    if (std::string problem = placed(words, made); !problem.empty()) return problem;
    made.notches = *notches;
    script_.events.push_back(made);
    return {};
  }

  std::string drag(const std::vector<std::string_view>& words) {
    if (words.size() != 6) return "expected \"drag T X1 Y1 X2 Y2\"";
    ScriptEvent made = event(ScriptAction::drag);
    if (std::string problem = placed(words, made); !problem.empty()) return problem;
    // The end point has no transformation of its own; the event's single number stands beside both
    // points.
    const std::optional<Gpoint> to = pointOf(words[4], words[5]);
    if (!to) return "not a point: " + std::string(words[4]) + " " + std::string(words[5]);
    made.to = *to;
    script_.events.push_back(made);
    return {};
  }

  std::string close(const std::vector<std::string_view>& words) {
    if (words.size() != 1) return "expected \"close\" alone";
    script_.events.push_back(event(ScriptAction::close));
    return {};
  }

  static std::optional<Gpoint> pointOf(std::string_view xWord, std::string_view yWord) {
    const std::optional<double> x = finiteNumberOf(xWord);
    const std::optional<double> y = finiteNumberOf(yWord);
    if (!x || !y) return std::nullopt;
    return Gpoint{*x, *y};
  }

  // The transformation and the point of words 1 to 3.
  static std::string placed(const std::vector<std::string_view>& words, ScriptEvent& made) {
    const std::optional<int> transform = numberOf<int>(words[1]);
    if (!transform || *transform < 0 || *transform > lastTransform) {
      return "no transformation \"" + std::string(words[1]) + "\"";
    }
    const std::optional<Gpoint> point = pointOf(words[2], words[3]);
    if (!point) return "not a point: " + std::string(words[2]) + " " + std::string(words[3]);
    // Stored only once both parts have been read, so made is unchanged when a problem is returned.
    made.transform = *transform;
    made.point = *point;
    return {};
  }

  std::string wait(const std::vector<std::string_view>& words) {
    // The unsigned type refuses "-5" as well as "1.5" and anything above 4294967295.
    const std::optional<std::uint32_t> ms =
        words.size() == 2 ? numberOf<std::uint32_t>(words[1]) : std::nullopt;
    if (!ms) return "expected \"wait MS\" with a whole number of milliseconds";
    ScriptEvent made = event(ScriptAction::wait);
    made.ms = *ms;
    script_.events.push_back(made);
    return {};
  }

  std::string snapshot(std::string_view text) {
    const std::vector<std::string_view> words = wordsOf(text);
    // A file name therefore cannot contain blanks; quotes would be taken as part of it.
    if (words.size() != 2) return "expected \"snapshot FILE\"";
    ScriptEvent made = event(ScriptAction::snapshot);
    made.file = words[1];
    script_.events.push_back(made);
    return {};
  }

  Script& script_;
  int line_;
};

}  // namespace

// Blank and comment lines are counted too, so the numbers in events and messages match the script
// as an editor shows it.
ScriptParse parseScript(std::string_view text) {
  ScriptParse parse;
  int line = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    ++line;
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view lineText = text.substr(at, end - at);
    // Lines may end in CR LF; a CR left in place would become part of the last word or of the
    // typed text.
    if (!lineText.empty() && lineText.back() == '\r') lineText.remove_suffix(1);
    // Steps over the newline. After a last line without one, at lies beyond the size and the loop
    // ends.
    at = end + 1;
    const std::string problem = LineReader(parse.script, line).read(lineText);
    if (!problem.empty()) {
      parse.error = "vistrano: script line " + std::to_string(line) + ": " + problem;
      // Drops the events of the earlier lines, so an error never comes with a partly filled
      // script.
      parse.script = {};
      return parse;
    }
  }
  return parse;
}
