#pragma once
// The program's side of the challenges that open the web-content exchange.
#include <cstdint>
#include <string>
#include <string_view>

// The challenge word (its four hex digits, the first most significant, either case) rotated right
// by 2 bits within 16 bits, as 4 upper-case hex digits: 0001 gives "4000", 1234 gives "048D".
std::string ChallengeResponse(std::string_view challengeDigits);

// The answer to both challenges: the secret block encrypted under the key made of the key base
// with the first response in bytes 0 to 3 and the second in bytes 8 to 11, as 32 upper-case hex
// digits.
std::string ChallengeAnswer(std::string_view response1, std::string_view response2);
