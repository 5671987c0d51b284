/*
 * Builds the complete file in memory, the header first and then the component stream or its text
 * form, and passes the bytes to one atomic write. An exception while streaming therefore comes
 * before the target is touched.
 */
#include "designer/files/root_file_writer.h"

#include <string_view>

#include "designer/files/file_hooks.h"
#include "designer/files/modified_tag.h"
#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "platform/rtl/atomic_file.h"

void WriteRootFile(TComponent* root, const std::string& fileName, const std::function<void(TStream&)>& writeHeader,
                   bool text) {
  // Cleared before any content is made, so that the stream is written from a root without the
  // mark.
  SetModifiedTag(root, false);
  try {
    WithSaveProgress([&] {
      TMemoryStream content;
      if (writeHeader) writeHeader(content);
      if (text) {
        TMemoryStream binary;
        WriteComponentStream(binary, root);
        binary.SetPosition(0);
        // The text goes behind the header that `content` already holds.
        ObjectBinaryToText(binary, content);
      } else {
        WriteComponentStream(content, root);
      }
      const std::vector<Byte>& bytes = content.Bytes();
      WriteFileAtomically(fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    });
  } catch (...) {
    SetModifiedTag(root, true);
    throw;
  }
}
