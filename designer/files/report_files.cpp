/*
 * Writes and reads report files made of a header, a list of linked datamodules and the root's
 * component stream. Reading runs strictly from front to back: the header tells how the list is
 * laid out, the listed datamodules are loaded through the hook, and only then is the root read,
 * because its references need them to exist. The text flag, taken from the file name when a file
 * is read or written by name, selects the form of the component stream. Binary data without the
 * current header leaves the root marked as modified.
 */
#include "designer/files/report_files.h"

#include <cstring>

#include "designer/files/data_module_link.h"
#include "designer/files/data_module_list.h"
#include "designer/files/file_hooks.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/fol_reader.h"
#include "designer/files/modified_tag.h"
#include "designer/files/root_file_writer.h"
#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "platform/controls/application.h"
#include "platform/rtl/regular_file.h"
#include "platform/rtl/string_utils.h"

namespace {

// The array's size includes the terminating zero, which does not go into the file.
constexpr std::size_t kHeaderLength = sizeof kReportFileHeader - 1;  // 13
constexpr std::size_t kHeaderStemLength = 11;                        // "Folian File"

enum class THeaderKind { None, Old, Current };

// Leaves the stream where the next step has to start: back at 0 when there is no header, since the
// bytes read then belong to the component stream, otherwise behind the header. The first 11 bytes
// decide whether there is a header at all, and the full 13 whether it is the current one.
THeaderKind ReadHeader(TStream& stream) {
  char header[kHeaderLength] = {};
  const Int64 got = stream.Read(header, kHeaderLength);
  if (got < static_cast<Int64>(kHeaderStemLength) || std::memcmp(header, kReportFileHeader, kHeaderStemLength) != 0) {
    stream.SetPosition(0);
    return THeaderKind::None;
  }
  if (got == static_cast<Int64>(kHeaderLength) && std::memcmp(header, kReportFileHeader, kHeaderLength) == 0)
    return THeaderKind::Current;
  return THeaderKind::Old;
}

void WriteDataModuleList(TStream& stream, TComponent* root, bool text) {
  stream.WriteString(std::string(kReportFileHeader, kHeaderLength));
  if (text) stream.WriteString(kListLineEnd);
  for (int i = 0; i < root->ComponentCount(); ++i) {
    auto* link = dynamic_cast<TFolDataModuleLink*>(root->Components(i));
    if (link == nullptr || link->DataModule() == nullptr) continue;
    // A linked datamodule of another class has no file of its own to name, so it is listed with an
    // empty file name. The pair still does not end the list as long as the datamodule has a name.
    auto* fileModule = dynamic_cast<TFolDataModule*>(link->DataModule());
    WriteListPair(stream, {link->DataModule()->Name(), fileModule != nullptr ? fileModule->FileName : ""}, text);
  }
  WriteListPair(stream, {}, text);
}

void ReadCurrentList(TStream& stream, bool text) {
  // ReadHeader stops before the 0A 0D of the header line. Without this read that line end would
  // count as an empty first name, and every later item would move by one place.
  if (text) ReadListLine(stream);  // the rest of the header line
  for (;;) {
    const TDataModulePair pair = ReadListPair(stream, text);
    if (pair.Empty()) return;
    LoadListedDataModule(pair.name, pair.fileName);
  }
}

// Only peeks: the position is put back, so the caller goes on from the same byte. Data shorter
// than the signature gives false.
bool StartsWithSignature(TStream& stream) {
  const Int64 start = stream.Position();
  char signature[sizeof kFilerSignature] = {};
  const Int64 got = stream.Read(signature, sizeof signature);
  stream.SetPosition(start);
  return got == static_cast<Int64>(sizeof signature) && std::memcmp(signature, kFilerSignature, sizeof signature) == 0;
}

void ReadRoot(TComponent* root, TStream& stream) {
  TFolReader reader(stream, 4096);
  reader.ReadRootComponent(root);
}

void ReadTextRoot(TComponent* root, TStream& stream) {
  TMemoryStream binary;
  ObjectTextToBinary(stream, binary);
  // The conversion leaves the position at the end of what it wrote, and the reader would find no
  // data there.
  binary.SetPosition(0);
  ReadRoot(root, binary);
}

// Old binary files may hold a plain stream or one inside a resource
// header; which one is told by the signature, so that nothing is read twice
// into the same root. Both go through TFolReader, so every reader error is
// put to the user.
void ReadOldBinaryRoot(TComponent* root, TStream& stream) {
  if (!StartsWithSignature(stream)) ReadResHeader(stream);
  ReadRoot(root, stream);
}

}  // namespace

bool IsTextReportName(const std::string& fileName) {
  // The length is tested first because size() - 3 would wrap round to a huge offset for a shorter
  // name.
  return fileName.size() >= 3 && SameText(std::string_view(fileName).substr(fileName.size() - 3), "FTX");
}

void WriteReportFile(TComponent* root, const std::string& fileName) {
  if (root == nullptr) throw EInvalidOperation("No report given to write to " + fileName);
  if (fileName.empty()) throw EFCreateError("Cannot save the report " + root->Name() + ". It has no file name");
  const bool text = IsTextReportName(fileName);
  // The lambda holds `root` and `text` by reference, which works because WriteRootFile calls it
  // before it returns.
  WriteRootFile(root, fileName, [&](TStream& stream) { WriteDataModuleList(stream, root, text); }, text);
}

void ReadReportFile(TComponent* root, const std::string& fileName) {
  if (root == nullptr) throw EInvalidOperation("No report given to read " + fileName + " into");
  TMemoryStream stream;
  // The whole file is in memory before the root is touched, so a file that cannot be loaded leaves
  // the root as it was.
  LoadRegularFile(fileName, kLongestDocumentFile, stream);
  ReadReportStream(root, stream, IsTextReportName(fileName));
}

void ReadReportStream(TComponent* root, TStream& stream, bool text) {
  const THeaderKind kind = ReadHeader(stream);
  TFolDataModule* oldListed = nullptr;
  if (kind == THeaderKind::Old) {
    const TDataModulePair pair = ReadListPair(stream, false);
    oldListed = LoadListedDataModule(pair.name, pair.fileName);
  } else if (kind == THeaderKind::Current) {
    ReadCurrentList(stream, text);
  }

  if (text) {
    // In each branch the modified mark is set after the read, so it holds whatever the read did to
    // the root's Tag. If the read raises, the mark is not changed here.
    ReadTextRoot(root, stream);
    SetModifiedTag(root, false);
  } else if (kind == THeaderKind::Current) {
    ReadRoot(root, stream);
    SetModifiedTag(root, false);
  } else {
    ReadOldBinaryRoot(root, stream);
    // A binary file in an older layout counts as modified from the start, though nobody has edited
    // it.
    SetModifiedTag(root, true);
  }

  // The link ties the datamodule of an old header to the root. WriteDataModuleList collects such
  // links, so the next save puts the datamodule into the list.
  if (oldListed != nullptr) Create<TFolDataModuleLink>(root)->SetDataModule(oldListed);
}

// Null covers three cases: an empty pair, a datamodule of that name that is already there, and a
// hook that loaded nothing or is not set.
TFolDataModule* LoadListedDataModule(const std::string& name, const std::string& fileName) {
  if (name.empty() && fileName.empty()) return nullptr;
  if (dynamic_cast<TFolDataModule*>(Application->FindComponent(name)) != nullptr) return nullptr;
  TFolDataModule* loaded = nullptr;
  if (LoadDataModuleHook) LoadDataModuleHook(Application, "", name, fileName, loaded);
  return loaded;
}
