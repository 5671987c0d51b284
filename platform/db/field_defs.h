#pragma once
// Field definitions: what a dataset's table or query offers, read from the
// database; fields are made from them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/field_type.h"

class TComponent;
class TDataSet;
class TField;

class TFieldDef {
 public:
  TFieldDef(TDataSet* dataSet, std::string name, TFieldType type, int size, int precision, bool required, int fieldNo)
      : dataSet_(dataSet), name_(std::move(name)), dataType_(type), size_(size), precision_(precision),
        required_(required), fieldNo_(fieldNo) {}

  const std::string& Name() const { return name_; }
  TFieldType DataType() const { return dataType_; }
  int Size() const { return size_; }
  int Precision() const { return precision_; }
  bool Required() const { return required_; }
  int FieldNo() const { return fieldNo_; }
  // A new field of the class for the type, owned by `owner`, joined to
  // the dataset.
  TField* CreateField(TComponent* owner) const;

 private:
  TDataSet* dataSet_;
  std::string name_;
  TFieldType dataType_;
  int size_;
  int precision_;
  bool required_;
  int fieldNo_;
};

class TFieldDefs {
 public:
  explicit TFieldDefs(TDataSet* dataSet) : dataSet_(dataSet) {}
  TFieldDefs(const TFieldDefs&) = delete;
  TFieldDefs& operator=(const TFieldDefs&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EListError for a bad index.
  TFieldDef& Items(int index) const;
  TFieldDef& operator[](int index) const { return Items(index); }
  // Case-insensitive; -1 / null when absent; Find raises EDatabaseError.
  int IndexOf(std::string_view name) const;
  TFieldDef* FindDef(std::string_view name) const;
  TFieldDef& Find(std::string_view name) const;
  // Reads the definitions from the database, also while the dataset is
  // closed; they stay after it closes.
  void Update();
  bool Updated() const { return updated_; }

  void Clear();
  TFieldDef& Add(const std::string& name, TFieldType type, int size, int precision, bool required);

 private:
  TDataSet* dataSet_;
  std::vector<std::unique_ptr<TFieldDef>> items_;
  bool updated_ = false;
  friend class TDataSet;
};
