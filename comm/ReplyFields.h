#pragma once
// Reading fields of a received reply without ever going past its end.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// The count characters from at, or as many of them as the reply holds.
inline std::string_view ReplyField(std::string_view reply, std::size_t at, std::size_t count)
{
    return reply.substr(std::min(at, reply.size()), count);
}

// Exactly length characters, without the error mark "!" at markAt.
inline bool IsNormalReplyOfLength(std::string_view reply, std::size_t length, std::size_t markAt)
{
    return reply.size() == length && ReplyField(reply, markAt, 1) != "!";
}

// Each byte taken as one character of the wide text.
inline std::wstring WidenField(std::string_view field)
{
    std::wstring wide;
    for (const char ch : field)
    {
        wide += static_cast<wchar_t>(static_cast<unsigned char>(ch));
    }
    return wide;
}
