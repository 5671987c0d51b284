#pragma once
// Rich-text printables: TQRRichText prints the formatted text it holds (or
// that of a parent rich edit of the form), TQRDBRichText that of a memo or
// blob field. Both print through an owned rich edit's range output and, with
// AutoStretch, grow their band in steps of 5 mm, continuing in the next
// columns and pages with the first character not yet printed.
#include <memory>
#include <string>

#include "engine/model/printable.h"
#include "platform/richtext/rich_edit.h"

class TDataSet;
class TField;
class TRichTextSourceLines;

// The rich edit inside a rich-text printable; it shows the text in the
// design view.
class TQRRichEdit : public TCustomRichEdit {
  FOLIAN_CLASS(TQRRichEdit, TCustomRichEdit)

 public:
  explicit TQRRichEdit(TComponent* owner) : TCustomRichEdit(owner) {}
};

class TQRCustomRichText : public TQRPrintable {
  FOLIAN_CLASS(TQRCustomRichText, TQRPrintable)

 public:
  explicit TQRCustomRichText(TComponent* owner);
  ~TQRCustomRichText() override;
  // Alignment, AutoStretch, Color and Font (the rich edit's).
  static void DefineClass(TPropertyBuilder<TQRCustomRichText>& p);
  // 100 x 100 pixels, the rich edit inside.
  void AfterConstruction() override;
  // The rich edit keeps 1 pixel inside the control.
  void SetBounds(Integer left, Integer top, Integer width, Integer height) override;
  void SetAlignment(TAlignment value) override;
  void Print(Integer ofsX, Integer ofsY) override;

  bool AutoStretch() const { return autoStretch_; }
  void SetAutoStretch(bool value) { autoStretch_ = value; }
  TQRRichEdit* RichEdit() const { return richEdit_; }
  // The rich edit whose text prints: ParentRichEdit when set, else RichEdit.
  virtual TCustomRichEdit* PrintedEditor() const { return richEdit_; }

 protected:
  // The base look only: the rich edit inside shows the text.
  void Paint() override;

 private:
  TQRRichEdit* richEdit_;
  bool autoStretch_ = false;
};

class TQRRichText : public TQRCustomRichText {
  FOLIAN_CLASS(TQRRichText, TQRCustomRichText)

 public:
  explicit TQRRichText(TComponent* owner);
  ~TQRRichText() override;
  // Lines (the text as RTF source), ParentRichEdit.
  static void DefineClass(TPropertyBuilder<TQRRichText>& p);
  void Notification(TComponent* component, TOperation operation) override;

  // The rich edit's paragraphs.
  TStrings* Lines() const;
  // Into the rich edit, and into the parent rich edit when there is one.
  void SetLines(TStrings* value);
  // The streamed form of the text.
  TStrings* SourceLines() const;
  TCustomRichEdit* ParentRichEdit() const { return parentRichEdit_; }
  // Takes the parent's text.
  void SetParentRichEdit(TCustomRichEdit* value);
  TCustomRichEdit* PrintedEditor() const override;

 private:
  std::unique_ptr<TRichTextSourceLines> sourceLines_;
  TCustomRichEdit* parentRichEdit_ = nullptr;
};

class TQRDBRichText : public TQRCustomRichText {
  FOLIAN_CLASS(TQRDBRichText, TQRCustomRichText)

 public:
  explicit TQRDBRichText(TComponent* owner) : TQRCustomRichText(owner) {}
  // DataField, DataSet.
  static void DefineClass(TPropertyBuilder<TQRDBRichText>& p);
  void Notification(TComponent* component, TOperation operation) override;

  void Prepare() override;
  // Loads the field's text (rich or plain), then prints it.
  void Print(Integer ofsX, Integer ofsY) override;
  void Unprepare() override;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* value);
  const std::string& DataField() const { return dataField_; }
  void SetDataField(const std::string& value) { dataField_ = value; }
  TField* Field() const { return field_; }

 private:
  TField* field_ = nullptr;
  TDataSet* dataSet_ = nullptr;
  std::string dataField_;
};
