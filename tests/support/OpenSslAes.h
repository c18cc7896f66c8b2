#pragma once
// AES-128 of one block by OpenSSL, the reference the cipher tests compare with. Tests only: nothing
// of the program links a cryptography library.
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <random>
#include <vector>

using AesBlock = std::array<std::uint8_t, 16>;

inline AesBlock EncryptedByOpenSsl(const AesBlock& key, const AesBlock& block)
{
    AesBlock out{};
    int length = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EXPECT_EQ(EVP_EncryptInit_ex(context, EVP_aes_128_ecb(), nullptr, key.data(), nullptr), 1);
    EVP_CIPHER_CTX_set_padding(context, 0);
    EXPECT_EQ(EVP_EncryptUpdate(context, out.data(), &length, block.data(), static_cast<int>(block.size())),
              1);
    EXPECT_EQ(length, 16);
    EVP_CIPHER_CTX_free(context);
    return out;
}

// Keys and blocks drawn from a fixed seed, so that every run checks the same table.
inline std::vector<std::array<AesBlock, 2>> RandomKeysAndBlocks(std::size_t count)
{
    std::mt19937 random(0x5EB1C0DEU);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::array<AesBlock, 2>> table(count);
    for (auto& row : table)
    {
        for (AesBlock& bytes : row)
        {
            for (std::uint8_t& b : bytes)
            {
                b = static_cast<std::uint8_t>(byte(random));
            }
        }
    }
    return table;
}
