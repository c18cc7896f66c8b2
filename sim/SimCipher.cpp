// AES-128 of the simulated controller: the state as rows and columns, the S-box worked out from
// inverses in GF(2^8) and the affine map, the column mixing from doubling.
#include "sim/SimCipher.h"

namespace
{

using Matrix = std::uint8_t[4][4]; // [row][column]

std::uint8_t Double(std::uint8_t a)
{
    // Multiplies by x in GF(2^8): the shift drops bit 7, and when it was set 0x1B reduces by the
    // field polynomial, so 0x80 gives 0x1B.
    return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) != 0 ? 0x1B : 0x00));
}

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b)
{
    std::uint8_t product = 0;
    // Shift and add: each set bit of b XORs in the matching doubling of a, so Multiply(a, 3) is a
    // ^ Double(a).
    for (; b != 0; b >>= 1, a = Double(a))
    {
        if ((b & 1) != 0)
        {
            product ^= a;
        }
    }
    return product;
}

std::uint8_t RotateLeft(std::uint8_t value, int by)
{
    // Callers pass by from 1 to 4, so neither shift reaches 8 bits.
    return static_cast<std::uint8_t>((value << by) | (value >> (8 - by)));
}

const std::array<std::uint8_t, 256>& SBox()
{
    // Built on first use and kept, so the 256 × 254 multiplications run only once.
    static const std::array<std::uint8_t, 256> box = []
    {
        std::array<std::uint8_t, 256> table{};
        for (int value = 0; value < 256; ++value)
        {
            // The multiplicative inverse: value^254 (0 stays 0).
            std::uint8_t inverse = 1;
            // For a nonzero value, value^255 is 1, so 254 multiplications leave its inverse.
            for (int i = 0; i < 254; ++i)
            {
                inverse = Multiply(inverse, static_cast<std::uint8_t>(value));
            }
            if (value == 0)
            {
                inverse = 0;
            }
            // The affine map XORs the inverse with four left rotations of itself and 0x63, so
            // value 0 gives 0x63.
            table[static_cast<std::size_t>(value)] =
                static_cast<std::uint8_t>(inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^
                                          RotateLeft(inverse, 3) ^ RotateLeft(inverse, 4) ^ 0x63);
        }
        return table;
    }();
    return box;
}

// State and round key share the [row][column] layout, so the same cell pairs up.
void AddKey(Matrix state, const Matrix roundKey)
{
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            state[r][c] ^= roundKey[r][c];
        }
    }
}

void Substitute(Matrix state)
{
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            state[r][c] = SBox()[state[r][c]];
        }
    }
}

// Row r moves left by r places: a row reading a b c d becomes b c d a for r = 1, and row 0 stays
// as it is.
void ShiftRows(Matrix state)
{
    for (int r = 1; r < 4; ++r)
    {
        std::uint8_t row[4];
        for (int c = 0; c < 4; ++c)
        {
            row[c] = state[r][(c + r) % 4];
        }
        for (int c = 0; c < 4; ++c)
        {
            state[r][c] = row[c];
        }
    }
}

void MixColumns(Matrix state)
{
    for (int c = 0; c < 4; ++c)
    {
        std::uint8_t column[4];
        for (int r = 0; r < 4; ++r)
        {
            column[r] = state[r][c];
        }
        // The column is copied and all is taken before any byte is rewritten, so every row reads
        // the original values.
        const std::uint8_t all = column[0] ^ column[1] ^ column[2] ^ column[3];
        for (int r = 0; r < 4; ++r)
        {
            // 2a + 3b + c + d = a + (all) + 2(a + b), with b the next byte down the column.
            state[r][c] =
                static_cast<std::uint8_t>(column[r] ^ all ^ Double(column[r] ^ column[(r + 1) % 4]));
        }
    }
}

} // namespace

SimBlock SimEncrypt128(const SimBlock& key, const SimBlock& plaintext)
{
    // Round keys as matrices; each column is a word of the schedule.
    Matrix roundKeys[11];
    for (int i = 0; i < 16; ++i)
    {
        // The key fills the matrix column by column: byte i goes to row i % 4 and column i / 4, so
        // bytes 0 to 3 form the first word.
        roundKeys[0][i % 4][i / 4] = key[static_cast<std::size_t>(i)];
    }
    std::uint8_t roundConstant = 1;
    for (int round = 1; round <= 10; ++round)
    {
        const Matrix& before = roundKeys[round - 1];
        Matrix& next = roundKeys[round];
        for (int r = 0; r < 4; ++r)
        {
            // Row r takes row r + 1 of the last column, which rotates that word up by one before
            // the S-box; the round constant touches row 0 only.
            next[r][0] = before[r][0] ^ SBox()[before[(r + 1) % 4][3]] ^ (r == 0 ? roundConstant : 0);
        }
        for (int c = 1; c < 4; ++c)
        {
            for (int r = 0; r < 4; ++r)
            {
                // Each later column is the same column of the previous key XOR the column just
                // made to its left.
                next[r][c] = before[r][c] ^ next[r][c - 1];
            }
        }
        // The constants run 1, 2, 4 … 0x80, then Double's reduction gives 0x1B and 0x36.
        roundConstant = Double(roundConstant);
    }

    Matrix state;
    for (int i = 0; i < 16; ++i)
    {
        // The same column-first layout as the key, so the output loop hands the bytes back in
        // input order.
        state[i % 4][i / 4] = plaintext[static_cast<std::size_t>(i)];
    }
    AddKey(state, roundKeys[0]);
    for (int round = 1; round <= 10; ++round)
    {
        Substitute(state);
        ShiftRows(state);
        // The tenth round leaves out the column mixing.
        if (round != 10)
        {
            MixColumns(state);
        }
        AddKey(state, roundKeys[round]);
    }
    SimBlock ciphertext{};
    for (int i = 0; i < 16; ++i)
    {
        ciphertext[static_cast<std::size_t>(i)] = state[i % 4][i / 4];
    }
    return ciphertext;
}
