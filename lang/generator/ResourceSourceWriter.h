#pragma once
// Writes the C++ source of a language library: the resource bytes as arrays and the one
// exported resource table that lists them.
#include <cstdint>
#include <string>
#include <vector>

class ResourceSourceWriter
{
  public:
    void Add(std::string type, std::uint32_t id, std::vector<unsigned char> bytes);
    std::string Render() const;

  private:
    struct Entry
    {
        std::string type;
        std::uint32_t id;
        std::vector<unsigned char> bytes;
    };
    std::vector<Entry> entries_;
};
