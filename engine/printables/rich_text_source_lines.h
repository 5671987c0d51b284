#pragma once
// The streamed Lines of a rich-text printable: the rich edit's text as RTF
// source, one line of the source per item, so that formatting survives
// saving and loading. Lines given to it (a stream being read) are loaded
// again as a whole when the update ends: as rich text when they are RTF,
// as plain text (one paragraph per line) otherwise, as older files hold.
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/string_list.h"

class TCustomRichEdit;

class TRichTextSourceLines : public TStrings {
 public:
  explicit TRichTextSourceLines(TCustomRichEdit& richEdit) : richEdit_(richEdit) {}

  // No lines while the text is empty.
  int Count() const override;
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;

 protected:
  void SetUpdateState(bool updating) override;

 private:
  const std::vector<std::string>& Source() const;
  void Change(const std::function<void(std::vector<std::string>&)>& edit);
  void Load(const std::vector<std::string>& lines);

  TCustomRichEdit& richEdit_;
  bool updating_ = false;
  std::vector<std::string> pending_;
  mutable std::vector<std::string> cached_;
  mutable unsigned cachedRevision_ = 0;
  mutable bool cacheValid_ = false;
};
