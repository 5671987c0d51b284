/*
 * Checks the text form of a RegKey tree, written by KeyStoreToText and parsed by KeyStoreFromText.
 * After a heading line, a key stands in brackets with "/" between its path parts, followed by its
 * values as S (string) or I (integer) lines. Damaged text must raise ERegistryException with a
 * message that tells the cause.
 */
#include "platform/registry/key_store_text.h"

#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"

namespace {

TEST(KeyStoreText, RoundTripsOddNamesAndEmptyKeys) {
  RegKey root;
  // The names contain the format's own marks and the value holds line breaks and control
  // characters, so this only survives if they are escaped.
  root.Add({"Soft/ware", "a=b", "[x]"}).SetValue("na=me\\", std::string("v\r\n\x01\x7f"));
  root.Add({"Empty"});
  // The lowest 32-bit value. It is written as a subtraction because 2147483648 does not fit an int
  // literal.
  root.Add({"Ints"}).SetValue("Min", Integer(-2147483647 - 1));
  root.SetValue("", std::string("root default"));

  const std::string text = KeyStoreToText(root);
  const auto back = KeyStoreFromText(text);
  EXPECT_EQ(KeyStoreToText(*back), text);
  RegKey* odd = back->Find({"soft/ware", "A=B", "[X]"});
  ASSERT_NE(odd, nullptr) << text;
  EXPECT_EQ(odd->Name(), "[x]");
  const RegValue* value = odd->FindValue("NA=ME\\");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->name, "na=me\\");
  EXPECT_EQ(std::get<std::string>(value->data), "v\r\n\x01\x7f");
  EXPECT_NE(back->Find({"Empty"}), nullptr);
  EXPECT_EQ(std::get<Integer>(back->Find({"Ints"})->FindValue("min")->data), -2147483647 - 1);
  EXPECT_EQ(std::get<std::string>(back->FindValue("")->data), "root default");
}

TEST(KeyStoreText, EmptyTextIsAnEmptyStore) {
  const auto root = KeyStoreFromText("");
  EXPECT_TRUE(root->SubKeys().empty());
  EXPECT_TRUE(root->Values().empty());
}

TEST(KeyStoreText, RefusesDamagedText) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"Other file\n", "line 1: not a settings file"},
      {"Folian settings 1\nS A=b\n", "line 2: a value before the first key"},
      {"Folian settings 1\n[K\n", "line 2: a key line must end"},
      {"Folian settings 1\n[A//B]\n", "empty key name"},
      {"Folian settings 1\n[K]\nS no equals\n", "missing \"=\""},
      {"Folian settings 1\n[K]\nI N=12x\n", "not a 32-bit integer"},
      {"Folian settings 1\n[K]\nI N=2147483648\n", "not a 32-bit integer"},
      {"Folian settings 1\n[K]\nS N=bad \\q\n", "unknown escape"},
      {"Folian settings 1\n[K]\nS N=\\x4\n", "bad \\x escape"},
      {"Folian settings 1\n[K]\nS N=end\\", "a backslash ends the line"},
      {"Folian settings 1\n[K]\nX N=1\n", "line 3: unknown line"},
  };
  // Each message is searched for its fragment. ADD_FAILURE, unlike FAIL, lets the remaining cases
  // run.
  for (const auto& c : cases) {
    try {
      KeyStoreFromText(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ERegistryException& e) {
      EXPECT_NE(e.Message().find(c.why), std::string::npos) << e.Message();
    }
  }
}

}  // namespace
