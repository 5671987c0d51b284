#pragma once
// The text form of the settings store's files (UTF-8, LF line ends):
//
//   Folian settings 1
//   [Software/Veltrane/Folian/Config]
//   S DefCharSet=DEFAULT_CHARSET
//   I Count=3
//
// A "[...]" line opens a key by its path from the root, key names separated
// by "/"; the lines after it are its values, "S" for text and "I" for a
// 32-bit integer, the empty name being the key's default value. Names and
// texts are escaped so that any text comes back exactly: \\ \n \r \t \xHH
// for the other control bytes, \/ in key names and \= in value names.
#include <memory>
#include <string>
#include <string_view>

#include "platform/registry/key_tree.h"

std::string KeyStoreToText(const RegKey& root);

// The keys of the text; an empty text is an empty store. Raises
// ERegistryException naming the line when the text is damaged.
std::unique_ptr<RegKey> KeyStoreFromText(std::string_view text);
