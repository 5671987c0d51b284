#pragma once
// Files compiled into the program from the resources folder.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace resources {

namespace detail {
struct Entry {
  const char* path;
  const unsigned char* data;
  std::size_t size;
};
}  // namespace detail

// The bytes of the file at `path` (relative to resources/, "/" separated,
// compared without regard to case), or nothing.
std::optional<std::string_view> Find(std::string_view path);

// Every path, in sorted order.
std::vector<std::string_view> Paths();

}  // namespace resources
