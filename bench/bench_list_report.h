#pragma once
// The list report the benchmarks run, on a form of its own over the
// generated table: a page header with a title, a column header with the
// field names, a detail of one data text per field, a page footer with the
// page number and, when asked, a summary of expressions. Its printables
// are transparent, so it draws texts only.
#include <string>
#include <vector>

#include "engine/model/band.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "engine/output/report_printer.h"
#include "engine/printables/db_text.h"
#include "engine/printables/expr_text.h"
#include "engine/printables/label.h"
#include "engine/printables/sys_data.h"
#include "engine/run/band_engine.h"
#include "platform/controls/form.h"
#include "platform/db/table.h"

namespace folian::bench {

// The layout, in 0.1 mm.
constexpr Integer kPageHeader = 100, kColumnHeader = 60, kDetail = 50, kPageFooter = 80, kSummary = 100;
constexpr Integer kMargin = 100, kPageWidth = 2100, kPageLength = 2970;
constexpr Integer kRowsPerPage = (kPageLength - 2 * kMargin - kPageHeader - kColumnHeader - kPageFooter) / kDetail;
constexpr const char* kListTitle = "Customer list";

struct ListColumn {
  const char* field;
  Integer left;  // from the left margin
};

// The four-column list: key, two texts and an amount.
inline const std::vector<ListColumn> kFourColumns = {{"Id", 0}, {"Name", 300}, {"City", 900}, {"Amount", 1500}};

struct ListSummaryText {
  const char* expression;
  Integer left;
};

class ListReport {
 public:
  ListReport(const std::string& alias, const std::vector<ListColumn>& columns,
             const std::vector<ListSummaryText>& summary = {})
      : form_(CreateUnique<TForm>(nullptr)) {
    form_->SetName("BenchForm");
    table_ = Create<TTable>(form_.get());
    table_->SetName("Bench");
    table_->SetDatabaseName(alias);
    table_->SetTableName("BENCH");
    report_ = Create<TQRReport>(form_.get());
    report_->SetName("QRReport");
    report_->SetParent(form_.get());
    report_->SetUnits(TQRUnit::Native);
    report_->Page()->SetPaperSize(TQRPaperSize::A4);
    report_->SetDataSet(table_);
    report_->SetShowProgress(false);

    Label(Band(rbPageHeader, kPageHeader), 0, kListTitle);
    TQRCustomBand* captions = Band(rbColumnHeader, kColumnHeader);
    TQRCustomBand* detail = Band(rbDetail, kDetail);
    for (const ListColumn& column : columns) {
      Label(captions, column.left, column.field);
      auto* text = Create<TQRDBText>(form_.get());
      text->SetTransparent(true);
      text->SetParent(detail);
      text->Size()->SetLeft(column.left);
      text->SetDataSet(table_);
      text->SetDataField(column.field);
    }
    auto* pageNumber = Create<TQRSysData>(form_.get());
    pageNumber->SetTransparent(true);
    pageNumber->SetParent(Band(rbPageFooter, kPageFooter));
    pageNumber->SetData(qrsPageNumber);
    pageNumber->SetPrefix("Page ");
    if (summary.empty()) return;
    TQRCustomBand* summaryBand = Band(rbSummary, kSummary);
    for (const ListSummaryText& text : summary) Expression(summaryBand, text.left, text.expression);
  }

  // One run into stored pages; the printer keeps them.
  void Run(TQRPrinter& printer) {
    table_->Open();
    report_->SetQRPrinter(&printer);
    CreateReport(*report_);
    report_->SetQRPrinter(nullptr);
    table_->Close();
  }
  TTable* Table() const { return table_; }
  TQRReport& Report() const { return *report_; }

 private:
  TQRCustomBand* Band(TQRBandType type, Integer height) {
    TQRBand* band = report_->CreateBand(type);
    band->Size()->SetHeight(height);
    return band;
  }
  void Label(TQRCustomBand* band, Integer left, const std::string& caption) {
    auto* label = Create<TQRLabel>(form_.get());
    label->SetTransparent(true);
    label->SetParent(band);
    label->Size()->SetLeft(left);
    label->SetCaption(caption);
  }
  void Expression(TQRCustomBand* band, Integer left, const std::string& expression) {
    auto* expr = Create<TQRExpr>(form_.get());
    expr->SetTransparent(true);
    expr->SetParent(band);
    expr->Size()->SetLeft(left);
    expr->SetMaster(report_);
    expr->SetExpression(expression);
  }

  TObjectPtr<TForm> form_;
  TTable* table_ = nullptr;
  TQRReport* report_ = nullptr;
};

}  // namespace folian::bench
