#pragma once
// The registry of expression functions. The parser knows a function only by
// its entry here: a name, the element class that computes it, and the texts
// the expression builder lists.
#include <memory>
#include <string>
#include <vector>

#include "engine/expressions/ev_elements.h"

// An element class: makes a new element of that class.
using TQREvElementClass = std::unique_ptr<TQREvElement> (*)();

template <typename T>
std::unique_ptr<TQREvElement> NewElementOf() {
  return std::make_unique<T>();
}

struct TQRLibraryEntry {
  // The syntax, a "|", then the help text.
  std::string Description;
  // A category digit (1 date and time, 2 maths, 3 statistics, 4 database,
  // 5 logic, 6 information, 7 other), then one letter per argument
  // (N number, S string, B Boolean, V any kind).
  std::string Data;
  TQREvElementClass Item = nullptr;
  std::string Name;
  std::string Vendor;
};

class TQRLibrary {
 public:
  virtual ~TQRLibrary() = default;

  // Appends an entry; a name may be registered more than once, and lookup
  // finds its first entry.
  void Add(TQREvElementClass item, std::string name, std::string description, std::string vendor, std::string data);
  int Count() const { return static_cast<int>(entries_.size()); }
  // The entry at `index`, or nullptr when there is none.
  const TQRLibraryEntry* GetEntry(int index) const;
  // The index of the first entry of `name` (without regard to ASCII case), or -1.
  int IndexOf(const std::string& name) const;

 private:
  std::vector<std::unique_ptr<TQRLibraryEntry>> entries_;
};

class TQRFunctionLibrary : public TQRLibrary {
 public:
  // A new element of the class registered under `name`, or a
  // TQREvElementError when there is none.
  std::unique_ptr<TQREvElement> GetFunction(const std::string& name) const;
};

// The one function library; made by InitFunctionLibrary.
extern std::unique_ptr<TQRFunctionLibrary> FunctionLibrary;
// The character between the arguments of a function call.
extern char ArgSeparator;

// Adds an entry to FunctionLibrary (which must exist).
void RegisterQRFunction(TQREvElementClass functionClass, std::string name, std::string description, std::string vendor,
                        std::string data);

// Start-up step: makes a fresh FunctionLibrary, sets the argument separator
// to "," and registers the built-in functions in their fixed order.
void InitFunctionLibrary();
// Shut-down step: frees FunctionLibrary.
void DoneFunctionLibrary();
