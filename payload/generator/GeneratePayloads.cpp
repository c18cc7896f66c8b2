// rz4_payloadgen: provides the four payload files that the library embeds and a header with their
// sizes. Each payload is either drawn here as a deterministic sample or taken from a file the
// build names; either way it must pass the same header check the wizard runs when it loads it,
// so a bad file fails the build instead of the wizard.
//
//   rz4_payloadgen <sizes header> (<V4|V3|LC|WEB> <generate|check> <file>)...
#include "frame/PayloadChecks.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using Bytes = std::vector<unsigned char>;

// Picks both the sample layout DrawSample writes and which of the two acceptance checks
// PassesCheck runs.
enum class PayloadKind
{
    FirmwareImage,
    WebArchive,
};

struct stPayloadEntry
{
    // Matched exactly, case included, against the payload argument by FindPayloadEntry.
    std::string_view label; // as in the CMake option RZ4_PAYLOAD_<label>
    PayloadKind kind;
    // Starting state of CSampleBytes; a fixed seed per entry makes each sample byte-identical from
    // build to build.
    std::uint32_t seed;
    // Sample layout: the two image counts (body = sum x 1 KiB), or the archive's total size.
    std::uint16_t countA;
    std::uint16_t countB;
    std::uint32_t archiveSize;
    // Name of the constant that main writes into the sizes header with the payload's byte count.
    std::string_view sizeConstant;
};

// Worked sizes: V4 is 4 + (1536 + 512) x 1024 = 2,097,156 bytes; WEB is exactly 1,219,014 bytes.
constexpr stPayloadEntry kPayloads[] = {
    {"V4", PayloadKind::FirmwareImage, 0x5634A1C7U, 1536, 512, 0, "kPayloadSizeV4Image"},
    {"V3", PayloadKind::FirmwareImage, 0x3B71E205U, 768, 256, 0, "kPayloadSizeV3Image"},
    {"LC", PayloadKind::FirmwareImage, 0x1C9D4E63U, 384, 128, 0, "kPayloadSizeLCImage"},
    {"WEB", PayloadKind::WebArchive, 0x7E2B9F31U, 0, 0, 1'219'014, "kPayloadSizeWebArchive"},
};

constexpr std::uint32_t kBodyUnit = 1024;
constexpr std::uint32_t kWebHeaderSize = 12;

// A fixed pseudo-random sequence, so every build embeds the same bytes.
class CSampleBytes
{
  public:
    explicit CSampleBytes(std::uint32_t seed) : m_state(seed) {}

    unsigned char Next()
    {
        // One xorshift step with shifts 13, 17 and 5 on the 32-bit state.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // Only the top 8 bits of the new state become the byte.
        return static_cast<unsigned char>(m_state >> 24);
    }

  private:
    std::uint32_t m_state;
};

// Low byte first; `bytes` must already hold at + 2 bytes, since indexing does not grow it.
void PutLittleEndian16(Bytes& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<unsigned char>(value);
    bytes[at + 1] = static_cast<unsigned char>(value >> 8);
}

void PutBigEndian32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        // Most significant byte first: i = 0 takes bits 24 to 31.
        bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (24 - 8 * i));
    }
}

Bytes DrawSample(const stPayloadEntry& payload)
{
    CSampleBytes random(payload.seed);
    std::size_t headerSize = 4;
    Bytes bytes;
    if (payload.kind == PayloadKind::FirmwareImage)
    {
        // Example for LC: 4 + (384 + 128) x 1024 = 524,292 bytes, the two counts going
        // little-endian into bytes 0 to 3.
        bytes.resize(headerSize + (std::size_t{payload.countA} + payload.countB) * kBodyUnit);
        PutLittleEndian16(bytes, 0, payload.countA);
        PutLittleEndian16(bytes, 2, payload.countB);
    }
    else
    {
        headerSize = kWebHeaderSize;
        // archiveSize must be at least 12, or the unsigned subtraction below wraps.
        bytes.resize(payload.archiveSize);
        const std::uint32_t content = payload.archiveSize - kWebHeaderSize;
        // Three quarters of the content, rounded down, go to L1 and the rest to L2: for WEB,
        // content 1,219,002 splits into 914,250 and 304,752.
        const std::uint32_t firstLength = content / 4 * 3;
        PutBigEndian32(bytes, 0, firstLength);
        PutBigEndian32(bytes, 4, content - firstLength);
    }
    // Random bytes fill only what follows the header, so in the web archive bytes 8 to 11 stay
    // zero from the resize.
    for (std::size_t i = headerSize; i < bytes.size(); ++i)
    {
        bytes[i] = random.Next();
    }
    return bytes;
}

bool PassesCheck(const stPayloadEntry& payload, const Bytes& bytes)
{
    // ProvidePayload rejects sizes above 0xFFFFFFFF before calling this, so the cast cannot cut
    // the size short.
    const auto size = static_cast<DWORD>(bytes.size());
    if (payload.kind == PayloadKind::FirmwareImage)
    {
        return IsFirmwareImageAccepted(bytes.data(), size);
    }
    return IsWebArchiveAccepted(bytes.data(), size);
}

// What the header says, for the build's error message.
std::string DescribeHeader(const stPayloadEntry& payload, const Bytes& bytes)
{
    if (payload.kind == PayloadKind::FirmwareImage)
    {
        if (bytes.size() < 4)
        {
            return "shorter than the 4-byte header";
        }
        // Decodes the same little-endian counts DrawSample writes.
        const unsigned countA = bytes[0] | (bytes[1] << 8);
        const unsigned countB = bytes[2] | (bytes[3] << 8);
        return "counts A = " + std::to_string(countA) + " and B = " + std::to_string(countB) +
               "; a firmware image is 4 header bytes and (A + B) x 1024 body bytes";
    }
    if (bytes.size() < kWebHeaderSize)
    {
        return "shorter than the 12-byte header";
    }
    // Shifting in 64 bits keeps a top byte of 0x80 or more from overflowing int when moved up 24
    // bits.
    auto bigEndian = [&](std::size_t at)
    {
        return (std::uint64_t{bytes[at]} << 24) | (std::uint64_t{bytes[at + 1]} << 16) |
               (std::uint64_t{bytes[at + 2]} << 8) | bytes[at + 3];
    };
    return "lengths L1 = " + std::to_string(bigEndian(0)) + " and L2 = " + std::to_string(bigEndian(4)) +
           "; a web archive is 12 header bytes and L1 + L2 content bytes, at most 8,388,608 bytes in all";
}

std::optional<Bytes> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        return std::nullopt;
    }
    // An empty file gives an empty vector rather than nothing, and the header check then rejects
    // it.
    Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
    {
        return std::nullopt;
    }
    return bytes;
}

bool WriteFile(const std::string& path, const Bytes& bytes)
{
    // Truncates any earlier file; the stream's state reports failure to open or to write.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

const stPayloadEntry* FindPayloadEntry(std::string_view label)
{
    for (const stPayloadEntry& payload : kPayloads)
    {
        if (payload.label == label)
        {
            // The pointer refers into the static table, so it stays valid for the whole run.
            return &payload;
        }
    }
    return nullptr;
}

// Provides one payload file; returns its size, or nothing after printing why it cannot be embedded.
std::optional<std::size_t> ProvidePayload(const stPayloadEntry& payload, std::string_view mode,
                                          const std::string& path)
{
    Bytes bytes;
    if (mode == "generate")
    {
        // A generated sample goes through the same check as a supplied file, so a table entry
        // whose layout the check rejects fails the build.
        bytes = DrawSample(payload);
        if (!WriteFile(path, bytes))
        {
            std::cerr << "rz4_payloadgen: cannot write " << path << "\n";
            return std::nullopt;
        }
    }
    else
    {
        std::optional<Bytes> read = ReadFile(path);
        if (!read)
        {
            std::cerr << "RZ4_PAYLOAD_" << payload.label << ": cannot read " << path << "\n";
            return std::nullopt;
        }
        bytes = std::move(*read);
    }
    // Short-circuit: the size test runs first so PassesCheck never sees a size that does not fit a
    // DWORD.
    if (bytes.size() > 0xFFFFFFFFU || !PassesCheck(payload, bytes))
    {
        std::cerr << "RZ4_PAYLOAD_" << payload.label << ": " << path
                  << " fails the header check: " << bytes.size() << " bytes, "
                  << DescribeHeader(payload, bytes) << "\n";
        return std::nullopt;
    }
    return bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // After the header path the arguments must come in whole triples: 7 arguments make two
    // payloads, and 1 argument makes a header with no constants.
    if (args.empty() || (args.size() - 1) % 3 != 0)
    {
        std::cerr << "usage: rz4_payloadgen <sizes header> (<V4|V3|LC|WEB> <generate|check> <file>)...\n";
        return 2;
    }
    std::string header =
        "#pragma once\n// Generated by rz4_payloadgen: byte sizes of the embedded payload files.\n"
        "#include <cstddef>\n\n";
    bool allProvided = true;
    for (std::size_t i = 1; i < args.size(); i += 3)
    {
        const stPayloadEntry* payload = FindPayloadEntry(args[i]);
        // An unknown label or mode stops at once with 2, even when earlier payloads were already
        // written.
        if (payload == nullptr || (args[i + 1] != "generate" && args[i + 1] != "check"))
        {
            std::cerr << "rz4_payloadgen: unknown payload or mode: " << args[i] << " " << args[i + 1] << "\n";
            return 2;
        }
        const std::optional<std::size_t> size = ProvidePayload(*payload, args[i + 1], args[i + 2]);
        // Failures do not stop the loop, so every bad payload is reported in one run.
        allProvided = allProvided && size.has_value();
        if (size)
        {
            header += "inline constexpr std::size_t " + std::string(payload->sizeConstant) + " = " +
                      std::to_string(*size) + ";\n";
        }
    }
    // Any failed payload leaves the sizes header unwritten.
    if (!allProvided)
    {
        return 1;
    }
    std::ofstream out(args[0], std::ios::trunc);
    out << header;
    if (!out)
    {
        std::cerr << "rz4_payloadgen: cannot write " << args[0] << "\n";
        return 1;
    }
    return 0;
}
