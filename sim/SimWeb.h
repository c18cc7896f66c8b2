#pragma once
// The web-content exchange as the simulated controller takes it: two challenges (frames A and B),
// the enciphered answer (frame C), then the archive as hex text in numbered data frames.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using SimKeyBase = std::array<std::uint8_t, 16>;

// The key base the controller expects: the build's (RZ4_KEY_BASE) or the built-in one.
SimKeyBase DefaultSimKeyBase();
// 32 hex digits (either case) as a key base; nothing when the text is not that.
std::optional<SimKeyBase> ParseSimKeyBase(std::string_view hex);

struct stSimWebConfig
{
    SimKeyBase keyBase = DefaultSimKeyBase();
    // The challenge words sent in the replies to frames A and B; none: a random word each time.
    std::optional<std::uint16_t> challenge1;
    std::optional<std::uint16_t> challenge2;
    // The challenge digits are written in lower case.
    bool lowerCase = false;
    // This frame of the exchange (1: A, 2: B, 3: C, 4: the first data frame, ...) is answered with an
    // error reply, and the exchange ends.
    std::size_t errorReplyAt = 0;
    // The line is hung up when this frame of the exchange arrives (2: B, 3: C, 4: the first data
    // frame, ...).
    std::size_t hangUpAt = 0;
};

struct stSimWebState
{
    std::size_t step = 0; // frames of the exchange taken so far: 1 after A, 3 after C
    std::uint16_t challenge1 = 0;
    std::uint16_t challenge2 = 0;
    bool answered = false;          // frame C held the expected answer
    std::uint64_t textExpected = 0; // characters of the whole text, from the archive's header
    std::size_t dataFrames = 0;     // data frames taken
    std::string archive;            // rebuilt from the text received so far
    bool complete = false;          // the last data frame has come
};
