/*
 * Decides whether a file is a 64-bit shared object for this processor and byte order whose program
 * headers and loadable segments lie inside the file. CheckLoadableElfHead runs the checks in a
 * fixed order and returns the first problem it finds. CheckLoadableElf hands it a whole file.
 * CheckLoadableElfFile reads from disk only the header and the program header table, and passes
 * the real file size alongside.
 */
#include "platform/res/ElfCheck.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

// Only Elf64 records are read below, so a build with another pointer size is stopped at compile
// time.
static_assert(sizeof(void*) == 8, "the loader of this build takes 64-bit objects");

#if defined(__x86_64__)
constexpr std::uint16_t kOwnMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr std::uint16_t kOwnMachine = EM_AARCH64;
#elif defined(__riscv)
constexpr std::uint16_t kOwnMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr std::uint16_t kOwnMachine = EM_PPC64;
#else
#error "the processor of this build is not in the list"
#endif

// Compared with EI_DATA, so objects in the other byte order are refused.
constexpr unsigned char kOwnEncoding = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

// True when `count` entries of `entrySize` bytes from `offset` lie inside `fileSize` bytes.
bool TableFits(std::uint64_t offset, std::uint64_t count, std::uint64_t entrySize, std::uint64_t fileSize)
{
    // Divides instead of multiplying, so count * entrySize cannot overflow; entrySize must not be
    // zero. Example: offset 64, 3 entries of 56 bytes, a 200-byte file: (200 - 64) / 56 = 2, and 3
    // > 2 fails.
    return offset <= fileSize && count <= (fileSize - offset) / entrySize;
}

template <typename Record> Record ReadAt(std::span<const unsigned char> file, std::uint64_t offset)
{
    Record record;
    // memcpy avoids misaligned access; the caller must already have checked that sizeof(Record)
    // bytes at offset lie inside file.
    std::memcpy(&record, file.data() + offset, sizeof record);
    return record;
}

ElfProblem CheckSegments(std::span<const unsigned char> head, std::uint64_t fileSize,
                         const Elf64_Ehdr& header)
{
    // PN_XNUM means the real count lives in a section header, which is never read, so it is
    // refused. The table is checked against head, the bytes actually in hand, while segments are
    // checked against fileSize.
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 || header.e_phnum == PN_XNUM ||
        !TableFits(header.e_phoff, header.e_phnum, sizeof(Elf64_Phdr), head.size()))
        return ElfProblem::BadProgramHeaders;
    bool loadable = false;
    for (std::uint64_t i = 0; i < header.e_phnum; ++i)
    {
        const auto segment = ReadAt<Elf64_Phdr>(head, header.e_phoff + i * sizeof(Elf64_Phdr));
        if (!TableFits(segment.p_offset, segment.p_filesz, 1, fileSize))
            return ElfProblem::SegmentBeyondEnd;
        if (segment.p_type == PT_LOAD)
        {
            // A loadable segment's file bytes may not exceed its memory size.
            if (segment.p_filesz > segment.p_memsz)
                return ElfProblem::SegmentBeyondEnd;
            loadable = true;
        }
    }
    return loadable ? ElfProblem::None : ElfProblem::SegmentBeyondEnd;
}

// Enough for the file header and the program header table of any object a linker makes; a table
// further into the file is read in a second step.
constexpr std::uint64_t kFirstReadBytes = 4096;

// Reads the file's first `count` bytes into `head`. A file that turns out shorter than its size
// said (it shrank while it was read) counts as ending where the reading ended.
void ReadHead(int fd, std::uint64_t count, std::vector<unsigned char>& head, std::uint64_t& fileSize)
{
    head.resize(static_cast<std::size_t>(count));
    std::size_t done = 0;
    while (done < head.size())
    {
        const ssize_t got = pread(fd, head.data() + done, head.size() - done, static_cast<off_t>(done));
        // An interrupted read is retried; zero means end of file, and a negative result means
        // another error.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    if (done < head.size())
        fileSize = done;
    head.resize(done);
}

} // namespace

ElfProblem CheckLoadableElf(std::span<const unsigned char> file)
{
    return CheckLoadableElfHead(file, file.size());
}

ElfProblem CheckLoadableElfHead(std::span<const unsigned char> head, std::uint64_t fileSize)
{
    if (head.size() < sizeof(Elf64_Ehdr))
        return ElfProblem::TooShort;
    const auto header = ReadAt<Elf64_Ehdr>(head, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return ElfProblem::NotElf;
    if (header.e_ident[EI_CLASS] != ELFCLASS64)
        return ElfProblem::WrongClass;
    if (header.e_ident[EI_DATA] != kOwnEncoding)
        return ElfProblem::WrongEncoding;
    if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT)
        return ElfProblem::WrongVersion;
    if (header.e_type != ET_DYN)
        return ElfProblem::NotSharedObject;
    if (header.e_machine != kOwnMachine)
        return ElfProblem::WrongMachine;
    if (const ElfProblem problem = CheckSegments(head, fileSize, header); problem != ElfProblem::None)
        return problem;
    // Section headers are only bounds-checked against the file size and never read, so head need
    // not cover them.
    if (header.e_shnum != 0 && (header.e_shentsize != sizeof(Elf64_Shdr) ||
                                !TableFits(header.e_shoff, header.e_shnum, sizeof(Elf64_Shdr), fileSize)))
        return ElfProblem::BadSectionHeaders;
    return ElfProblem::None;
}

ElfProblem CheckLoadableElfFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ElfProblem::Unreadable;
    struct stat status = {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    {
        close(fd);
        return ElfProblem::Unreadable;
    }
    auto fileSize = static_cast<std::uint64_t>(status.st_size);
    std::vector<unsigned char> head;
    // The file header first, then as far as the program header table reaches.
    ReadHead(fd, std::min<std::uint64_t>(fileSize, kFirstReadBytes), head, fileSize);
    if (head.size() >= sizeof(Elf64_Ehdr))
    {
        const auto header = ReadAt<Elf64_Ehdr>(head, 0);
        const std::uint64_t tableBytes = std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr);
        // Rereads from the start up to the end of the program header table only when that table
        // lies inside the file but past the first read; a table outside the file is left for
        // CheckSegments to refuse.
        if (header.e_phoff <= fileSize && tableBytes <= fileSize - header.e_phoff &&
            header.e_phoff + tableBytes > head.size())
            ReadHead(fd, header.e_phoff + tableBytes, head, fileSize);
    }
    close(fd);
    return CheckLoadableElfHead(head, fileSize);
}
