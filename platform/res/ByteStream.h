#pragma once
// Little-endian readers and writers for the resource formats. The reader never reads outside
// its span: a read past the end fails and leaves the stream failed.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class ByteReader
{
  public:
    explicit ByteReader(std::span<const unsigned char> data) : data_(data) {}

    bool ReadU16(std::uint16_t& value);
    bool ReadU32(std::uint32_t& value);
    bool ReadI16(int& value);
    bool ReadI32(int& value);
    // `size` bytes as a view into the data.
    bool ReadBytes(std::size_t size, std::span<const unsigned char>& bytes);
    // A u16 length followed by that many bytes.
    bool ReadShortString(std::string_view& text);

    bool AtEnd() const { return pos_ == data_.size(); }

  private:
    std::span<const unsigned char> data_;
    std::size_t pos_ = 0;
};

class ByteWriter
{
  public:
    void WriteU16(std::uint16_t value);
    void WriteU32(std::uint32_t value);
    void WriteI16(int value);
    void WriteI32(int value);
    void WriteBytes(std::span<const unsigned char> bytes);
    void WriteShortString(std::string_view text);

    const std::vector<unsigned char>& Bytes() const { return bytes_; }

  private:
    std::vector<unsigned char> bytes_;
};
