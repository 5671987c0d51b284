#pragma once
// The functions every expression knows. Each checks its exact argument
// count and kinds first and gives rkError on any mismatch.
#include <string>

#include "engine/expressions/ev_elements.h"

class TQREvIfFunction : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

class TQREvStrFunction : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

// A function of exactly one string argument giving a string.
class TQREvStringTransform : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;

 protected:
  virtual std::string Transform(const std::string& text) const = 0;
};

class TQREvUpperFunction : public TQREvStringTransform {
 protected:
  std::string Transform(const std::string& text) const override;
};

class TQREvLowerFunction : public TQREvStringTransform {
 protected:
  std::string Transform(const std::string& text) const override;
};

class TQREvPrettyFunction : public TQREvStringTransform {
 protected:
  std::string Transform(const std::string& text) const override;
};

class TQREvTimeFunction : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

class TQREvDateFunction : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

class TQREvCopyFunction : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

class TQREvFormatNumericFunction : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

class TQREvTrue : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

class TQREvFalse : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

class TQREvTypeOfFunction : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

class TQREvIntFunction : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

class TQREvFracFunction : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

class TQREvSQRTFunction : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

class TQREvDivFunction : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

// Aggregates gather one value per evaluation while the list's Aggreg is set.
class TQREvSumFunction : public TQREvElementFunction {
 public:
  TQREvSumFunction() { IsAggreg = true; }
  void Aggregate() override;
  void Calculate(TQREvResult& result) override;
  void Reset() override;

 protected:
  TQREvResult Total;
  bool HasValue = false;
};

class TQREvAverageFunction : public TQREvSumFunction {
 public:
  void Aggregate() override;
  void Calculate(TQREvResult& result) override;
  void Reset() override;

 private:
  Integer Count = 0;
  TQREvResult Average;
};

// MAX and MIN: the first value is kept, a later one of a comparable kind
// replaces it when it is more extreme.
class TQREvExtremeFunction : public TQREvElementFunction {
 public:
  TQREvExtremeFunction() { IsAggreg = true; }
  void Aggregate() override;
  void Calculate(TQREvResult& result) override;
  void Reset() override;

 protected:
  // True when `candidate` should replace `stored` of the same kind (not error).
  virtual bool Replaces(const TQREvResult& candidate, const TQREvResult& stored) const = 0;

 private:
  TQREvResult Extreme;
  bool HasValue = false;
};

class TQREvMaxFunction : public TQREvExtremeFunction {
 protected:
  bool Replaces(const TQREvResult& candidate, const TQREvResult& stored) const override;
};

class TQREvMinFunction : public TQREvExtremeFunction {
 protected:
  bool Replaces(const TQREvResult& candidate, const TQREvResult& stored) const override;
};

// COUNT counts the gathering evaluations; it takes no arguments.
class TQREvCountFunction : public TQREvElementFunction {
 public:
  TQREvCountFunction() { IsAggreg = true; }
  void Value(TQRFiFo& fifo, TQREvResult& result) override;
  void Reset() override { Count = 0; }

 private:
  Integer Count = 0;
};
