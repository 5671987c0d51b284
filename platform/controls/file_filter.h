#pragma once
// The class library's file filters, "Text files (*.txt)|*.txt|All|*.*":
// pairs of a description and its patterns (separated by ";"), and the
// default extension a file dialog adds to a name typed without one.
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/types.h"

struct TFileFilter {
  std::string text;
  std::vector<std::string> patterns;
  bool operator==(const TFileFilter&) const = default;
};

// The filters of a filter string in order; a last description without
// patterns has none. Empty parts of a pattern list are dropped.
std::vector<TFileFilter> ParseFileFilter(std::string_view filter);

// The extension (without the dot) added to a name without one while the
// filter `filterIndex` (from 1) is chosen: that filter's first pattern when
// it is "*.ext" with a plain extension, else `defaultExt`. Nothing is added
// when `defaultExt` is empty.
std::string DefaultExtensionFor(const std::vector<TFileFilter>& filters, Integer filterIndex,
                                const std::string& defaultExt);

// `fileName` with "." + `extension` when its last part has no extension
// (and an extension is given).
std::string AddDefaultExtension(const std::string& fileName, const std::string& extension);
