/*
 * Holds the table that turns a function name into a new expression element. Registration appends
 * entries to the one global library, and GetFunction looks a name up and calls the factory stored
 * with it. The library has to be created before the first registration.
 */
#include "engine/expressions/function_library.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/exceptions.h"

std::unique_ptr<TQRFunctionLibrary> FunctionLibrary;
char ArgSeparator = ',';

namespace {

// Changes only a to z, independent of the locale; other bytes, such as those of UTF-8 sequences,
// must match exactly.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameTextAscii(const std::string& a, const std::string& b) {
  // The size test comes first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

}  // namespace

void TQRLibrary::Add(TQREvElementClass item, std::string name, std::string description, std::string vendor,
                     std::string data) {
  auto entry = std::make_unique<TQRLibraryEntry>();
  entry->Description = std::move(description);
  entry->Data = std::move(data);
  entry->Item = item;
  entry->Name = std::move(name);
  entry->Vendor = std::move(vendor);
  // Entries are held by pointer, so one obtained from GetEntry stays valid while later additions
  // grow the vector.
  entries_.push_back(std::move(entry));
}

const TQRLibraryEntry* TQRLibrary::GetEntry(int index) const {
  return index >= 0 && index < Count() ? entries_[static_cast<std::size_t>(index)].get() : nullptr;
}

int TQRLibrary::IndexOf(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    if (SameTextAscii(entries_[static_cast<std::size_t>(i)]->Name, name)) return i;
  }
  return -1;
}

std::unique_ptr<TQREvElement> TQRFunctionLibrary::GetFunction(const std::string& name) const {
  const int index = IndexOf(name);
  // An unknown name yields an element too, so the caller needs no null check for it.
  if (index < 0) return std::make_unique<TQREvElementError>();
  return GetEntry(index)->Item();
}

void RegisterQRFunction(TQREvElementClass functionClass, std::string name, std::string description, std::string vendor,
                        std::string data) {
  if (!FunctionLibrary) throw Exception("The function library has not been created");
  FunctionLibrary->Add(functionClass, std::move(name), std::move(description), std::move(vendor), std::move(data));
}

void DoneFunctionLibrary() { FunctionLibrary.reset(); }
