#pragma once
// Temporary files: unique names made by mkstemp, mode 0600, in the system
// temporary folder ($TMPDIR, else /tmp) unless another folder is given.
#include <string>

// $TMPDIR when it names a folder, else "/tmp"; no trailing separator.
std::string TempDirectory();

// Creates <folder>/<prefix>XXXXXX<extension> exclusively with mode 0600 and
// returns its open descriptor; `fileName` receives the name. An empty
// folder means TempDirectory(). Raises EFCreateError
// "Cannot create file <name>. <reason>".
int CreateUniqueFile(const std::string& folder, const std::string& prefix, const std::string& extension,
                     std::string& fileName);

// As CreateUniqueFile, but returns -1 with errno set instead of raising.
int TryCreateUniqueFile(const std::string& folder, const std::string& prefix, const std::string& extension,
                        std::string& fileName);

// Creates an empty temporary file and returns its name; the caller removes it.
std::string CreateTempFile(const std::string& prefix = "FOL", const std::string& extension = "");

// Owns a new empty temporary file and deletes it when it goes, unless Keep
// was called.
class TTempFile {
 public:
  explicit TTempFile(const std::string& prefix = "FOL", const std::string& extension = "",
                     const std::string& folder = "");
  ~TTempFile();
  TTempFile(TTempFile&& other) noexcept;
  TTempFile& operator=(TTempFile&& other) noexcept;
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;

  const std::string& FileName() const { return fileName_; }
  // Leaves the file in place; the caller owns it from now on.
  void Keep() { fileName_.clear(); }

 private:
  void Remove() noexcept;
  std::string fileName_;
};
