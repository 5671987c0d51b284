/*
 * Checks that LoadRegularFile fills a memory stream from a regular file within a size limit and
 * refuses everything else with EFOpenError. The refusals run through a table whose entries create
 * an obstacle, give the path to open and name the expected reason. After each refusal in the table
 * the stream must still be empty.
 */
#include "platform/rtl/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "tests/support/test_environment.h"

namespace {

namespace fs = std::filesystem;

class RegularFileTest : public ::testing::Test {
 protected:
  folian::test::TempDir dir;
  std::string PathOf(const std::string& name) const { return (dir / name).string(); }
};

TEST_F(RegularFileTest, ARegularFileIsReadWholeUpToTheLimit) {
  // Nine characters and a zero byte make exactly 10, so a file as long as the limit is still
  // accepted.
  std::ofstream(PathOf("report.ftx"), std::ios::binary) << std::string("ten bytes\0", 10);
  TMemoryStream stream;
  // Longer than the file, so a load that failed to cut the stream would leave a tail of this text.
  stream.WriteString("old contents, longer than the file");
  LoadRegularFile(PathOf("report.ftx"), 10, stream);
  EXPECT_EQ(stream.ToString(), std::string("ten bytes\0", 10));
  // The stream is rewound, ready to be read from its first byte.
  EXPECT_EQ(stream.Position(), 0);
}

// Each of these once blocked the program for good or read gigabytes
// before the error.
TEST_F(RegularFileTest, WhatIsNoRegularFileOrTooLargeIsRefusedWithoutWaiting) {
  struct Case {
    std::string name;
    // May ignore the path it receives, as the device entry does, so the test opens what it
    // returns.
    std::function<std::string(const std::string& path)> make;  // gives the path to open
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a FIFO without writer",
       [](const std::string& path) {
         // A plain open for reading would wait here until some writer came.
         EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
         return path;
       },
       "It is not a regular file"},
      {"a device", [](const std::string&) { return std::string("/dev/zero"); }, "It is not a regular file"},
      {"a folder",
       [](const std::string& path) {
         fs::create_directory(path);
         return path;
       },
       "It is a folder"},
      {"a sparse file of 3 GB",
       [](const std::string& path) {
         std::ofstream{path};
         // Growing the file writes no data, so 3 GB take hardly any disk space. The wide type is
         // needed because 3 shifted by 30 overflows a 32-bit int.
         fs::resize_file(path, std::uintmax_t{3} << 30);
         return path;
       },
       "It is larger than 64 MB"},
      {"a missing file", [](const std::string& path) { return path; }, "No such file or directory"},
  };
  for (const Case& c : cases) {
    const std::string path = c.make(PathOf("listed.fdm"));
    TMemoryStream stream;
    std::string message = "(no exception)";
    try {
      LoadRegularFile(path, kLongestDocumentFile, stream);
    } catch (const EFOpenError& e) {
      message = e.Message();
    }
    EXPECT_EQ(message, "Cannot open file " + path + ". " + c.reason) << c.name;
    EXPECT_EQ(stream.Size(), 0) << c.name;
    // Frees the name for the next entry. It removes the name in the folder and not path, which may
    // be the device; a name that was never created is no error.
    fs::remove(PathOf("listed.fdm"));
  }
  TMemoryStream stream;
  EXPECT_THROW(LoadRegularFile("", kLongestDocumentFile, stream), EFOpenError);
}

TEST_F(RegularFileTest, AFileOneByteOverTheLimitIsRefused) {
  std::ofstream(PathOf("report.frp"), std::ios::binary) << "eleven byte";
  TMemoryStream stream;
  EXPECT_THROW(LoadRegularFile(PathOf("report.frp"), 10, stream), EFOpenError);
}

}  // namespace
