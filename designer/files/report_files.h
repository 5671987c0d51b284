#pragma once
// Report files: FTX (text) and FRP (binary), chosen by the file name alone.
// A file starts with "Folian File 3", the list of the datamodules the
// report links (so they are loaded before the stream refers to them), then
// the root's component stream. Older files without header or with an older
// header (one datamodule pair, always binary-encoded) are read too.
#include <string>

#include "platform/rtl/stream.h"

class TComponent;
class TFolDataModule;

inline constexpr char kReportFileHeader[] = "Folian File 3";

// The name ends in "FTX" (any case).
bool IsTextReportName(const std::string& fileName);

// Raises when writing fails (the old file then stays and the root stays
// modified), and for no root or an empty name.
void WriteReportFile(TComponent* root, const std::string& fileName);
// Reads a regular file of at most kLongestDocumentFile bytes into `root`.
// Raises when it cannot be opened or read, and for no root.
void ReadReportFile(TComponent* root, const std::string& fileName);
// ReadReportFile on data in memory (text or binary as given).
void ReadReportStream(TComponent* root, TStream& stream, bool text);

// The reader's step for one pair of the list: loads the datamodule through
// LoadDataModuleHook unless the application holds a datamodule of that
// name already. Returns the datamodule this call loaded, or null.
TFolDataModule* LoadListedDataModule(const std::string& name, const std::string& fileName);
