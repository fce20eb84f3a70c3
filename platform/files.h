#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sumlark {

// Wide, because a user's folder may have a name that GBK can't spell.
using FilePath = std::wstring;

using Bytes = std::span<const std::byte>;

// Creates or replaces the file, sharing it with nobody meanwhile.
bool WriteBytesToFile(const FilePath& path, Bytes bytes);

// Whether the file can be read and holds these bytes and nothing else.
bool FileHoldsBytes(const FilePath& path, Bytes bytes);

// Ends in a backslash.
std::optional<FilePath> TemporaryFolder();

// Data linked into the program's own file. A name that isn't there is a fatal error.
Bytes ResourceBytes(std::string_view name);

} // namespace sumlark
