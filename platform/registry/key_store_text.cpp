/*
 * Converts a key tree to line-based text and back. Writing walks the tree depth first, escaping
 * names and texts so that line breaks and separators inside them cannot be mistaken for structure.
 * Reading handles one line at a time: a key line selects the current key, the value lines after it
 * fill that key, and a LineReader turns damage into an exception carrying the line number.
 */
#include "platform/registry/key_store_text.h"

#include <charconv>
#include <optional>

#include "platform/rtl/exceptions.h"

namespace {

constexpr std::string_view kHeader = "Folian settings 1";

// `special` (if any) is the separator of the field the text stands in.
std::string Escaped(std::string_view text, std::optional<char> special = std::nullopt) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Bytes of multi-byte UTF-8 characters can be negative as char and would pass for control
    // bytes in the test below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      // Byte 0x1B gives digits 1 and 11, written as \x1B.
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      // Without a separator, c == special is false for every character, so only the backslash is
      // escaped.
      if (c == '\\' || c == special) out += '\\';
      out += c;
    }
  }
  return out;
}

void WriteKey(const RegKey& key, std::string& pathText, bool isRoot, std::string& out) {
  // A key with subkeys but no values needs no line, as reading a subkey's path makes it again. An
  // empty leaf must be written or it would be lost; an empty root always exists.
  if (!key.Values().empty() || (key.SubKeys().empty() && !isRoot)) {
    out += '[' + pathText + "]\n";
    for (const RegValue* value : key.Values()) {
      const bool isText = std::holds_alternative<std::string>(value->data);
      out += isText ? "S " : "I ";
      out += Escaped(value->name, '=');
      out += '=';
      out += isText ? Escaped(std::get<std::string>(value->data))
                    : std::to_string(std::get<Integer>(value->data));
      out += '\n';
    }
  }
  for (const RegKey* sub : key.SubKeys()) {
    // One buffer serves the whole walk: each subkey appends its name and the length is restored
    // afterwards. A key "a/b" below "Software" gives "Software/a\/b".
    const std::size_t length = pathText.size();
    if (!isRoot) pathText += '/';
    pathText += Escaped(sub->Name(), '/');
    WriteKey(*sub, pathText, false, out);
    pathText.resize(length);
  }
}

// Reads one line of the text, reporting damage by line number.
class LineReader {
 public:
  explicit LineReader(int lineNumber) : lineNumber_(lineNumber) {}

  [[noreturn]] void Fail(const std::string& why) const {
    throw ERegistryException("line " + std::to_string(lineNumber_) + ": " + why);
  }

  std::string Unescape(std::string_view text) const { return UnescapeUpTo(text, std::nullopt, nullptr); }

  // Unescapes `text` up to its first unescaped `stop`; `rest` receives what
  // follows the stop, which must be there.
  std::string UnescapeUpTo(std::string_view text, std::optional<char> stop, std::string_view* rest) const {
    std::string out;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      // Only an unescaped stop is seen here, since the escape branch below consumes the character
      // after a backslash. An absent stop never matches.
      if (c == stop) break;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (++i == text.size()) Fail("a backslash ends the line");
      switch (text[i]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        // HexByte fails unless two digits follow, so the skip stays inside the text.
        case 'x': out += HexByte(text.substr(i + 1, 2)); i += 2; break;
        case '\\': case '/': case '=': out += text[i]; break;
        default: Fail(std::string("unknown escape \\") + text[i]);
      }
    }
    if (rest) {
      // Callers that pass `rest` must also pass a stop, which is dereferenced here.
      if (i == text.size()) Fail(std::string("missing \"") + *stop + '"');
      *rest = text.substr(i + 1);
    }
    return out;
  }

  KeyPath Path(std::string_view text) const {
    KeyPath path;
    while (!text.empty()) {
      std::string_view rest;
      // "a\/b/c" splits into "a/b" and "c": the first slash is escaped and belongs to the name.
      const bool last = FindUnescaped(text, '/') == std::string_view::npos;
      std::string name = last ? Unescape(text) : UnescapeUpTo(text, '/', &rest);
      if (name.empty()) Fail("empty key name");
      path.push_back(std::move(name));
      text = last ? std::string_view() : rest;
    }
    return path;
  }

  Integer Number(std::string_view text) const {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first foreign character, so "12a" is caught by the end
    // check; 2147483648 is caught by the range error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
      Fail("\"" + std::string(text) + "\" is not a 32-bit integer");
    return value;
  }

 private:
  char HexByte(std::string_view digits) const {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The end check rejects pairs such as "4G", where parsing stops after one digit.
    if (digits.size() != 2 || error != std::errc() || end != digits.data() + 2) Fail("bad \\x escape");
    return static_cast<char>(value);
  }

  static std::size_t FindUnescaped(std::string_view text, char c) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Steps over the escaped character too, so neither "\/" nor the second half of "\\" is taken
      // for a separator or an escape.
      if (text[i] == '\\') ++i;
      else if (text[i] == c) return i;
    }
    return std::string_view::npos;
  }

  int lineNumber_;
};

}  // namespace

std::string KeyStoreToText(const RegKey& root) {
  std::string out(kHeader);
  out += '\n';
  std::string pathText;
  WriteKey(root, pathText, true, out);
  return out;
}

std::unique_ptr<RegKey> KeyStoreFromText(std::string_view text) {
  auto root = std::make_unique<RegKey>();
  RegKey* key = nullptr;
  bool headerSeen = false;
  for (int lineNumber = 1; !text.empty(); ++lineNumber) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Accepts CRLF files without losing data, because a carriage return inside a name or text is
    // written as \r.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const LineReader reader(lineNumber);
    if (!headerSeen) {
      if (line != kHeader) reader.Fail("not a settings file");
      headerSeen = true;
    } else if (line.empty()) {
      continue;
    } else if (line.front() == '[') {
      if (line.back() != ']' || line.size() < 2) reader.Fail("a key line must end in \"]\"");
      // "[]" yields the empty path and so the root. A path that appears twice returns the same
      // key, and its values are merged.
      key = &root->Add(reader.Path(line.substr(1, line.size() - 2)));
    } else if (line.size() >= 2 && (line[0] == 'S' || line[0] == 'I') && line[1] == ' ') {
      if (!key) reader.Fail("a value before the first key");
      std::string_view data;
      // The first unescaped "=" ends the name: "S a\=b=c=d" stores "c=d" under "a=b".
      std::string name = reader.UnescapeUpTo(line.substr(2), '=', &data);
      if (line[0] == 'S')
        key->SetValue(name, reader.Unescape(data));
      else
        key->SetValue(name, reader.Number(data));
    } else {
      reader.Fail("unknown line");
    }
  }
  return root;
}
