/*
 * Add collects typed, numbered byte blocks in call order, and Render turns them into one C++
 * source. Entry i becomes an array named kResource followed by i, and a row of kEntries giving its
 * type, id, array and byte size. An exported rz4_resource_table then gives the table version, the
 * entry count and kEntries. Arrays are named by position, not by id.
 */
#include "lang/generator/ResourceSourceWriter.h"

#include <cstdio>
#include <stdexcept>

namespace
{

std::string ArrayName(std::size_t index)
{
    return "kResource" + std::to_string(index);
}

void AppendBytes(std::string& out, const std::vector<unsigned char>& bytes)
{
    constexpr std::size_t kPerLine = 16;
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        char hex[8];
        // The format gives five characters plus the terminating zero, which fits in 8; a byte of 0
        // to 255 always takes two hex digits.
        std::snprintf(hex, sizeof hex, "0x%02x,", bytes[i]);
        // A new indented line starts before bytes 0, 16, 32 and so on; 20 bytes give a line of 16
        // and a line of 4.
        out += (i % kPerLine == 0) ? "\n    " : " ";
        out += hex;
    }
}

} // namespace

void ResourceSourceWriter::Add(std::string type, std::uint32_t id, std::vector<unsigned char> bytes)
{
    // An empty vector would render as an unsized array with no initializers, which C++ does not
    // accept.
    if (bytes.empty())
        throw std::invalid_argument("empty resource " + type + " " + std::to_string(id));
    entries_.push_back({std::move(type), id, std::move(bytes)});
}

std::string ResourceSourceWriter::Render() const
{
    std::string out = "// Generated at build time from the language texts and the shared layouts.\n"
                      "#include \"platform/res/ResourceTable.h\"\n\nnamespace {\n";
    for (std::size_t i = 0; i < entries_.size(); ++i)
    {
        out += "\nconst unsigned char " + ArrayName(i) + "[] = {";
        AppendBytes(out, entries_[i].bytes);
        out += "\n};\n";
    }
    out += "\nconst Rz4Resource kEntries[] = {\n";
    for (std::size_t i = 0; i < entries_.size(); ++i)
    {
        const Entry& e = entries_[i];
        // The type goes between quotes as it is, so it must hold no quote or backslash; sizeof the
        // array is the byte count because its elements are unsigned char.
        out += "    {\"" + e.type + "\", " + std::to_string(e.id) + "u, " + ArrayName(i) + ", sizeof " +
               ArrayName(i) + "},\n";
    }
    out += "};\n\n} // namespace\n\n"
           "extern \"C\" __attribute__((visibility(\"default\"))) const Rz4ResourceTable rz4_resource_table "
           "= {\n"
           "    kRz4ResourceTableVersion, sizeof kEntries / sizeof kEntries[0], kEntries};\n";
    return out;
}
