#pragma once
// What the dynamic loader trusts in a shared object before it maps it: a file that is cut short
// or is not made for this machine is refused here, so that loading it cannot crash the program
// (a segment that reaches past the end of the file is mapped anyway and faults when touched).
#include <cstdint>
#include <span>
#include <string>

enum class ElfProblem
{
    None,
    Unreadable,        // the file cannot be opened or read, or is not a plain file
    TooShort,          // shorter than the file header
    NotElf,            // wrong magic
    WrongClass,        // not a 64-bit object
    WrongEncoding,     // not in this machine's byte order
    WrongVersion,      // unknown format version
    NotSharedObject,   // an executable, an object file, a core file
    WrongMachine,      // made for another processor
    BadProgramHeaders, // program header table missing, of the wrong entry size or outside the file
    SegmentBeyondEnd,  // a segment's bytes reach past the end of the file, or none is loadable
    BadSectionHeaders, // section header table of the wrong entry size or outside the file
};

// Checks `file`, the whole content of a shared object. Reads nothing outside the span, whatever
// it holds.
ElfProblem CheckLoadableElf(std::span<const unsigned char> file);

// The same check from the file's first bytes and its size: `head` must reach as far as the program
// header table does when that table lies inside the file. Reads nothing outside `head`.
ElfProblem CheckLoadableElfHead(std::span<const unsigned char> head, std::uint64_t fileSize);

// Checks the file at `path`, reading only its headers: a large library is not read whole to be
// checked, since the loader maps it and the program touches only what it uses.
ElfProblem CheckLoadableElfFile(const std::string& path);
