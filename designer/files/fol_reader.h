#pragma once
// TFolReader: the component reader every report, datamodule and clipboard
// read goes through. A name taken in the owner becomes the class's default
// name; each reader error is put to the user, who may skip the faulty
// property (OK) or stop the read (Cancel).
#include <string>

#include "platform/classes/reader.h"

class TFolReader : public TReader {
 public:
  // 4096 for files, 256 for the clipboard.
  TFolReader(TStream& stream, int bufferSize);

  // A component read into an owner that already holds another one of that
  // name is named after its class without the first letter and the first
  // free number (QRLabel3 into an owner with QRLabel3 becomes QRLabel1).
  static void HandleSetName(TReader& reader, TComponent* component, std::string& name);
  // An OK/Cancel box with caption "???" and the message ("To Long" from 512
  // characters on); OK handles the error.
  static void HandleError(TReader& reader, const std::string& message, bool& handled);
};
