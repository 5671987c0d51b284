#pragma once
// The fixture of the rich-edit tests: the widget application (made before
// any test of this program touches the toolkit), a rich edit without a
// window, and a shown form to give it one.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/form.h"
#include "platform/richtext/rich_edit.h"

namespace folian::test {

class RichEditTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Puts the edit on a shown form, which gives it its window.
  void ShowOnForm();
  // Handles what is pending in the event loop.
  static void Pump();

  // The character format at a position.
  TRichTextCharFormat FormatAt(int position) const { return edit_->Document().CharFormat(position, 1); }
  TRichTextParaFormat ParagraphOf(int position) const { return edit_->Document().ParaFormat(position); }

  TObjectPtr<TForm> form_;  // declared first: it goes last
  TObjectPtr<TRichEdit> edit_;
  int changes_ = 0;
  int selectionChanges_ = 0;
};

}  // namespace folian::test
