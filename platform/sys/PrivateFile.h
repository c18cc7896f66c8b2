#pragma once
// Files that only the user may read, written so that they are either whole or absent, even when
// the program or the machine stops in the middle.
#include <cstddef>
#include <string>
#include <string_view>

// Writes `content` to a new file "<stem><extension>" in `folder` (mode 0600): a temporary file in
// the same folder is written, flushed to the disk, then given its name, and the folder is flushed
// too. An existing file is never replaced: the name then becomes "<stem>-2<extension>", "-3", ...
// On success `path` holds the file's path and the result is empty; otherwise the result says why
// and nothing is left behind.
std::string WriteNewPrivateFile(const std::string& folder, const std::string& stem,
                                const std::string& extension, std::string_view content, std::string& path);

// Reads the regular file at `path` into `content` when it holds at most `limit` bytes; otherwise
// the result says why not (and `content` is empty).
std::string ReadSmallFile(const std::string& path, std::size_t limit, std::string& content);

// Removes the file at `path` and flushes its folder; the result says why it could not.
std::string RemoveFileDurably(const std::string& path);
