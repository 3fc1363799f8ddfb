// Store values as short text, for stores that can only keep strings (the browser's).
#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

using StoredValue = std::variant<int, float>;

// "i:42" or "f:61.25"; a float reads back bit for bit.
std::string EncodeStoredValue(const StoredValue& v);
// Nothing for text this store did not write; out-of-range numbers are clamped
// as the SQLite store clamps an edited file.
std::optional<StoredValue> DecodeStoredValue(const std::string& text);

// Entries as "key\nvalue\n" lines, as the page hands them over: the values this
// store wrote go into *values, the keys of any others into *ignored.
void DecodeStoredEntries(const std::string& text, std::map<std::string, StoredValue>* values,
                         std::vector<std::string>* ignored);

}  // namespace rt
