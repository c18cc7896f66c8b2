// The payloads of a stand-in for the library's own file, for the start-up figure: headers that
// pass the wizard's checks and bodies of the sizes the build defines (in KiB for the images, in
// bytes for the archive's content). The bytes are a fixed pattern; the figure is about how they
// reach the wizard, not what they say.

.macro image name, countA, countB
    .globl \name
    .hidden \name
    .type \name, @object
    .balign 16
\name:
    .short \countA, \countB
    .fill (\countA + \countB) * 256, 4, 0x5A3C96E1
    .size \name, . - \name
.endm

    .section .rodata.rz4_bench_payloads, "a", @progbits
    image rz4_bench_v4_image, RZ4_V4_KIB, 0
    image rz4_bench_v3_image, RZ4_V3_KIB, 0
    image rz4_bench_lc_image, RZ4_LC_KIB, 0

    .globl rz4_bench_web_archive
    .hidden rz4_bench_web_archive
    .type rz4_bench_web_archive, @object
    .balign 16
rz4_bench_web_archive:
    .byte (RZ4_WEB_CONTENT >> 24) & 0xFF, (RZ4_WEB_CONTENT >> 16) & 0xFF, (RZ4_WEB_CONTENT >> 8) & 0xFF
    .byte RZ4_WEB_CONTENT & 0xFF
    .fill 8, 1, 0
    .fill RZ4_WEB_CONTENT, 1, 0xA5
    .size rz4_bench_web_archive, . - rz4_bench_web_archive

    .section .note.GNU-stack, "", @progbits
