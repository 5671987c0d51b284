/*
 * Finds parameters, statement separators and keywords in SQL text without a full parser. Scan
 * splits the text into code characters, quoted spans and comments according to the dialect, and
 * the other functions work on those pieces, so a ":" or ";" inside a string or comment is not
 * taken for syntax. Parameters are numbered by the first appearance of their name, regardless of
 * case, both in DistinctParameterNames and in RewriteParameters; values bound in that order depend
 * on the two agreeing.
 */
#include "platform/db/sql_text.h"

#include <algorithm>
#include <cctype>

#include "platform/rtl/string_utils.h"

namespace folian::db {
namespace {

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80; }
bool IsNameChar(char c) { return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

// Walks the text and reports each piece: code characters one by one,
// everything else (strings, quoted identifiers, comments) as a span.
enum class Piece { Code, Quoted, Comment };

// Pieces arrive in text order and cover it without gaps or overlaps, which lets callers skip ahead
// by comparing `begin` with an offset. An unterminated quote or comment runs to the end of the
// text.
template <typename Visit>
void Scan(std::string_view s, SqlDialect dialect, Visit&& visit) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  // Returns the offset just past the closing quote, or n when there is none.
  auto closeQuote = [&](char quote, bool backslashEscapes) {
    std::size_t j = i + 1;
    while (j < n) {
      if (backslashEscapes && s[j] == '\\' && j + 1 < n) {
        j += 2;
        continue;
      }
      if (s[j] == quote) {
        // A doubled quote is a literal one, so 'it''s' stays a single span.
        if (j + 1 < n && s[j + 1] == quote) {
          j += 2;
          continue;
        }
        return j + 1;
      }
      ++j;
    }
    return n;
  };
  while (i < n) {
    const char c = s[i];
    std::size_t end = i;
    Piece kind = Piece::Code;
    if (c == '\'' || c == '"' || (c == '`' && dialect == SqlDialect::Sqlite)) {
      // Backslashes escape only in PostgreSQL's E'...' strings. The E must stand alone: in
      // name'...' it is merely the last letter of a word.
      const bool escaped = dialect == SqlDialect::PostgreSql && c == '\'' && i > 0 &&
                           (s[i - 1] == 'E' || s[i - 1] == 'e') && (i < 2 || !IsNameChar(s[i - 2]));
      end = closeQuote(c, escaped);
      kind = Piece::Quoted;
    } else if (c == '[' && dialect == SqlDialect::Sqlite) {
      std::size_t close = s.find(']', i + 1);
      end = close == std::string_view::npos ? n : close + 1;
      kind = Piece::Quoted;
    } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      std::size_t close = s.find('\n', i);
      end = close == std::string_view::npos ? n : close + 1;
      kind = Piece::Comment;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      std::size_t close = s.find("*/", i + 2);
      end = close == std::string_view::npos ? n : close + 2;
      kind = Piece::Comment;
    } else if (c == '$' && dialect == SqlDialect::PostgreSql && (i == 0 || !IsNameChar(s[i - 1]))) {
      // $tag$ ... $tag$; "$1" is a positional parameter, not a quote.
      std::size_t j = i + 1;
      while (j < n && IsNameChar(s[j]) && !(j == i + 1 && std::isdigit(static_cast<unsigned char>(s[j])))) ++j;
      // The tag includes both dollar signs, so $q$ ends only at the next $q$, and $$ at the next
      // $$. Without a second "$" the character stays plain code.
      if (j < n && s[j] == '$') {
        std::string_view tag = s.substr(i, j - i + 1);
        std::size_t close = s.find(tag, j + 1);
        end = close == std::string_view::npos ? n : close + tag.size();
        kind = Piece::Quoted;
      }
    }
    if (kind == Piece::Code) {
      visit(Piece::Code, i, i + 1);
      ++i;
    } else {
      visit(kind, i, end);
      i = end;
    }
  }
}

// Length of a parameter at `colon` (0 when it is none).
std::size_t ParameterLength(std::string_view s, std::size_t colon, std::string& name) {
  const std::size_t n = s.size();
  // Second colon of a "::" cast. The first one fails the name test below, so "a::int" holds no
  // parameter.
  if (colon > 0 && s[colon - 1] == ':') return 0;
  if (colon + 1 >= n) return 0;
  const char next = s[colon + 1];
  // A quoted name may contain blanks: :"my name" gives the name my name and length 10, counting
  // the colon and both quotes. An empty :"" is no parameter.
  if (next == '"') {
    std::size_t close = s.find('"', colon + 2);
    if (close == std::string_view::npos || close == colon + 2) return 0;
    name = std::string(s.substr(colon + 2, close - colon - 2));
    return close + 1 - colon;
  }
  // A digit cannot start a name, so the colon in 12:30 is left alone.
  if (!IsNameStart(next)) return 0;
  std::size_t j = colon + 1;
  while (j < n && IsNameChar(s[j])) ++j;
  name = std::string(s.substr(colon + 1, j - colon - 1));
  return j - colon;
}


int IndexOfName(const std::vector<std::string>& names, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (SameText(names[i], name)) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::vector<SqlParameterRef> ScanParameters(std::string_view sql, SqlDialect dialect) {
  std::vector<SqlParameterRef> result;
  std::size_t skipUntil = 0;
  Scan(sql, dialect, [&](Piece kind, std::size_t begin, std::size_t) {
    if (kind != Piece::Code || begin < skipUntil || sql[begin] != ':') return;
    std::string name;
    const std::size_t length = ParameterLength(sql, begin, name);
    if (length == 0) return;
    result.push_back({std::move(name), begin, length});
    skipUntil = begin + length;
  });
  return result;
}

std::vector<std::string> DistinctParameterNames(std::string_view sql, SqlDialect dialect) {
  std::vector<std::string> names;
  for (auto& ref : ScanParameters(sql, dialect))
    if (IndexOfName(names, ref.name) < 0) names.push_back(ref.name);
  return names;
}

// Blanks, comments and further semicolons may follow the first ";": "select 1; ; -- x" is one
// statement, "select 1; select 2" is two.
bool HasSecondStatement(std::string_view sql, SqlDialect dialect) {
  bool separatorSeen = false;
  bool second = false;
  Scan(sql, dialect, [&](Piece kind, std::size_t begin, std::size_t) {
    if (kind == Piece::Comment) return;
    if (separatorSeen && (kind == Piece::Quoted || !std::isspace(static_cast<unsigned char>(sql[begin])))) {
      if (kind == Piece::Quoted || sql[begin] != ';') second = true;
    }
    if (kind == Piece::Code && sql[begin] == ';') separatorSeen = true;
  });
  return second;
}

std::string LeadingKeyword(std::string_view sql, SqlDialect dialect) {
  std::string word;
  bool done = false;
  Scan(sql, dialect, [&](Piece kind, std::size_t begin, std::size_t) {
    if (done) return;
    const char c = sql[begin];
    if (kind == Piece::Code && IsNameChar(c)) {
      word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return;
    }
    const bool blank = kind == Piece::Comment || (kind == Piece::Code && std::isspace(static_cast<unsigned char>(c)));
    if (!word.empty() || !blank) done = true;
  });
  return word;
}

// `marker` receives the zero-based number of the distinct name, so :x, :y, :X ask for markers 0,
// 1, 0.
std::string RewriteParameters(std::string_view sql, SqlDialect dialect,
                              const std::function<std::string(int)>& marker) {
  std::vector<std::string> names;
  std::string out;
  out.reserve(sql.size());
  std::size_t skipUntil = 0;
  Scan(sql, dialect, [&](Piece kind, std::size_t begin, std::size_t end) {
    if (begin < skipUntil) return;
    if (kind == Piece::Comment) {
      // A blank stands in for the comment, so the words on either side do not run together.
      out += ' ';
      return;
    }
    if (kind == Piece::Code && sql[begin] == ':') {
      std::string name;
      const std::size_t length = ParameterLength(sql, begin, name);
      if (length > 0) {
        int index = IndexOfName(names, name);
        if (index < 0) {
          index = static_cast<int>(names.size());
          names.push_back(name);
        }
        out += marker(index);
        // The marker replaces the whole parameter; the pieces that spell its name still arrive and
        // must be dropped.
        skipUntil = begin + length;
        return;
      }
    }
    out.append(sql.substr(begin, end - begin));
  });
  // A final ";" (and the blanks around it) is dropped, so the statement
  // can be embedded by a driver.
  std::size_t last = out.find_last_not_of(" \t\r\n");
  while (last != std::string::npos && out[last] == ';') {
    out.erase(last);
    last = out.find_last_not_of(" \t\r\n");
  }
  if (last != std::string::npos) out.erase(last + 1);
  return out;
}

std::string QuoteIdentifier(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    // An embedded quote is doubled, so a"b becomes "a""b" and cannot end the identifier early.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace folian::db

namespace folian::db {
// Semicolons count as blank here, so ";" or a lone comment is blank, while an empty string literal
// is not.
bool IsBlankSql(std::string_view sql, SqlDialect dialect) {
  bool blank = true;
  Scan(sql, dialect, [&](Piece kind, std::size_t begin, std::size_t) {
    if (kind == Piece::Comment) return;
    if (kind == Piece::Quoted || (sql[begin] != ';' && !std::isspace(static_cast<unsigned char>(sql[begin]))))
      blank = false;
  });
  return blank;
}
}  // namespace folian::db

namespace folian::db {
// Unlike RewriteParameters, this keeps comments and spacing: "select 1; -- x" becomes "select 1 --
// x".
std::string WithoutFinalSemicolon(std::string_view sql, SqlDialect dialect) {
  std::size_t lastCode = std::string_view::npos;
  Scan(sql, dialect, [&](Piece kind, std::size_t begin, std::size_t) {
    if (kind == Piece::Comment) return;
    // A quoted span is recorded by its opening character, so a ";" inside a string is never
    // mistaken for the final one.
    if (kind == Piece::Quoted || !std::isspace(static_cast<unsigned char>(sql[begin]))) lastCode = begin;
  });
  std::string out(sql);
  while (lastCode != std::string_view::npos && out[lastCode] == ';') {
    out.erase(lastCode, 1);
    const std::string_view before(out.data(), lastCode);
    std::size_t prev = std::string_view::npos;
    // Scanned again from the start, because walking backwards could not tell a ";" in a comment
    // from a real one. "select 1;;" takes two rounds.
    Scan(before, dialect, [&](Piece kind, std::size_t begin, std::size_t) {
      if (kind == Piece::Comment) return;
      if (kind == Piece::Quoted || !std::isspace(static_cast<unsigned char>(before[begin]))) prev = begin;
    });
    lastCode = prev;
  }
  return out;
}
}  // namespace folian::db
