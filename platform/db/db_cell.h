#pragma once
// One value as a database hands it over: null, a 64-bit integer, a double,
// text (UTF-8) or bytes. Dates and times travel as ISO text.
#include <cstdint>
#include <string>

namespace folian::db {

enum class CellKind : std::uint8_t { Null, Integer, Float, Text, Blob };

struct Cell {
  CellKind kind = CellKind::Null;
  std::int64_t integer = 0;
  double real = 0;
  std::string bytes;  // text or blob contents

  static Cell Null() { return {}; }
  static Cell OfInteger(std::int64_t v) { Cell c; c.kind = CellKind::Integer; c.integer = v; return c; }
  static Cell OfFloat(double v) { Cell c; c.kind = CellKind::Float; c.real = v; return c; }
  static Cell OfText(std::string v) { Cell c; c.kind = CellKind::Text; c.bytes = std::move(v); return c; }
  static Cell OfBlob(std::string v) { Cell c; c.kind = CellKind::Blob; c.bytes = std::move(v); return c; }
  bool IsNull() const { return kind == CellKind::Null; }
  bool operator==(const Cell&) const = default;
};

}  // namespace folian::db
