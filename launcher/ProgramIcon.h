#pragma once
// The program's icon as a PNG image, drawn at build time (icon/GenerateProgramIcon.cpp).
#include <cstddef>

extern const unsigned char kProgramIconPng[];
extern const std::size_t kProgramIconPngSize;
