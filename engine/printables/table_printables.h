#pragma once
// The table printables: TQrHeader defines a ruled table's columns, colours
// and pens; each TQrLine draws one row per printed record with the
// header's grid; TQrFooter closes the table. Lines and footers follow their
// header's left edge and width and take every style from it. All three
// paint and print through one Draw.
#include <memory>
#include <string>
#include <vector>

#include "engine/model/printable.h"
#include "platform/graphics/pen_brush.h"

class TCanvas;
class TQrHeader;

FOLIAN_ENUM(TQrHeaderStyle, hsDefault, hsColor);

class TQRBaseHeader : public TQRPrintable {
  FOLIAN_CLASS(TQRBaseHeader, TQRPrintable)

 public:
  explicit TQRBaseHeader(TComponent* owner) : TQRPrintable(owner) {}
  // 100 x 20 pixels, aligned to its band.
  void AfterConstruction() override;
  // Tells the other tables of the owner that this one goes.
  void BeforeDestruction() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Print(Integer ofsX, Integer ofsY) override;
  // Realigns (guarded against re-entry).
  void AlignToBandNow() override;
  // Realigns when the band's size changed; nothing else.
  void ReportNotification(TObject* sender, TQRNotifyOperation operation) override;
  void Unprepare() override;

  TQrHeader* Header() const { return header_; }

  // Paints in the design view (printing False: pixels, OfsX and OfsY 0) or
  // prints on the page at the band's offsets.
  virtual void Draw(bool printing, TCanvas& canvas, Integer ofsX, Integer ofsY);
  virtual void UpdateDependents() {}
  virtual void HeaderRemoved(TQrHeader* header) {}
  virtual void Realign() {}

 protected:
  void Paint() override;
  void StoreHeader(TQrHeader* header);

 private:
  bool aligning_ = false;
  TQrHeader* header_ = nullptr;
};

class TQrHeader : public TQRBaseHeader {
  FOLIAN_CLASS(TQrHeader, TQRBaseHeader)

 public:
  explicit TQrHeader(TComponent* owner);
  ~TQrHeader() override;
  // ColumnColor1, ColumnColor2, ColumnColors, Columns, HeaderColor,
  // HeaderStyle, LineColor1, LineColor2, LineColors, LineHorz,
  // LineHorzPen, LineVert, LineVertPen.
  static void DefineClass(TPropertyBuilder<TQrHeader>& p);

  void Draw(bool printing, TCanvas& canvas, Integer ofsX, Integer ofsY) override;
  // Realigns and repaints every line and footer of the owner that names it.
  void UpdateDependents() override;
  // Sits on the band's bottom edge.
  void Realign() override;

  // Boundaries in percent of the width, separated by ";". Read with "." or
  // "," as the decimal separator; an item that is no number counts as 0.
  const std::string& Columns() const { return columns_; }
  void SetColumns(const std::string& value);
  // Items of Columns + 1.
  Integer ColumnEdgeCount() const;
  // Boundary i in the header's pixels: 0, then each item, then the width.
  Integer ColumnEdge(Integer i) const;
  // ColumnColor1 for odd i, ColumnColor2 for even i.
  TColor ColumnColorOf(Integer i) const;
  // The alternating row colour of the next printed row, starting with
  // LineColor2; it is not reset between runs.
  TColor NextLineColor();

  bool LineHorz() const { return lineHorz_; }
  void SetLineHorz(bool value);
  bool LineVert() const { return lineVert_; }
  void SetLineVert(bool value);
  TColor LineColor1() const { return lineColor1_; }
  void SetLineColor1(TColor value);
  TColor LineColor2() const { return lineColor2_; }
  void SetLineColor2(TColor value);
  TColor ColumnColor1() const { return columnColor1_; }
  void SetColumnColor1(TColor value);
  TColor ColumnColor2() const { return columnColor2_; }
  void SetColumnColor2(TColor value);
  // LineColors and ColumnColors exclude each other.
  bool LineColors() const { return lineColors_; }
  void SetLineColors(bool value);
  bool ColumnColors() const { return columnColors_; }
  void SetColumnColors(bool value);
  TQrHeaderStyle HeaderStyle() const { return headerStyle_; }
  void SetHeaderStyle(TQrHeaderStyle value);
  TColor HeaderColor() const { return headerColor_; }
  void SetHeaderColor(TColor value);
  TPen* LineVertPen() const { return linePens_[0].get(); }
  TPen* LineHorzPen() const { return linePens_[1].get(); }
  // 0: LineVertPen, 1: LineHorzPen.
  void SetLinePen(int index, TPen* value);

 private:
  void Changed();
  // Stores a changed value, then realigns the dependents and repaints.
  template <typename V>
  void Change(V& field, const V& value);
  std::vector<Extended> ColumnItems() const;

  bool lineHorz_ = true;
  bool lineVert_ = true;
  TColor lineColor1_ = 0xFFFFFF;
  TColor lineColor2_ = 0xFFFFFF;
  TColor columnColor1_ = 0xFFFFFF;
  TColor columnColor2_ = 0xFFFFFF;
  bool lineColors_ = false;
  bool columnColors_ = false;
  TQrHeaderStyle headerStyle_ = hsDefault;
  TColor headerColor_ = 0xFFFFFF;
  std::unique_ptr<TPen> linePens_[2];
  std::string columns_ = "50";
  Integer lineColorTurn_ = 1;
};

// A row or footer of a header's table.
class TQrTableRow : public TQRBaseHeader {
  FOLIAN_CLASS(TQrTableRow, TQRBaseHeader)

 public:
  explicit TQrTableRow(TComponent* owner) : TQRBaseHeader(owner) {}
  // Header.
  static void DefineClass(TPropertyBuilder<TQrTableRow>& p);
  // Takes the header's left and width (and the band's height) unless loading.
  void SetHeader(TQrHeader* value);
  void HeaderRemoved(TQrHeader* header) override;

 protected:
  // The row: fill, column strips, rules and the header frame's sides.
  void DrawRow(bool printing, TCanvas& canvas, Integer ofsX, Integer ofsY, bool closing);
};

class TQrLine : public TQrTableRow {
  FOLIAN_CLASS(TQrLine, TQrTableRow)

 public:
  explicit TQrLine(TComponent* owner) : TQrTableRow(owner) {}
  // AutoColumns (a command: reads False, never stored), ColumnLeft.
  static void DefineClass(TPropertyBuilder<TQrLine>& p);

  void Draw(bool printing, TCanvas& canvas, Integer ofsX, Integer ofsY) override;
  // The band's full height, the header's left and width.
  void Realign() override;

  // Sets the header's Columns from where the other printables of the band
  // start (the value itself is not used).
  void SetAutoColumns(bool value);
  Integer ColumnLeft() const { return columnLeft_; }
  // Negative values are ignored.
  void SetColumnLeft(Integer value);

 private:
  Integer columnLeft_ = 4;
};

class TQrFooter : public TQrTableRow {
  FOLIAN_CLASS(TQrFooter, TQrTableRow)

 public:
  explicit TQrFooter(TComponent* owner) : TQrTableRow(owner) {}
  // Like a line, with the header frame's bottom side.
  void Draw(bool printing, TCanvas& canvas, Integer ofsX, Integer ofsY) override;
  // Top 0 on its band, the header's left and width, its own height.
  void Realign() override;
};

// The column boundaries given by printables starting at `lefts` (pixels,
// in the band's order) in a line at `lineLeft` of `lineWidth`: the first
// gives none; the rest sorted, three decimals with ".", joined by ";".
std::string AutoColumnsText(const std::vector<Integer>& lefts, Integer lineLeft, Integer lineWidth,
                            Integer columnLeft);
