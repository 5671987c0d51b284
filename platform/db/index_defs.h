#pragma once
// Index definitions of a table: entry 0 is the primary key (when the
// table has one), then the other indexes by name.
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/set.h"

class TTable;

enum TIndexOption { ixPrimary, ixUnique };
using TIndexOptions = TSet<TIndexOption>;

class TIndexDef {
 public:
  TIndexDef(std::string name, std::string fields, TIndexOptions options)
      : name_(std::move(name)), fields_(std::move(fields)), options_(options) {}
  // The primary key's name is empty.
  const std::string& Name() const { return name_; }
  // The index's fields, ";" separated.
  const std::string& Fields() const { return fields_; }
  TIndexOptions Options() const { return options_; }

 private:
  std::string name_;
  std::string fields_;
  TIndexOptions options_;
};

class TIndexDefs {
 public:
  explicit TIndexDefs(TTable* table) : table_(table) {}
  TIndexDefs(const TIndexDefs&) = delete;
  TIndexDefs& operator=(const TIndexDefs&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EListError for a bad index.
  const TIndexDef& Items(int index) const;
  const TIndexDef& operator[](int index) const { return Items(index); }
  // Case-insensitive; -1 when absent.
  int IndexOf(std::string_view name) const;
  // Reads the table's indexes, also while the table is closed.
  void Update();
  void Clear() { items_.clear(); }
  void Add(TIndexDef def) { items_.push_back(std::move(def)); }

 private:
  TTable* table_;
  std::vector<TIndexDef> items_;
};
