/*
 * Reads and writes the little-endian integers and length-prefixed strings that the resource
 * formats are built from. ByteReader walks a borrowed span with a cursor, and every read goes
 * through ReadBytes for its bounds check. Its results are views into that span rather than copies,
 * so the span must outlive them. ByteWriter appends to its own vector, which Bytes exposes once
 * the caller is done.
 */
#include "platform/res/ByteStream.h"

#include <limits>
#include <stdexcept>

bool ByteReader::ReadBytes(std::size_t size, std::span<const unsigned char>& bytes)
{
    // Compares against the bytes left rather than pos_ + size, so a huge size cannot wrap around;
    // with 10 bytes and pos_ at 8, a 4-byte read fails because 4 > 2, and pos_ stays put.
    if (size > data_.size() - pos_)
        return false;
    bytes = data_.subspan(pos_, size);
    pos_ += size;
    return true;
}

bool ByteReader::ReadU16(std::uint16_t& value)
{
    std::span<const unsigned char> b;
    if (!ReadBytes(2, b))
        return false;
    value = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool ByteReader::ReadU32(std::uint32_t& value)
{
    std::span<const unsigned char> b;
    if (!ReadBytes(4, b))
        return false;
    value = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return true;
}

bool ByteReader::ReadI16(int& value)
{
    std::uint16_t raw = 0;
    if (!ReadU16(raw))
        return false;
    // Reinterprets the raw bits as signed: 0xFFFF becomes -1, while 0x7FFF stays 32767.
    value = static_cast<std::int16_t>(raw);
    return true;
}

bool ByteReader::ReadI32(int& value)
{
    std::uint32_t raw = 0;
    if (!ReadU32(raw))
        return false;
    value = static_cast<std::int32_t>(raw);
    return true;
}

bool ByteReader::ReadShortString(std::string_view& text)
{
    std::uint16_t length = 0;
    std::span<const unsigned char> bytes;
    if (!ReadU16(length) || !ReadBytes(length, bytes))
        return false;
    text = std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
}

void ByteWriter::WriteU16(std::uint16_t value)
{
    bytes_.push_back(static_cast<unsigned char>(value & 0xFF));
    bytes_.push_back(static_cast<unsigned char>(value >> 8));
}

void ByteWriter::WriteU32(std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
}

void ByteWriter::WriteI16(int value)
{
    // Rejects values outside -32768..32767, such as 40000, instead of letting them wrap.
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw std::out_of_range("value does not fit 16 bits");
    WriteU16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
}

void ByteWriter::WriteI32(int value)
{
    WriteU32(static_cast<std::uint32_t>(value));
}

void ByteWriter::WriteBytes(std::span<const unsigned char> bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::WriteShortString(std::string_view text)
{
    if (text.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("text too long for a resource string");
    WriteU16(static_cast<std::uint16_t>(text.size()));
    WriteBytes(std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}
